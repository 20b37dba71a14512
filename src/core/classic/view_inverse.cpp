/*
 * Undoes a view's pixel mapping: the offset comes off each pixel coordinate, the scale divides the
 * rest into mils, and the unit factor divides those into script units.
 */
#include "core/classic/view_inverse.h"

#include <cmath>

namespace tarvik {

std::optional<RScriptPoint> PixToScript(double x, double y, const RViewParams& view) {
  const double scale = view.Scale;
  const double unitFactor = view.UnitFactor;
  if (scale == 0 || unitFactor == 0 || !std::isfinite(scale) || !std::isfinite(unitFactor)) {
    return std::nullopt;
  }
  RScriptPoint point;
  point.MilsX = (x - view.OffsetX) / scale;
  // Undoes the flip of YToPix: with a height of 100, row 30, offset 10 and scale 2, this gives
  // (100 - 30 - 10) / 2 = 30 mils.
  point.MilsY = (static_cast<double>(view.ViewHeight) - y - view.OffsetY) / scale;
  point.UnitsX = point.MilsX / unitFactor;
  point.UnitsY = point.MilsY / unitFactor;
  for (const double value : {point.MilsX, point.MilsY, point.UnitsX, point.UnitsY}) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return point;
}

}  // namespace tarvik
