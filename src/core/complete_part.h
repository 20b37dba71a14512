// Reading the lines of one part the way library scripts are written today, into the shapes the
// complete drawing paints, with what became of each line.
#pragma once

#include <cstdint>
#include <vector>

#include "core/drawing_lines.h"
#include "core/line_list.h"
#include "core/part_settings.h"
#include "core/part_shapes.h"

namespace tarvik {

struct PartReading {
  std::vector<Shape> Shapes;        // in the order the lines give them
  std::vector<LineCoverage> Lines;  // one for each line of the part
  LayerNames Names;                 // names the part's layer commands give
  std::uint8_t GridUnit = 0;        // the part's unit: the one in force at its edit line
};

// section holds the part's lines as SectionLines copies them (its edit line first, without its
// description); start holds the settings in force at its edit line (CompletePart::Start). A
// command that does not fit its form draws nothing and leaves the rest of the part as it is.
PartReading ReadCompletePart(const LineList& section, const CarriedSettings& start);

}  // namespace tarvik
