// Text written to a terminal: names and texts come from scripts, and a control byte among them
// would be taken by the terminal as a command (moving the cursor, retitling the window, ...).
#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// The bytes with every control byte (tab aside), every C1 control character and every byte that
// is not part of valid UTF-8 written as \xHH; the rest as it is.
std::string TerminalText(std::string_view bytes);

}  // namespace tarvik
