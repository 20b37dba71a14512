// Searching whole scripts for the packages and symbols a matcher accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/section_match.h"

namespace tarvik {

struct SectionHit {
  int Kind = kPackages;        // kPackages, kSymbols, or kDevices in the complete drawing
  int Ordinal = 0;             // its place in the section list of its kind, from 0
  std::int32_t LineStart = 0;  // its "Edit " line in the joined lines
  std::string Name;            // as listed to the user
};

// The sections of both kinds (and the complete drawing's devices) that the matcher accepts, in file
// order, found as the section list of the drawing finds them; so lines are joined in place first.
std::vector<SectionHit> FindMatchingSections(LineList& lines, const SectionMatcher& matcher,
                                             Drawing drawing = Drawing::kClassic);

// Either the hits of one script file, or the error that kept it from being read.
struct ScriptSearchResult {
  std::vector<SectionHit> Hits;
  std::string Error;  // names the file and the reason
  bool Ok() const { return Error.empty(); }
};

ScriptSearchResult SearchScriptFile(const std::string& path, const SectionMatcher& matcher,
                                    Drawing drawing = Drawing::kClassic);

}  // namespace tarvik
