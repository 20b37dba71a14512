// The drawing lines of a whole script that a drawing leaves out, as tarvik-render --skipped
// prints them and the window's status line counts them.
#pragma once

#include <cstddef>
#include <vector>

#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"

namespace tarvik {

struct LeftOutLines {
  // Over every part the complete drawing lists, packages and symbols.
  DrawingLineTally Tally;
  // The index in the joined lines of each drawing line left out, in file order.
  std::vector<std::size_t> Lines;
};

// Joins continued lines in place, as the lists do, then judges every drawing line of every part
// the complete drawing lists. For the classic drawing, a line of a part it does not list, or of
// its description, is left out.
LeftOutLines DrawingLinesLeftOut(LineList& lines, Drawing drawing);

}  // namespace tarvik
