#include "app/script_name.h"

#include <algorithm>

namespace tarvik {
namespace {

constexpr std::string_view kScriptExtension = ".scr";

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsScriptName(std::string_view name) {
  if (name.size() < kScriptExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kScriptExtension.size());
  return std::equal(end.begin(), end.end(), kScriptExtension.begin(),
                    [](char a, char b) { return LowerAscii(a) == b; });
}

}  // namespace tarvik
