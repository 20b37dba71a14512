// What the user types to find sections, turned into the bytes scripts may hold it in.
#pragma once

#include <QString>

#include "core/script/section_match.h"

namespace tarvik {

// Scripts are shown as UTF-8 when they are valid UTF-8 and as Latin-1 otherwise, so a typed
// pattern is looked for in both spellings; letters A to Z match in either case.
SectionMatcher MatcherFor(const QString& typed);

}  // namespace tarvik
