// The drawing surface on a QPainter, over any paint device: a QImage for the preview and PNG
// export, a QSvgGenerator for vector export.
//
// Fonts: a positive height is the whole character cell (ascent + descent) in pixels, a negative
// one the em size, and 0 the default cell of kDefaultFontCell pixels. "Arial", "Courier New" and
// "Times New Roman" fall back to the metric-compatible Liberation faces when the system lacks them.
//
// Coordinates may lie anywhere in the int range: shapes are cut to a window slightly larger than
// the device before they reach the painter, so what can be seen is drawn as it would be without
// the cut, and nothing far away costs time.
//
// On an image made for a high-density screen (a device pixel ratio above 1) coordinates are its
// logical pixels: what is drawn covers the same logical pixels as on a plain image of that size,
// at the finer density.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <map>
#include <string>
#include <utility>

#include "core/surface/surface.h"

namespace tarvik {

inline constexpr int kDefaultFontCell = 16;

class PainterSurface : public Surface {
 public:
  // painter must be active for the surface's lifetime. Texts take textColour, by default the
  // application palette's window-text colour.
  explicit PainterSurface(QPainter& painter);
  PainterSurface(QPainter& painter, QColor textColour);

  void SetPenColour(Colour c) override;
  void SetPenWidth(int width) override;
  void SetFillColour(Colour c) override;
  void ClearFill() override;
  void SetFont(int height, const std::string& name) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void TextOut(int x, int y, int angle, std::string_view text) override;
  void CurveTo(int x, int y, double sweep) override;
  void Polygon(const std::vector<SurfacePoint>& points) override;
  void SetTextColour(Colour c) override;
  void MirroredTextOut(int x, int y, int angle, std::string_view text) override;

  // The font texts are drawn in now, for a writer that draws them elsewhere in the same place:
  // its faces, its em in pixels, and its ascent, where the baseline lies below the cell's top.
  struct TextFace {
    QStringList Families;
    double Em = 0;
    double Ascent = 0;
  };
  TextFace Face();

 private:
  // The device's area in the painter's coordinates, widened so that a stroke of the given width
  // along the border of the result cannot reach into the device.
  QRectF WindowFor(double strokeWidth) const;
  QPen Pen(double width) const;
  // Where a stroke of the given width is moved to cover the pixels it covers unscaled.
  QPointF StrokeShift(int width) const;
  QBrush Fill() const;
  void DrawEllipseShape(int x1, int y1, int x2, int y2, bool filled, int sx, int sy, int ex,
                        int ey);
  // A font as drawn. Fonts beyond what the font engine renders well are drawn at a reference
  // size and scaled up.
  struct ChosenFont {
    QFont Font;
    double Scale = 1;
    QFontMetrics Direct{QFont()};
    QFontMetricsF Scaled{QFont()};
    double Ascent = 0;
    int Cell = 0;

    double Advance(const QString& text) const;
  };
  static ChosenFont ChooseFont(int height, const std::string& name);
  const ChosenFont& Font();
  // Text turned by angle about its top-left corner at (x, y), mirrored left to right if asked.
  void DrawTurnedText(int x, int y, int angle, std::string_view text, bool mirrored);
  void DrawTextAt(const ChosenFont& font, const QString& text);

  QPainter& painter_;
  QColor textColour_;
  QRectF deviceArea_;
  // On an image without any transform but its density, a one-pixel line along an axis is a
  // filled rectangle.
  bool fillsThinLines_ = false;
  bool shiftsOddStrokes_ = false;
  QPoint position_;
  // Persisting settings, applied to the painter before each drawing call.
  QColor penColour_{Qt::black};
  int penWidth_ = 1;
  QColor fillColour_{Qt::white};
  bool fillSolid_ = true;
  // Every font asked for, by height and name: a picture uses only a few, and choosing one costs
  // more than drawing a text with it.
  std::map<std::pair<int, std::string>, ChosenFont> fonts_;
  const ChosenFont* font_ = nullptr;
};

}  // namespace tarvik
