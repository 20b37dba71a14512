// The one-pass index against the line-list functions it stands in for: any difference in the unit,
// the names, the records, a section's lines or a description is a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/index_difference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string difference =
      tarvik::fuzzing::IndexDifference(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!difference.empty()) {
    std::fprintf(stderr, "ScriptIndex differs: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
