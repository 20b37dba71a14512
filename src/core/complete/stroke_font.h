// The vector font texts are stroked with: for each printable ASCII byte, its strokes and its
// room, in font units with y up, the baseline at 0 and the capitals kStrokeCapHeight high.
#pragma once

#include <vector>

#include "core/complete/part_shapes.h"

namespace tarvik {

inline constexpr double kStrokeCapHeight = 21;

struct StrokeGlyph {
  double Advance = 0;                            // from the pen's place to the next glyph's
  std::vector<std::vector<ShapePoint>> Strokes;  // from the pen's place
};

// The glyph of a byte; bytes outside printable ASCII are drawn as "?".
const StrokeGlyph& StrokeGlyphOf(unsigned char byte);

}  // namespace tarvik
