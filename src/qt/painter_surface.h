// The drawing surface on a QPainter, over any paint device: a QImage for the preview and PNG
// export, a QSvgGenerator for vector export.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>

#include "core/surface.h"

namespace tarvik {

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

 private:
  QPainter& painter_;
  QColor text_colour_;
  QPoint position_;
  // Persisting settings, applied to the painter before each drawing call.
  QColor pen_colour_{Qt::black};
  int pen_width_ = 1;
  QColor fill_colour_{Qt::white};
  bool fill_solid_ = true;
  QFont font_;
};

}  // namespace tarvik
