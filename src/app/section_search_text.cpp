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

namespace {

// About what a record's name and description take, so that a run is seldom moved as it grows.
constexpr std::size_t kBytesPerRecord = 256;

void AppendLowered(std::vector<char, LargeAllocator<char>>& text, std::string_view field) {
  const std::size_t at = text.size();
  text.resize(at + field.size());
  LowerAsciiInto(field, text.data() + at);
}

}  // namespace

SectionSearchText::SectionSearchText(const RecordList& records, const PartDescriber& describe)
    : size_(records.size()) {
  const std::size_t pieces = PiecesWorthRunning(records.size(), kLeastRecordsPerPiece);
  runs_.resize(pieces);
  RunAtOnce(pieces, [&](std::size_t piece) {
    const PieceBounds bounds = BoundsOfPiece(records.size(), pieces, piece);
    Run& run = runs_[piece];
    run.First = bounds.Begin;
    run.Fields.reserve(2 * (bounds.End - bounds.Begin) + 1);
    run.Text.reserve(kBytesPerRecord * (bounds.End - bounds.Begin));
    for (std::size_t i = bounds.Begin; i < bounds.End; ++i) {
      run.Fields.push_back(run.Text.size());
      AppendLowered(run.Text, records[i].Name);
      run.Fields.push_back(run.Text.size());
      AppendLowered(run.Text, describe ? describe(i, records[i]) : records[i].Descr);
    }
    run.Fields.push_back(run.Text.size());
  });
}

bool SectionSearchText::Matches(std::size_t record,
                                const std::vector<std::string>& foldedSpellings) const {
  if (foldedSpellings.empty()) return true;
  // The last run that starts at or before the record: there are as many runs as cores at most.
  auto run = std::find_if(runs_.rbegin(), runs_.rend(),
                          [&](const Run& each) { return each.First <= record; });
  if (run == runs_.rend() || record >= size_) return false;
  const std::size_t field = 2 * (record - run->First);
  const std::string_view name = run->Field(field);
  const std::string_view descr = run->Field(field + 1);
  // The texts are lowered already: a plain search, which looks for the first byte with memchr.
  return std::any_of(foldedSpellings.begin(), foldedSpellings.end(), [&](const std::string& s) {
    return name.find(s) != std::string_view::npos || descr.find(s) != std::string_view::npos;
  });
}

}  // namespace tarvik
