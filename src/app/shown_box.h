// Where a part lies in the 500 by 500 picture, for fitting the view to what is shown rather than
// to the whole picture.
#pragma once

#include <QRectF>
#include <vector>

#include "core/classic/render_state.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/complete_view.h"
#include "core/complete/part_shapes.h"
#include "core/script/line_list.h"

namespace tarvik {

// The box the classic drawing fits a section's points into, in picture pixels, when it starts
// from the view defaults given. Empty for a section without points.
// It reaches kClassicReach of the points' larger side past them, for what is drawn about them.
inline constexpr double kClassicReach = 0.2;
QRectF ClassicShownBox(const LineList& lines, const RViewParams& defaults);

// The box the shapes on layers not hidden cover in the view, in picture pixels; empty when every
// shape is hidden or there is none.
QRectF CompleteShownBox(const std::vector<Shape>& shapes, const CompleteView& view,
                        const HiddenLayers& hidden);

}  // namespace tarvik
