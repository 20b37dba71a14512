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

// The hits among the complete drawing's list of every kind.
std::vector<SectionHit> FindMatchingParts(const CompletePartList& parts,
                                          const SectionMatcher& matcher) {
  std::vector<SectionHit> hits;
  int packages = 0;
  int symbols = 0;
  int devices = 0;
  for (const CompletePart& part : parts) {
    int& ordinal = part.Kind == kSymbols ? symbols : part.Kind == kDevices ? devices : packages;
    if (matcher.Matches(part.Record)) {
      hits.push_back({part.Kind, ordinal, part.Record.LineStart, part.Record.Name});
    }
    ++ordinal;
  }
  return hits;
}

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
      // Listed as the file is read, in pieces: no list of lines, no copy of the text.
      CompleteFileListing listed = ListPartsOfFile(path, kEveryKind);
      if (!listed.Ok()) {
        result.Error = std::move(listed.Error);
        return result;
      }
      result.Hits = FindMatchingParts(listed.Parts, matcher);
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
