// From a pixel of a drawn picture back to the script coordinates drawn there.
#pragma once

#include <optional>

#include "core/classic/render_state.h"

namespace tarvik {

// A point of the script, y up: in the script's own unit and in mils.
struct RScriptPoint {
  double UnitsX = 0;
  double UnitsY = 0;
  double MilsX = 0;
  double MilsY = 0;
};

// The script point that view draws at the pixel column x and row y: the inverse of XToPix and
// YToPix, without their rounding. A view with a scale or unit factor of 0 draws every point on
// one pixel and has no inverse; neither has one whose factors or answer are not finite.
std::optional<RScriptPoint> PixToScript(double x, double y, const RViewParams& view);

}  // namespace tarvik
