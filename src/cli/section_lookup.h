// Finding a section of the listed names by the name a user typed.
#pragma once

#include <string_view>

#include "core/script/pac_info.h"

namespace tarvik {

// The first section listed exactly as name; failing that, the first whose listed name is name
// within enclosing single quotes. Null when there is neither.
const PacName* FindSection(const PacNameList& names, std::string_view name);

}  // namespace tarvik
