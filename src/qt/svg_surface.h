// A drawing surface that writes SVG as it is drawn: each shape goes to the sink as soon as it is
// complete, so that a picture of millions of shapes is never held whole. The lines and curves of
// one pen that follow one another (a wire of many points, the grid) make one path. Shapes are
// placed as the painter surface places them on a plain image, cut in the same way to a window
// a little larger than the picture; texts take their extents from a painter surface, so that
// they cover what they cover in the PNG.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <string>
#include <string_view>

#include "core/script/whole_file.h"
#include "core/surface/surface.h"
#include "qt/painter_surface.h"

namespace tarvik {

class SvgSurface : public Surface {
 public:
  // Writes the document's start to sink, for a picture of side by side pixels.
  SvgSurface(const ByteSink& sink, int side, std::string_view title);
  // Writes the document's end; nothing may be drawn after.
  void Finish();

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

 private:
  // The path being joined is ended and written out.
  void EndPath();
  // Continues the open path (starting one when there is none) from `from`.
  void PathFrom(QPointF from);
  QRectF Window() const;
  std::string StrokeAttributes() const;
  std::string FillAttribute() const;
  void WriteText(int x, int y, int angle, std::string_view text, bool mirrored);
  void WriteEllipse(int x1, int y1, int x2, int y2, bool filled, int sx, int sy, int ex, int ey);

  ByteSink sink_;
  int side_;
  Colour pen_ = 0;
  int penWidth_ = 1;
  Colour fill_ = 0xFFFFFF;
  bool fillSolid_ = true;
  Colour text_ = 0;
  QPointF position_;
  bool pathOpen_ = false;
  QPointF pathAt_;  // the open path's current point
  // Texts are measured, never drawn, on a painter surface of its own.
  QImage measureImage_{1, 1, QImage::Format_RGB32};
  QPainter measurePainter_;
  PainterSurface measure_;
};

}  // namespace tarvik
