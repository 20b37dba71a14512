// The preview picture: shows a bitmap made the first time it is drawn on.
// Until then it shows nothing, and the pane behind it shows through.
//
// The drawing is always of a 500 by 500 picture. Shown at a zoom, the widget is that many times
// larger and its bitmap is drawn afresh at that many device pixels per picture pixel, times the
// density of the screen it is on. A picture larger than kWholePixels device pixels is drawn only
// where the pane shows it, with a margin, so that its bitmap costs no more than the pane's size
// at the screen's density, whatever the zoom; scrolled or widened past that area, it asks to be
// drawn again. Hovering the picture tells the script coordinates under the pointer, at every
// zoom and wherever the pane has scrolled it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/classic/render_state.h"

namespace tarvik {

class PreviewPicture : public QWidget {
  Q_OBJECT

 public:
  // Pictures up to this many device pixels are drawn whole.
  static constexpr qint64 kWholePixels = qint64{2048} * 2048;
  // Logical pixels drawn beyond each side of what the pane shows of a larger one.
  static constexpr int kMargin = 128;

  explicit PreviewPicture(QWidget* parent = nullptr);

  // The bitmap to draw on, of the area to draw (see NewPreviewImage); made blank when there is
  // none yet or when the zoom, the screen's density or the area changed since it was made.
  QImage& Canvas();
  // The area of the whole zoomed picture, in its device pixels, that a drawing is to cover now.
  QRect WantedArea() const;
  // The pane's view of the picture changed: when it shows more than was drawn, DrawingWanted is
  // told, once the events of now have been handled.
  void ViewChanged();
  // A note over the picture, e.g. that its drawing was stopped; empty for none.
  void SetNote(const QString& note);
  const QString& Note() const { return note_; }
  // Shows the picture that many times larger; it is to be drawn again (the bitmap made before is
  // shown stretched until then).
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // Device pixels per picture pixel that a drawing is to have now.
  double WantedRatio() const;
  // The bitmap shown was drawn at the zoom and density of now, and covers what the pane shows.
  bool DrawnAsWanted() const;
  // The bitmap as shown; null before the first drawing.
  const QImage& Shown() const { return image_; }
  // Told after each drawing which view it was drawn in, and the unit of its file.
  void Drawn(const RViewParams& view, std::uint8_t gridUnit);
  // The script coordinates under the pointer; empty when it is elsewhere or nothing is drawn.
  QString Readout() const;
  // The point of the 500 by 500 picture under the pointer, while it is over the picture.
  const std::optional<QPointF>& Pointer() const { return pointer_; }
  // Painted over the picture after it, in the widget's coordinates: marks of what it shows.
  void SetOverlay(std::function<void(QPainter&)> paint) { overlay_ = std::move(paint); }

 signals:
  void ReadoutChanged(const QString& text);
  // The picture is to be drawn again: the pane shows an area the bitmap does not cover.
  void DrawingWanted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The holder moves when the pane scrolls.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct DrawnView {
    RViewParams View;
    std::uint8_t GridUnit = 0;
  };

  // Reads the pointer's place anew after the picture moved or changed size under it.
  void FollowPointer();
  // Where the picture's top-left corner lies in the view it scrolls in.
  QPointF OffsetInView() const;
  void SetPointer(std::optional<QPointF> picturePoint);

  // What the pane shows of the picture, in the picture's logical pixels.
  QRect Seen() const;
  void PaintNote(QPainter& painter) const;

  QImage image_;
  std::function<void(QPainter&)> overlay_;
  double zoom_ = 1;
  QString note_;
  QTimer* askLater_ = nullptr;
  std::optional<DrawnView> drawn_;
  // Where the pointer was last seen, while it is over the picture, in the coordinates of the
  // view the picture scrolls in: the pointer stays there while the picture moves under it.
  // (A round trip through the screen's coordinates would be off by a device pixel on a scaled
  // screen.)
  std::optional<QPointF> pointerInView_;
  // The point of the 500 by 500 picture under the pointer: the corner of the logical pixel the
  // pointer is in, at the zoom shown.
  std::optional<QPointF> pointer_;
};

}  // namespace tarvik
