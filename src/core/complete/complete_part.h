// Reading the lines of one part the way library scripts are written today: the part's model,
// the shapes the complete drawing paints from it, and what became of each line.
#pragma once

#include <cstdint>
#include <vector>

#include "core/complete/part_shapes.h"
#include "core/model/part_model.h"
#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/part_settings.h"

namespace tarvik {

struct PartReading {
  PartModel Model;                  // what the part holds, each element a command drawn
  std::vector<Shape> Shapes;        // the model's shapes, in the order of its elements
  std::vector<LineCoverage> Lines;  // one for each line of the part
  std::uint8_t GridUnit = 0;        // the part's unit (the model's): the one at its edit line
};

// section holds the part's lines as SectionLines copies them (its edit line first, without its
// description); start holds the settings in force at its edit line (CompletePart::Start). A
// command that does not fit its form, or whose numbers are too large to draw, adds nothing to the
// model and leaves the rest of the part as it is.
PartReading ReadCompletePart(const LineList& section, const CarriedSettings& start);

}  // namespace tarvik
