// The record of one package or symbol section of a script.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/script/large_memory.h"

namespace tarvik {

struct RPacInfo {
  std::int32_t LineStart = 0;   // index of the section's "Edit " line
  std::int32_t LineEnd = 0;     // index of its last line
  std::int32_t DescrStart = 0;  // last line beginning with "Description", 0 if none
  std::int32_t DescrEnd = 0;    // line that closed the description with ";", 0 if none did
  std::string Name;             // as listed to the user, quotes included
  std::string Descr;            // the description, cleaned
};

// Records held by value, a listing's worth: in huge pages where the system offers them, since a
// large library's listing fills megabytes of them at once.
using RecordList = std::vector<RPacInfo, LargeAllocator<RPacInfo>>;

// Owns every record ever built during a run.
using PacRecordList = std::vector<std::unique_ptr<RPacInfo>>;

// A listed name with a non-owning reference to its record.
struct PacName {
  std::string Name;
  const RPacInfo* Record = nullptr;
};
using PacNameList = std::vector<PacName>;

enum SectionKind : int { kPackages = 1, kSymbols = 2, kDevices = 3 };

}  // namespace tarvik
