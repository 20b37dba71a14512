// The complete drawing of one part: every command of the script language as library scripts
// write it today, in true scale, in colours by layer role, fitted to what it draws. It draws in
// the same 500 by 500 picture as the classic drawing, through the same surface, and keeps no
// state of its own between parts: what a part needs comes from its index entry.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/complete/complete_part.h"
#include "core/complete/complete_view.h"
#include "core/complete/part_survey.h"
#include "core/drawing_progress.h"
#include "core/script/line_list.h"
#include "core/surface/colour.h"
#include "core/surface/surface.h"

namespace tarvik {

// Layer numbers not to paint.
using HiddenLayers = std::set<int>;

struct LayerInUse {
  int Number = 0;
  std::string Name;  // as the part's layer command names it, else what the layer usually holds
  Colour Ink = 0;    // the layer's colour
  friend bool operator==(const LayerInUse&, const LayerInUse&) = default;
};

// The layers the part draws on, by number.
std::vector<LayerInUse> LayersInUse(const PartReading& part);
std::vector<LayerInUse> LayersInUse(const PartSurvey& part);

// Paints the part into the picture: the white background, the grid and the origin, then its
// shapes layer by layer (see StackingRank), leaving out the hidden layers. The view fits all of
// the part, hidden layers included, so that hiding one does not move the rest. Returns the
// view, for the coordinates under the pointer. A progress, when given, counts the shapes and may
// stop the painting between two of them.
CompleteView PaintCompletePart(const PartReading& part, Surface& surface,
                               const HiddenLayers& hidden = {},
                               DrawingProgress* progress = nullptr);

// Paints shapes in the given view, over whatever the surface holds, layer by layer, leaving out
// the hidden layers. False when the progress stopped it.
bool PaintCompleteShapes(const std::vector<Shape>& shapes, const CompleteView& view,
                         Surface& surface, const HiddenLayers& hidden = {},
                         DrawingProgress* progress = nullptr);

// Paints the shapes of the part surveyed as PaintCompleteShapes paints them all, to the call,
// reading its lines again rank by rank instead of holding its shapes: each line only for the
// ranks it draws on, or when it may change the settings. A progress, when given, counts the
// shapes and may stop the painting between two of them; false when it did.
bool PaintSurveyedShapes(const LineList& section, const CarriedSettings& start,
                         const PartSurvey& survey, const CompleteView& view, Surface& surface,
                         const HiddenLayers& hidden = {}, DrawingProgress* progress = nullptr);

// Reads and paints one part.
CompleteView DrawCompletePart(const LineList& section, const CarriedSettings& start,
                              Surface& surface, const HiddenLayers& hidden = {});

}  // namespace tarvik
