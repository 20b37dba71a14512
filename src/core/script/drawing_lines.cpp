/*
 * Picks out drawing commands by name and turns per-line coverage into counts of drawn lines and of
 * lines holding a drawing command.
 */
#include "core/script/drawing_lines.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvik {

bool IsDrawingCommand(const ScriptCommand& command) {
  static constexpr std::array<std::string_view, 10> kDrawing = {
      "wire", "arc", "circle", "rect", "polygon", "smd", "pad", "hole", "text", "pin"};
  // The comparison is exact and case-sensitive against these lower-case names.
  return std::find(kDrawing.begin(), kDrawing.end(), command.Name) != kDrawing.end();
}

int DrawingCommandCount(const std::vector<ScriptCommand>& commands) {
  return static_cast<int>(std::count_if(commands.begin(), commands.end(), IsDrawingCommand));
}

DrawingLineTally TallyOf(const std::vector<LineCoverage>& lines) {
  DrawingLineTally tally;
  for (const LineCoverage line : lines) {
    // Lines without a drawing command count toward neither figure. A kLeftOut line adds to Total
    // only, so three kDrawn lines and one kLeftOut give Drawn 3, Total 4 and LeftOut() 1.
    if (line == LineCoverage::kNotDrawing) continue;
    ++tally.Total;
    if (line == LineCoverage::kDrawn) ++tally.Drawn;
  }
  return tally;
}

}  // namespace tarvik
