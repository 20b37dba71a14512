/*
 * Surveys a part by reading every line once through PartLineReader with a callback that records
 * the layers, each layer's extent, the shape count and the stacking ranks the line's shapes fall
 * on, then drops those shapes. Each line's mark joins its rank bits with kSetsMark, and lines the
 * reader consumes as continuations get kFollowingMark alone.
 */
#include "core/complete/part_survey.h"

#include <algorithm>

#include "core/complete/complete_part.h"
#include "core/complete/layer_roles.h"
#include "core/complete/part_painting.h"

namespace tarvik {

std::uint16_t RankMark(int rank) {
  // A rank below 0 or past the last stacking rank shares the bit of the nearest end rank.
  return static_cast<std::uint16_t>(1U << std::clamp(rank, 0, kStackingRanks - 1));
}

PartSurvey SurveyPart(const LineList& section, const CarriedSettings& start) {
  PartSurvey survey;
  survey.Marks.assign(section.size(), 0);
  PartLineReader reader(section, start);
  std::uint16_t mark = 0;
  const PartLineReader::Take look = [&](PartElement&& element, std::vector<Shape>& shapes) {
    AddLayersOf(element, survey.Layers);
    for (const Shape& shape : shapes) {
      AddToExtent(survey.LayerBounds[shape.Layer], shape);
      mark |= RankMark(StackingRank(shape.Layer));
    }
    survey.Shapes += shapes.size();
  };
  for (std::size_t i = 0; i < section.size(); ++i) {
    // The callback ORs into mark, so it must start empty for each line or one line's ranks would
    // leak into the next.
    mark = 0;
    const PartLineReader::LineRead read = reader.Read(i, look);
    survey.Ranks |= mark;
    survey.Marks[i] = mark | (read.Sets ? PartSurvey::kSetsMark : 0);
    for (std::size_t n = 1; n <= read.Following; ++n) {
      survey.Marks[i + n] = PartSurvey::kFollowingMark;
    }
    // The continuation lines were already read with line i, so the loop skips past them.
    i += read.Following;
  }
  for (const auto& [layer, bounds] : survey.LayerBounds) survey.Bounds.Include(bounds);
  survey.Names = std::move(reader.Names());
  return survey;
}

}  // namespace tarvik
