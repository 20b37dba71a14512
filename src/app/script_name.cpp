/*
 * Tells a script name by its last four bytes, matched against the lower-case extension with only
 * the name's bytes lowered.
 */
#include "app/script_name.h"

#include <algorithm>

#include "core/script/utilit.h"

namespace tarvik {
namespace {

constexpr std::string_view kScriptExtension = ".scr";

}  // namespace

bool IsScriptName(std::string_view name) {
  // A shorter name cannot end in it, and the subtraction below would wrap.
  if (name.size() < kScriptExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kScriptExtension.size());
  // For example, "A.SCR" ends in ".SCR", which is lowered byte by byte to ".scr" and matches.
  return std::equal(end.begin(), end.end(), kScriptExtension.begin(),
                    [](char a, char b) { return LowerAsciiByte(a) == b; });
}

}  // namespace tarvik
