// Finding sections by a few typed characters: a piece of the name or of the cleaned
// description, compared without regard to the case of the ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/script/pac_info.h"

namespace tarvik {

// True when foldedNeedle, already lowered by LowerAscii, occurs in text compared without regard to
// ASCII case. An empty needle occurs in every text.
bool ContainsFolded(std::string_view text, std::string_view foldedNeedle);

class SectionMatcher {
 public:
  // One pattern, as the bytes a script holds it in.
  explicit SectionMatcher(std::string_view pattern);
  // The same pattern in several spellings (say UTF-8 and Latin-1, when scripts may hold either);
  // a section matches when any of them occurs. No spelling, or an empty one, matches every
  // section.
  explicit SectionMatcher(const std::vector<std::string>& spellings);

  bool MatchesEverything() const { return everything_; }
  bool Matches(std::string_view name, std::string_view descr) const;
  bool Matches(const RPacInfo& pac) const { return Matches(pac.Name, pac.Descr); }

 private:
  std::vector<std::string> needles_;  // folded
  bool everything_ = false;
};

}  // namespace tarvik
