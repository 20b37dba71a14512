// The geometry KiCad files want of the script's curves: an arc by its middle point, and a curve
// as straight segments where KiCad 6 takes no curves.
#pragma once

#include <vector>

#include "core/complete/part_shapes.h"

namespace tarvik {

// The middle of the arc from a to b turning by curve degrees counterclockwise (not 0).
ShapePoint ArcMiddle(const ShapePoint& a, const ShapePoint& b, double curve);

// The points of that arc as straight segments no further than a micrometre from it, b included,
// a left out.
std::vector<ShapePoint> Flattened(const ShapePoint& a, const ShapePoint& b, double curve);

}  // namespace tarvik
