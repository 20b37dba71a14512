// A first reading of a part that keeps nothing of what it draws: where the part draws, on which
// layers, and which lines draw on which stacking rank. The part is then painted rank by rank,
// each line read again only for the ranks it draws on, so that a part of millions of elements is
// painted without holding its model or its shapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/complete/complete_view.h"
#include "core/script/line_list.h"
#include "core/script/part_settings.h"

namespace tarvik {

struct PartSurvey {
  Extent Bounds;                      // of every shape
  std::map<int, Extent> LayerBounds;  // of the shapes on each layer
  std::set<int> Layers;               // as LayersOf gives them for the part's model
  LayerNames Names;                   // given by the part's layer commands
  std::size_t Shapes = 0;
  // For each line of the part, the ranks its shapes lie on (bit r for rank r), whether it may
  // change the settings (kSetsMark) and whether it goes on with the points of a line before it
  // (kFollowingMark), read with that one.
  std::vector<std::uint16_t> Marks;
  std::uint16_t Ranks = 0;  // every rank drawn on

  static constexpr std::uint16_t kSetsMark = 1U << 14;
  static constexpr std::uint16_t kFollowingMark = 1U << 15;
};

// The mark of a stacking rank in PartSurvey::Marks.
std::uint16_t RankMark(int rank);

// Reads the part's lines (as ReadCompletePart is given them) once, keeping none of its shapes.
PartSurvey SurveyPart(const LineList& section, const CarriedSettings& start);

}  // namespace tarvik
