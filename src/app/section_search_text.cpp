#include "app/section_search_text.h"

#include <algorithm>

#include "app/match_pattern.h"
#include "core/script/utilit.h"

namespace tarvik {

std::vector<std::string> FoldedSpellings(const QString& typed) {
  std::vector<std::string> folded;
  if (typed.isEmpty()) return folded;
  for (const std::string& spelling : Spellings(typed)) folded.push_back(LowerAscii(spelling));
  return folded;
}

SectionSearchText::SectionSearchText(const std::vector<RPacInfo>& records) {
  std::size_t bytes = 0;
  for (const RPacInfo& record : records) bytes += record.Name.size() + record.Descr.size();
  text_.reserve(bytes);
  fields_.reserve(2 * records.size() + 1);
  for (const RPacInfo& record : records) {
    for (const std::string* field : {&record.Name, &record.Descr}) {
      fields_.push_back(text_.size());
      text_ += *field;
    }
  }
  fields_.push_back(text_.size());
  std::transform(text_.begin(), text_.end(), text_.begin(), LowerAsciiByte);
}

bool SectionSearchText::Matches(std::size_t record,
                                const std::vector<std::string>& foldedSpellings) const {
  if (foldedSpellings.empty()) return true;
  const std::string_view name = Field(2 * record);
  const std::string_view descr = Field(2 * record + 1);
  // The texts are lowered already: a plain search, which looks for the first byte with memchr.
  return std::any_of(foldedSpellings.begin(), foldedSpellings.end(), [&](const std::string& s) {
    return name.find(s) != std::string_view::npos || descr.find(s) != std::string_view::npos;
  });
}

}  // namespace tarvik
