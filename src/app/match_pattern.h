// What the user types to find sections, turned into the bytes scripts may hold it in.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/script/section_match.h"

namespace tarvik {

// The typed text as the bytes a script may hold it in: UTF-8, and Latin-1 too where that differs.
std::vector<std::string> Spellings(const QString& typed);

// Scripts are shown as UTF-8 when they are valid UTF-8 and as Latin-1 otherwise, so a typed
// pattern is looked for in both spellings; letters A to Z match in either case.
SectionMatcher MatcherFor(const QString& typed);

}  // namespace tarvik
