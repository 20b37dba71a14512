// The status line's account of the script point under the pointer.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "core/classic/render_state.h"

namespace tarvik {

// The script coordinates drawn at a point of a picture drawn in view (a pixel's corner, or a
// point between two when the picture is shown zoomed in), for a file of the given unit code:
// "X 1.270  Y -2.540 mm   (X 50.0  Y -100.0 mil)". A file without a grid line counts in
// "units"; a mil file gives its mils once. Every unit shows to a tenth of a mil or finer. Empty
// when the view has no inverse.
QString CursorReadout(const RViewParams& view, std::uint8_t gridUnit, QPointF point);

}  // namespace tarvik
