// Draws arbitrary text in the complete drawing the way the window and tarvik-render would: every
// part of both kinds alone, with the classic coverage of its lines beside, then the whole text as
// one part. Aborts when what comes back does not hold together.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "core/classic/classic_coverage.h"
#include "core/complete/complete_index.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/layer_roles.h"
#include "core/complete/part_painting.h"
#include "core/script/line_list.h"
#include "core/script/line_origins.h"
#include "core/script/section_index.h"

namespace tarvik::fuzzing {

inline void CheckReading(const PartReading& reading, const LineList& section) {
  if (reading.Lines.size() != section.size()) std::abort();
  const DrawingLineTally tally = TallyOf(reading.Lines);
  if (tally.Drawn < 0 || tally.Drawn > tally.Total) std::abort();
  if (!LayersInUse(reading).empty() && reading.Shapes.empty()) std::abort();
  // The model paints again into the shapes read, on the layers it tells without painting.
  std::set<int> layers;
  for (const Shape& shape : reading.Shapes) layers.insert(shape.Layer);
  if (LayersOf(reading.Model) != layers) std::abort();
  if (PaintPart(reading.Model).size() != reading.Shapes.size()) std::abort();
}

template <typename Clear>
void DrawCompleteInput(const std::uint8_t* data, std::size_t size, Surface& surface, Clear clear) {
  LineList lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::size_t fileLines = lines.size();
  const std::vector<std::int32_t> firsts = FirstFileLines(lines);
  const CompletePartList parts = BuildCompleteList(lines, kBothKinds);
  if (firsts.size() != lines.size()) std::abort();
  if (!firsts.empty() &&
      (firsts.front() != 1 || firsts.back() > static_cast<std::int32_t>(fileLines))) {
    std::abort();
  }
  for (const CompletePart& part : parts) {
    const LineList section = SectionLines(lines, part.Record);
    if (SectionLineIndexes(part.Record, lines.size()).size() != section.size()) std::abort();
    const PartReading reading = ReadCompletePart(section, part.Start);
    CheckReading(reading, section);
    if (ClassicCoverage(section).size() != section.size()) std::abort();
    PaintCompletePart(reading, surface, {kPadsLayer});
    clear();
  }
  CarriedSettings start;
  start.GridUnit = DetectGridUnit(lines);
  const PartReading whole = ReadCompletePart(lines, start);
  CheckReading(whole, lines);
  PaintCompletePart(whole, surface);
  clear();
}

}  // namespace tarvik::fuzzing
