// Where each line of a script, after continued lines are joined, stands in its file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/script/line_list.h"
#include "core/script/pac_info.h"

namespace tarvik {

// For every line that joining continued lines (JoinContinuedLines) leaves of rawLines, the
// 1-based number of the file line where it starts. rawLines are the file's lines as loaded.
std::vector<std::int32_t> FirstFileLines(const LineList& rawLines);

// The index in the script of every line SectionLines copies for the record, in order: the
// section's lines without its description.
std::vector<std::int32_t> SectionLineIndexes(const RPacInfo& record, std::size_t scriptSize);

}  // namespace tarvik
