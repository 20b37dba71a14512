/*
 * Turns section names into file stems: SafeFileStem cleans one name, and OutputNamer remembers
 * every lower-cased stem it has handed out so that repeats get numbered suffixes.
 */
#include "core/output_names.h"

#include <algorithm>

#include "core/script/utilit.h"

namespace tarvik {
namespace {

bool IsSafeByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// The name as the user reads it: without the blanks around it and its enclosing quotes.
std::string_view Unquoted(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Trims the trailing blanks too; a non-blank byte exists here, so find_last_not_of finds one.
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    name = name.substr(1, name.size() - 2);
  }
  return name;
}

}  // namespace

std::string SafeFileStem(std::string_view sectionName) {
  std::string stem(Unquoted(sectionName).substr(0, kMaxStemLength));
  for (char& c : stem) {
    if (!IsSafeByte(c)) c = '_';
  }
  for (char& c : stem) {
    // Only the leading run of dots is replaced; later dots stay.
    if (c != '.') break;
    c = '_';
  }
  return stem.empty() ? "_" : stem;
}

std::string OutputNamer::Next(std::string_view sectionName) {
  const std::string stem = SafeFileStem(sectionName);
  const std::string key = LowerAscii(stem);
  if (used_.insert(key).second) return stem;
  // Each key keeps its own counter, so a later repeat carries on from it, and the loop skips any
  // candidate already taken: R1, R1, r1 give R1, R1-2, r1-3.
  int& suffix = nextSuffix_.try_emplace(key, 2).first->second;
  while (true) {
    std::string candidate = stem + "-" + std::to_string(suffix++);
    if (used_.insert(LowerAscii(candidate)).second) return candidate;
  }
}

}  // namespace tarvik
