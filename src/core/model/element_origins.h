// Where an element of a part model stands in its file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/part_model.h"

namespace tarvik {

// The 1-based file line where the element's line starts, from the script index of each part line
// (SectionLineIndexes) and the file line of each script line (FirstFileLines); 0 when they do not
// reach it.
std::int32_t FileLineOf(const PartElement& element, const std::vector<std::int32_t>& partLines,
                        const std::vector<std::int32_t>& firstFileLines);

}  // namespace tarvik
