// A text drawn in the vector font: strokes of the given width, capitals as high as the size,
// placed and turned as its anchor, alignment, angle, mirror and spin say. "\n" in the text starts
// a new line; "!" starts and ends a bar over the letters between.
#pragma once

#include <vector>

#include "core/complete/part_shapes.h"
#include "core/complete/text_lines.h"

namespace tarvik {

std::vector<PathShape> StrokeText(const TextShape& text, double strokeWidth);

}  // namespace tarvik
