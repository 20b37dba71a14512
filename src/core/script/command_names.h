// The commands of the script language by name. A command may be written shortened to any start
// of its name that no other command shares, in any case: "Wir", "CIRC", "HO", "Sm".
#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// The whole name, lower-cased, of the command a lower-cased word names, whole or shortened;
// the word itself when it names no command or starts more than one.
std::string CommandNamed(std::string_view lowerWord);

}  // namespace tarvik
