#include "core/script/section_search.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/complete/complete_index.h"
#include "core/script/section_index.h"

namespace tarvik {
namespace {

void CollectHits(LineList& lines, int kind, Drawing drawing, const SectionMatcher& matcher,
                 std::vector<SectionHit>& hits) {
  PacNameList names;
  PacRecordList records;
  CompletePartList parts;
  if (drawing == Drawing::kComplete) {
    parts = BuildCompleteList(lines, kind);
    names = NamesOf(parts);
  } else {
    BuildPacList(lines, names, records, kind);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const RPacInfo& pac = *names[i].Record;
    if (!matcher.Matches(pac)) continue;
    hits.push_back({kind, static_cast<int>(i), pac.LineStart, pac.Name});
  }
}

void SortByLine(std::vector<SectionHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const SectionHit& a, const SectionHit& b) {
    return a.LineStart < b.LineStart;
  });
}

// Collects the hits among the parts of every kind the complete drawing lists, as they come.
class PartHits {
 public:
  explicit PartHits(const SectionMatcher& matcher) : matcher_(matcher) {}

  void Take(const CompletePart& part) {
    int& ordinal = part.Kind == kSymbols ? symbols_ : part.Kind == kDevices ? devices_ : packages_;
    if (matcher_.Matches(part.Record)) {
      hits_.push_back({part.Kind, ordinal, part.Record.LineStart, part.Record.Name});
    }
    ++ordinal;
  }
  std::vector<SectionHit> Hits() && { return std::move(hits_); }

 private:
  const SectionMatcher& matcher_;
  std::vector<SectionHit> hits_;
  int packages_ = 0;
  int symbols_ = 0;
  int devices_ = 0;
};

}  // namespace

std::vector<SectionHit> FindMatchingSections(LineList& lines, const SectionMatcher& matcher,
                                             Drawing drawing) {
  std::vector<SectionHit> hits;
  CollectHits(lines, kPackages, drawing, matcher, hits);
  CollectHits(lines, kSymbols, drawing, matcher, hits);
  // Devices are drawn by the complete drawing alone.
  if (drawing == Drawing::kComplete) CollectHits(lines, kDevices, drawing, matcher, hits);
  SortByLine(hits);
  return hits;
}

ScriptSearchResult SearchScriptFile(const std::string& path, const SectionMatcher& matcher,
                                    Drawing drawing) {
  ScriptSearchResult result;
  // One file too large to hold is skipped like one that cannot be read, not the end of the search.
  try {
    if (drawing == Drawing::kComplete) {
      // Matched as the file is read, in pieces: no list of lines, no copy of the text, no part
      // kept but those that match.
      PartHits hits(matcher);
      ScannedFile scanned = ForEachPartOfFile(path, kEveryKind, kNoSizeLimit,
                                              [&hits](CompletePart&& part) { hits.Take(part); });
      if (!scanned.Ok()) {
        result.Error = std::move(scanned.Error);
        return result;
      }
      result.Hits = std::move(hits).Hits();
      return result;
    }
    LoadResult loaded = LoadScriptFile(path);
    if (!loaded.Ok()) {
      result.Error = std::move(loaded.Error);
      return result;
    }
    result.Hits = FindMatchingSections(loaded.Lines, matcher, drawing);
  } catch (const std::bad_alloc&) {
    result.Hits.clear();
    result.Error = "Cannot search \"" + path + "\": not enough memory";
  }
  return result;
}

}  // namespace tarvik
