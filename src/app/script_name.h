// What the window takes for a script file by its name, in listing a folder, opening a name given
// on the command line and taking a drop: one rule for all three.
#pragma once

#include <string_view>

namespace tarvik {

// True when the name, as the file system has it, ends in ".scr" in any case of the letters A to Z
// alone (no other letter folds to one of them), the name ".scr" itself included: the file
// pattern "*.scr" matches it too.
bool IsScriptName(std::string_view name);

}  // namespace tarvik
