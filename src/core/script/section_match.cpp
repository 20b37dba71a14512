/*
 * Matches section names and descriptions against lowered patterns. The constructors lower every
 * spelling once. Matches then tries each needle on the name and on the description through
 * ContainsFolded, which lowers only the text side, one byte at a time, as std::search compares.
 */
#include "core/script/section_match.h"

#include <algorithm>

#include "core/script/utilit.h"

namespace tarvik {

bool ContainsFolded(std::string_view text, std::string_view foldedNeedle) {
  if (foldedNeedle.size() > text.size()) return false;
  const auto found = std::search(
      text.begin(), text.end(), foldedNeedle.begin(), foldedNeedle.end(),
      [](char fromText, char fromNeedle) { return LowerAsciiByte(fromText) == fromNeedle; });
  // An empty needle makes std::search return text.begin(). For an empty text that equals
  // text.end(), so the second test keeps "" matching there too.
  return found != text.end() || foldedNeedle.empty();
}

SectionMatcher::SectionMatcher(std::string_view pattern)
    : SectionMatcher(std::vector<std::string>{std::string(pattern)}) {}

SectionMatcher::SectionMatcher(const std::vector<std::string>& spellings) {
  everything_ = spellings.empty();
  for (const std::string& spelling : spellings) {
    if (spelling.empty()) everything_ = true;
    needles_.push_back(LowerAscii(spelling));
  }
}

bool SectionMatcher::Matches(std::string_view name, std::string_view descr) const {
  if (everything_) return true;
  return std::any_of(needles_.begin(), needles_.end(), [&](const std::string& needle) {
    return ContainsFolded(name, needle) || ContainsFolded(descr, needle);
  });
}

}  // namespace tarvik
