// What the renderer needs of a drawing surface: a raster canvas with x to the right and y down.
// Pen, fill and font settings persist between calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/curved_point.h"
#include "core/surface/colour.h"

namespace tarvik {

// A corner of a polygon in pixels, its curve counterclockwise on the screen (see Surface::Polygon).
using SurfacePoint = CurvedPoint<int, double>;

class Surface {
 public:
  virtual ~Surface() = default;

  virtual void SetPenColour(Colour c) = 0;
  virtual void SetPenWidth(int width) = 0;
  // Setting a fill colour always makes the fill solid.
  virtual void SetFillColour(Colour c) = 0;
  // No interior fill; text is drawn without a background box.
  virtual void ClearFill() = 0;
  // Height > 0 is the whole character cell, < 0 the character height without internal
  // leading, 0 the face's default size.
  virtual void SetFont(int height, const std::string& name) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Outline with the pen, interior with the fill; the corners may come in any order.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inscribed in the box, outlined and filled like a rectangle.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // The part of the inscribed ellipse that runs counterclockwise on the screen from the ray
  // centre->(sx, sy) to the ray centre->(ex, ey); equal start and end give the whole ellipse.
  // Pen only, never filled.
  virtual void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) = 0;

  // Extent in pixels of text in the current font.
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  // Draws text turned counterclockwise by angle degrees about (x, y), the top-left corner of
  // its cell before turning. Text is raw script bytes.
  virtual void TextOut(int x, int y, int angle, std::string_view text) = 0;

  // A circular arc with the pen from the current position to (x, y), which becomes the current
  // position, turning by sweep degrees: positive counterclockwise on the screen, 180 a half
  // circle, 0 a straight line. Ends are round, like those of LineTo.
  virtual void CurveTo(int x, int y, double sweep) = 0;
  // The closed outline through the points, outlined with the pen and filled with the fill. A
  // point's Curve curves the side that ends at it, as CurveTo does; the first point's curves the
  // side that closes the outline.
  virtual void Polygon(const std::vector<SurfacePoint>& points) = 0;
  // The colour of the texts drawn after it, in place of the surface's default text colour.
  virtual void SetTextColour(Colour c) = 0;
  // As TextOut, mirrored left to right: the text reads backwards and covers the cell that lies
  // to the left of (x, y) in its turned frame.
  virtual void MirroredTextOut(int x, int y, int angle, std::string_view text) = 0;
};

}  // namespace tarvik
