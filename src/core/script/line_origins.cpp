#include "core/script/line_origins.h"

#include <algorithm>
#include <limits>
#include <string>

namespace tarvik {
namespace {

constexpr char kContinuation = '\\';

std::int32_t FileLineNumber(std::size_t index) {
  constexpr std::size_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(index < kMax ? index + 1 : kMax);
}

}  // namespace

std::vector<std::int32_t> FirstFileLines(const LineList& rawLines) {
  std::vector<std::int32_t> firsts;
  const std::size_t count = rawLines.size();
  std::size_t read = 0;
  std::string joined;
  while (read < count) {
    const std::size_t first = read;
    std::string_view line = rawLines[read++];
    firsts.push_back(FileLineNumber(first));
    if (line.empty() || line.back() != kContinuation || read == count) continue;
    // Joined as JoinContinuedLines joins: while what is built ends with the mark, the mark goes
    // and the next line comes on, so an empty next line can let an earlier mark continue too.
    joined.assign(line);
    while (!joined.empty() && joined.back() == kContinuation && read < count) {
      joined.pop_back();
      joined.append(rawLines[read++]);
    }
  }
  return firsts;
}

std::vector<std::int32_t> SectionLineIndexes(const RPacInfo& record, std::size_t scriptSize) {
  std::vector<std::int32_t> indexes;
  // As CopyPacLines copies: within the script, the description left out.
  const std::int64_t first = std::max<std::int32_t>(record.LineStart, 0);
  const std::int64_t last =
      std::min<std::int64_t>(record.LineEnd, static_cast<std::int64_t>(scriptSize) - 1);
  if (last >= first) indexes.reserve(static_cast<std::size_t>(last - first + 1));
  for (std::int64_t i = first; i <= last; ++i) {
    const bool inDescription =
        record.DescrStart > 0 && record.DescrStart <= i && i <= record.DescrEnd;
    if (!inDescription) indexes.push_back(static_cast<std::int32_t>(i));
  }
  return indexes;
}

}  // namespace tarvik
