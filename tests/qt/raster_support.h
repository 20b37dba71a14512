// Helpers for looking at what a surface painted into an image.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>

#include "qt/painter_surface.h"

namespace tarvik::raster_test {

inline constexpr QRgb kWhitePixel = 0xFFFFFFFF;
inline constexpr QRgb kBlackPixel = 0xFF000000;
inline constexpr QRgb kSilverPixel = 0xFFC0C0C0;
inline constexpr QRgb kGrayPixel = 0xFF808080;
inline constexpr QRgb kRedPixel = 0xFFFF0000;
inline constexpr QRgb kGreenPixel = 0xFF008000;

// A white image with a painter and a surface on it, texts in black.
class Canvas {
 public:
  explicit Canvas(int size = 500) : image_(size, size, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
    surface_ = std::make_unique<PainterSurface>(*painter_, QColor(Qt::black));
  }

  PainterSurface& Surface() { return *surface_; }

  // Ends the painting and hands over the result.
  const QImage& Finished() {
    surface_.reset();
    painter_.reset();
    return image_;
  }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterSurface> surface_;
};

inline QRgb Rgb(const QImage& image, int x, int y) {
  return image.pixel(x, y) | 0xFF000000;
}

// Pixels other than white within the rectangle (clipped to the image).
inline int InkIn(const QImage& image, const QRect& area) {
  const QRect inside = area.intersected(image.rect());
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (Rgb(image, x, y) != kWhitePixel) ++count;
    }
  }
  return count;
}

// Whether any pixel within radius of (x, y) has the given colour.
inline bool ColourNear(const QImage& image, int x, int y, QRgb colour, int radius = 2) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(x + dx, y + dy);
      if (image.rect().contains(p) && Rgb(image, p.x(), p.y()) == (colour | 0xFF000000)) {
        return true;
      }
    }
  }
  return false;
}

inline bool InkNear(const QImage& image, int x, int y, int radius = 2) {
  return InkIn(image, QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1)) > 0;
}

// The smallest rectangle holding every pixel that is not white; null when there is none.
inline QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Rgb(image, x, y) != kWhitePixel) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

}  // namespace tarvik::raster_test
