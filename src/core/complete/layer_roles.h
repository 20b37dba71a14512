// What each layer number of a library script stands for, and the colour the complete drawing
// gives it: one colour a role, so that copper, pads, silkscreen, names, masks, keep-outs,
// documentation and the parts of a symbol are told apart at a glance on white.
#pragma once

#include <string>

#include "core/script/script_words.h"
#include "core/surface/colour.h"

namespace tarvik {

enum class LayerRole {
  kTopCopper,
  kBottomCopper,
  kInnerCopper,
  kPadsAndHoles,
  kBoardOutline,
  kSilkscreen,
  kNamesAndValues,
  kMasksAndPaste,
  kKeepOutAndRestrict,
  kDocumentation,
  kSymbolOutline,
  kPins,
  kNets,
  kOther,  // the user's own layers (100 and up) and numbers without a usual meaning
};

LayerRole RoleOfLayer(int layer);
Colour RoleColour(LayerRole role);
Colour CompleteLayerColour(int layer);

// What the layer holds, in a few words: "top copper", "silkscreen bottom", "user layer 140".
std::string LayerDescription(int layer);

// Layers are painted from the lowest rank up: areas such as masks under everything, then the
// bottom side, documentation, inner and top copper, pads, holes, outlines and print, the
// symbol's layers and the user's own layers last.
int StackingRank(int layer);
// Ranks run from 0 to kStackingRanks - 1.
inline constexpr int kStackingRanks = 11;

}  // namespace tarvik
