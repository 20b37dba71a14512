/*
 * Looks up a section by the name a user typed: an exact match wins, and only when none exists does
 * a listed name that is the typed name within single quotes count.
 */
#include "cli/section_lookup.h"

#include <algorithm>

namespace tarvik {
namespace {

// For name abc only the five bytes 'abc' match; the size check comes first, so listed has at least
// two bytes before front() and back() are read.
bool IsQuotedForm(std::string_view listed, std::string_view name) {
  return listed.size() == name.size() + 2 && listed.front() == '\'' && listed.back() == '\'' &&
         listed.substr(1, name.size()) == name;
}

}  // namespace

const PacName* FindSection(const PacNameList& names, std::string_view name) {
  const auto exact = std::find_if(names.begin(), names.end(),
                                  [name](const PacName& entry) { return entry.Name == name; });
  if (exact != names.end()) return &*exact;
  const auto quoted = std::find_if(names.begin(), names.end(), [name](const PacName& entry) {
    return IsQuotedForm(entry.Name, name);
  });
  return quoted != names.end() ? &*quoted : nullptr;
}

}  // namespace tarvik
