// Indexing arbitrary text as a script and copying out every section of both kinds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/script/line_list.h"
#include "core/script/section_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik;
  LineList lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  // The grid unit found for any text must not be above kUnitMicron.
  if (DetectGridUnit(lines) > kUnitMicron) std::abort();
  PacRecordList records;
  // The same records list serves both the package pass and the symbol pass, while names starts
  // empty for each kind.
  for (int kind : {kPackages, kSymbols}) {
    PacNameList names;
    BuildPacList(lines, names, records, kind);
    for (const PacName& name : names) {
      const RPacInfo& r = *name.Record;
      // Each record's first and last line must be indexes into the file's lines.
      if (r.LineStart < 0 || r.LineEnd >= static_cast<std::int32_t>(lines.size())) std::abort();
      LineList section;
      CopyPacLines(lines, section, r.LineStart, r.LineEnd, r.DescrStart, r.DescrEnd);
      // A copied section holds at least one line and no more than the record's inclusive range:
      // LineStart 3 and LineEnd 7 allow at most 5 lines.
      if (section.empty() ||
          section.size() > static_cast<std::size_t>(r.LineEnd - r.LineStart + 1)) {
        std::abort();
      }
    }
  }
  return 0;
}
