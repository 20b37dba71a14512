#include "core/script/section_search.h"

#include <algorithm>
#include <new>

#include "core/script/section_index.h"

namespace tarvik {
namespace {

std::vector<RPacInfo> SectionList(LineList& lines, int kind) {
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kind);
  std::vector<RPacInfo> listed;
  listed.reserve(records.size());
  for (const PacName& name : names) listed.push_back(*name.Record);
  return listed;
}

void CollectHits(LineList& lines, int kind, const SectionLister& lister,
                 const SectionMatcher& matcher, std::vector<SectionHit>& hits) {
  const std::vector<RPacInfo> listed = lister ? lister(lines, kind) : SectionList(lines, kind);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const RPacInfo& pac = listed[i];
    if (!matcher.Matches(pac)) continue;
    hits.push_back({kind, static_cast<int>(i), pac.LineStart, pac.Name});
  }
}

}  // namespace

std::vector<SectionHit> FindMatchingSections(LineList& lines, const SectionMatcher& matcher,
                                             const SectionLister& lister) {
  std::vector<SectionHit> hits;
  CollectHits(lines, kPackages, lister, matcher, hits);
  CollectHits(lines, kSymbols, lister, matcher, hits);
  std::stable_sort(hits.begin(), hits.end(), [](const SectionHit& a, const SectionHit& b) {
    return a.LineStart < b.LineStart;
  });
  return hits;
}

ScriptSearchResult SearchScriptFile(const std::string& path, const SectionMatcher& matcher,
                                    const SectionLister& lister) {
  ScriptSearchResult result;
  // One file too large to hold is skipped like one that cannot be read, not the end of the search.
  try {
    LoadResult loaded = LoadScriptFile(path);
    if (!loaded.Ok()) {
      result.Error = std::move(loaded.Error);
      return result;
    }
    result.Hits = FindMatchingSections(loaded.Lines, matcher, lister);
  } catch (const std::bad_alloc&) {
    result.Hits.clear();
    result.Error = "Cannot search \"" + path + "\": not enough memory";
  }
  return result;
}

}  // namespace tarvik
