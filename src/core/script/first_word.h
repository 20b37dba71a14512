// The first word of a script line as the complete listing reads it: where its parts and their
// descriptions begin.
#pragma once

#include <string_view>

namespace tarvik {

// The line's first word as written: after its blanks, up to a blank, a ";", a quote or a "(".
std::string_view FirstWordOf(std::string_view line);

// Whether word is lower in any case; lower is written in lower case.
bool IsWordInAnyCase(std::string_view word, std::string_view lower);

// Whether the line's first word is "edit" or "description" in any case: a line that may open a
// part or a description.
bool MayOpenPartOrDescription(std::string_view line);
// Whether the line's first word is "edit" in any case: a line that opens a part.
bool MayOpenPart(std::string_view line);

}  // namespace tarvik
