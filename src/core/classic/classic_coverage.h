// Which drawing lines of a section the classic drawing draws, for telling the user what it
// leaves out.
#pragma once

#include <vector>

#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"

namespace tarvik {

// One entry for each line of section (as SectionLines copies it). A line holding drawing
// commands (as the complete drawing reads commands) counts as drawn when the classic drawing
// draws something for it and it holds no other drawing command: the classic drawing reads a
// line as one command. Runs the classic drawing in a state of its own.
std::vector<LineCoverage> ClassicCoverage(const LineList& section);

}  // namespace tarvik
