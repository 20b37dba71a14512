/*
 * Draws hollow rings a fixed number of pixels in size at the view-mapped places of a connection. A
 * ring goes at the pin only when one was placed, and at each pad; the fill is cleared so the rings
 * leave the picture visible.
 */
#include "core/complete/connection_mark.h"

#include "core/numeric.h"

namespace tarvik {
namespace {

void Ring(const ShapePoint& at, const CompleteView& view, Surface& surface) {
  const int x = RoundToInt(view.PixX(at.X));
  const int y = RoundToInt(view.PixY(at.Y));
  surface.Ellipse(x - kConnectionMarkRadius, y - kConnectionMarkRadius, x + kConnectionMarkRadius,
                  y + kConnectionMarkRadius);
}

}  // namespace

void PaintConnectionMark(const ConnectionPlace& connection, const CompleteView& view,
                         Surface& surface) {
  surface.SetPenColour(kConnectionMarkColour);
  surface.SetPenWidth(kConnectionMarkPen);
  surface.ClearFill();
  if (connection.PinAt) Ring(*connection.PinAt, view, surface);
  for (const ShapePoint& pad : connection.PadsAt) Ring(pad, view, surface);
}

}  // namespace tarvik
