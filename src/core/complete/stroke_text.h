// A text drawn in the vector font: strokes of the given width, capitals as high as the size,
// placed and turned as its anchor, alignment, angle, mirror and spin say. "\n" in the text starts
// a new line; "!" starts and ends a bar over the letters between.
#pragma once

#include <vector>

#include "core/complete/part_shapes.h"

namespace tarvik {

// From one baseline to the next, in text sizes.
inline constexpr double kStrokeLinePitch = 1.5;
// The bar over letters lies this far above the baseline, in text sizes.
inline constexpr double kOverbarHeight = 1.25;

std::vector<PathShape> StrokeText(const TextShape& text, double strokeWidth);

}  // namespace tarvik
