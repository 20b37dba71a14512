/*
 * Counts the drawing lines of every part the complete drawing lists, and collects the joined-line
 * index of each line the chosen drawing does not draw. The complete drawing judges lines by its
 * own coverage. The classic drawing instead gets a flag for each line, built from the sections the
 * classic lists name, so a line outside those sections is never marked drawn. Lines that are not
 * drawing commands are left out of both the count and the list.
 */
#include "core/complete/left_out_lines.h"

#include <cstdint>

#include "core/classic/classic_coverage.h"
#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/script/line_origins.h"
#include "core/script/section_index.h"

namespace tarvik {
namespace {

// Whether each line of the script holds a drawing command the classic drawing draws, judged
// within the sections it lists of either kind.
std::vector<bool> ClassicDrawnLines(LineList& lines) {
  // Every line starts as not drawn, so lines in no classic-listed section stay left out.
  std::vector<bool> drawn(lines.size(), false);
  PacRecordList records;
  for (const int kind : {kPackages, kSymbols}) {
    PacNameList names;
    BuildPacList(lines, names, records, kind);
    for (const PacName& entry : names) {
      const std::vector<LineCoverage> coverage =
          ClassicCoverage(SectionLines(lines, *entry.Record));
      // These map position k within the section to the line's index in the whole script.
      const std::vector<std::int32_t> indexes = SectionLineIndexes(*entry.Record, lines.size());
      // The walk stops at the shorter of the two, so a length mismatch cannot index past either.
      for (std::size_t k = 0; k < coverage.size() && k < indexes.size(); ++k) {
        if (coverage[k] == LineCoverage::kDrawn) drawn[static_cast<std::size_t>(indexes[k])] = true;
      }
    }
  }
  return drawn;
}

}  // namespace

LeftOutLines DrawingLinesLeftOut(LineList& lines, Drawing drawing) {
  const CompletePartList parts = BuildCompleteList(lines, kBothKinds);
  const bool complete = drawing == Drawing::kComplete;
  // The flags are built only for the classic drawing. The complete branch leaves the vector empty
  // and never indexes it.
  const std::vector<bool> classicDrawn = complete ? std::vector<bool>() : ClassicDrawnLines(lines);
  LeftOutLines result;
  for (const CompletePart& part : parts) {
    const std::vector<std::int32_t> indexes = SectionLineIndexes(part.Record, lines.size());
    const std::vector<LineCoverage> coverage =
        CompletePartCoverage(SectionLines(lines, part.Record), part.Start);
    for (std::size_t k = 0; k < coverage.size() && k < indexes.size(); ++k) {
      // Non-drawing lines add nothing to Total, so Drawn plus the lines left out always equals
      // Total.
      if (coverage[k] == LineCoverage::kNotDrawing) continue;
      const auto index = static_cast<std::size_t>(indexes[k]);
      const bool drawn = complete ? coverage[k] == LineCoverage::kDrawn : classicDrawn[index];
      ++result.Tally.Total;
      if (drawn) {
        ++result.Tally.Drawn;
      } else {
        // Indexes follow the parts' list order, then line order within each section.
        result.Lines.push_back(index);
      }
    }
  }
  return result;
}

}  // namespace tarvik
