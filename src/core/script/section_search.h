// Searching whole scripts for the packages and symbols a matcher accepts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/section_match.h"

namespace tarvik {

struct SectionHit {
  int Kind = kPackages;        // kPackages or kSymbols
  int Ordinal = 0;             // its place in the section list of its kind, from 0
  std::int32_t LineStart = 0;  // its "Edit " line in the joined lines
  std::string Name;            // as listed to the user
};

// Lists the sections of a kind in lines, joined in place first, as a drawing's list shows them.
// Without one, as BuildPacList lists them.
using SectionLister = std::function<std::vector<RPacInfo>(LineList& lines, int kind)>;

// The sections of both kinds that the matcher accepts, in file order, found as the lister finds
// them; so lines are joined in place first.
std::vector<SectionHit> FindMatchingSections(LineList& lines, const SectionMatcher& matcher,
                                             const SectionLister& lister = {});

// Either the hits of one script file, or the error that kept it from being read.
struct ScriptSearchResult {
  std::vector<SectionHit> Hits;
  std::string Error;  // names the file and the reason
  bool Ok() const { return Error.empty(); }
};

ScriptSearchResult SearchScriptFile(const std::string& path, const SectionMatcher& matcher,
                                    const SectionLister& lister = {});

}  // namespace tarvik
