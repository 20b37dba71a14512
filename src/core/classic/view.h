// Converting between script units, mils and pixels; bounds, fit and the background grid.
#pragma once

#include <cstdint>

#include "core/classic/render_state.h"
#include "core/script/line_list.h"
#include "core/surface/surface.h"

namespace tarvik {

// Each converts in the given working view of a drawing.
std::int32_t XToPix(const RViewParams& view, float x);
std::int32_t YToPix(const RViewParams& view, float y);
std::int32_t UnitsToPix(const RViewParams& view, float v);
std::int32_t UnitsToMils(const RViewParams& view, float v);
float MilsToUnits(const RViewParams& view, std::int32_t m);
std::int32_t MilsToPix(const RViewParams& view, std::int32_t m);

// Pixel sums and products are formed in 64 bits and clamped back, so that a coordinate at the
// end of the 32-bit range still gives a defined, if far away, pixel.
std::int32_t ClampToPix(std::int64_t v);

// Bounding rectangle of a section in whole mils, y up.
struct RBounds {
  std::int32_t MinX = 0;
  std::int32_t MaxY = 0;
  std::int32_t MaxX = 0;
  std::int32_t MinY = 0;
};

// In the unit factor of view.
void ComputeBounds(const LineList& lines, const RViewParams& view, RBounds& bounds);
void FitView(const RBounds& bounds, RViewParams& view);

// Upper bound on the lines of each direction of the grid, so that a step of a pixel or less
// still ends.
inline constexpr int kMaxGridLinesPerDirection = 4000;

void DrawGrid(Surface& surface, const RViewParams& view, Colour fillColour, Colour lineColour,
              int width, int height);

}  // namespace tarvik
