#include "app/section_search_text.h"

#include <algorithm>

#include "app/match_pattern.h"
#include "core/run_at_once.h"
#include "core/script/utilit.h"

namespace tarvik {

std::vector<std::string> FoldedSpellings(const QString& typed) {
  std::vector<std::string> folded;
  if (typed.isEmpty()) return folded;
  for (const std::string& spelling : Spellings(typed)) folded.push_back(LowerAscii(spelling));
  return folded;
}

SectionSearchText::SectionSearchText(const RecordList& records) {
  fields_.reserve(2 * records.size() + 1);
  std::size_t bytes = 0;
  for (const RPacInfo& record : records) {
    fields_.push_back(bytes);
    bytes += record.Name.size();
    fields_.push_back(bytes);
    bytes += record.Descr.size();
  }
  fields_.push_back(bytes);
  text_.resize(bytes);
  ForEachAtOnce(records.size(), kLeastRecordsPerPiece, [&](std::size_t i) {
    char* out = text_.data() + fields_[2 * i];
    out = std::transform(records[i].Name.begin(), records[i].Name.end(), out, LowerAsciiByte);
    std::transform(records[i].Descr.begin(), records[i].Descr.end(), out, LowerAsciiByte);
  });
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
