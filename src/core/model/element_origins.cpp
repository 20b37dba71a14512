/*
 * Maps a part element to its file line through two lookup tables, giving 0 whenever an index falls
 * outside either of them.
 */
#include "core/model/element_origins.h"

namespace tarvik {

std::int32_t FileLineOf(const PartElement& element, const std::vector<std::int32_t>& partLines,
                        const std::vector<std::int32_t>& firstFileLines) {
  if (element.Line >= partLines.size()) return 0;
  const std::int32_t scriptLine = partLines[element.Line];
  // A negative script index counts as not reached.
  if (scriptLine < 0 || static_cast<std::size_t>(scriptLine) >= firstFileLines.size()) return 0;
  return firstFileLines[static_cast<std::size_t>(scriptLine)];
}

}  // namespace tarvik
