/*
 * Gives each layer number a role, a description and a painting rank from a fixed table, searched
 * one row at a time. A number missing from the table falls back by range: 2 to 15 is inner copper,
 * and anything else is treated as other. Descriptions go one step further and name numbers from
 * 100 up as user layers. Colours depend only on the role, so CompleteLayerColour is the
 * composition of RoleOfLayer and RoleColour.
 */
#include "core/complete/layer_roles.h"

namespace tarvik {
namespace {

// One row of the table: the layer number, its short description, its role and its painting rank.
struct KnownLayer {
  int Number;
  const char* Description;
  LayerRole Role;
  int Rank;
};

// Ranks, lowest painted first. Documentation lies under the copper, so that the bodies and
// leads drawn there never hide a pad.
enum Rank : int {
  // The enumerators run from 0 in this order, so a lower rank is painted earlier.
  kRankAreas,
  kRankBottom,
  kRankDocument,
  kRankInner,
  kRankTop,
  kRankPads,
  kRankHoles,
  kRankOutline,
  kRankPrint,
  kRankSymbol,
  kRankUser,
};
// Adding a rank without raising kStackingRanks in the header stops the build here.
static_assert(kRankUser + 1 == kStackingRanks);

// Each side's layers take their ranks separately: most bottom-side layers get kRankBottom whatever
// their role, so silkscreen bottom (22) is painted under top copper (1). Mask, paste, keep-out and
// restrict layers of both sides share kRankAreas at the very bottom.
constexpr KnownLayer kKnownLayers[] = {
    {1, "top copper", LayerRole::kTopCopper, kRankTop},
    {16, "bottom copper", LayerRole::kBottomCopper, kRankBottom},
    {17, "pads", LayerRole::kPadsAndHoles, kRankPads},
    {18, "vias", LayerRole::kPadsAndHoles, kRankPads},
    {19, "unrouted", LayerRole::kNets, kRankPrint},
    {20, "board outline", LayerRole::kBoardOutline, kRankOutline},
    {21, "silkscreen top", LayerRole::kSilkscreen, kRankPrint},
    {22, "silkscreen bottom", LayerRole::kSilkscreen, kRankBottom},
    {23, "origins top", LayerRole::kDocumentation, kRankPrint},
    {24, "origins bottom", LayerRole::kDocumentation, kRankBottom},
    {25, "names top", LayerRole::kNamesAndValues, kRankPrint},
    {26, "names bottom", LayerRole::kNamesAndValues, kRankBottom},
    {27, "values top", LayerRole::kNamesAndValues, kRankPrint},
    {28, "values bottom", LayerRole::kNamesAndValues, kRankBottom},
    {29, "stop mask top", LayerRole::kMasksAndPaste, kRankAreas},
    {30, "stop mask bottom", LayerRole::kMasksAndPaste, kRankAreas},
    {31, "paste top", LayerRole::kMasksAndPaste, kRankAreas},
    {32, "paste bottom", LayerRole::kMasksAndPaste, kRankAreas},
    {33, "finish top", LayerRole::kMasksAndPaste, kRankAreas},
    {34, "finish bottom", LayerRole::kMasksAndPaste, kRankAreas},
    {35, "glue top", LayerRole::kMasksAndPaste, kRankAreas},
    {36, "glue bottom", LayerRole::kMasksAndPaste, kRankAreas},
    {37, "test points top", LayerRole::kDocumentation, kRankDocument},
    {38, "test points bottom", LayerRole::kDocumentation, kRankBottom},
    {39, "keep-out top", LayerRole::kKeepOutAndRestrict, kRankAreas},
    {40, "keep-out bottom", LayerRole::kKeepOutAndRestrict, kRankAreas},
    {41, "restrict top", LayerRole::kKeepOutAndRestrict, kRankAreas},
    {42, "restrict bottom", LayerRole::kKeepOutAndRestrict, kRankAreas},
    {43, "restrict vias", LayerRole::kKeepOutAndRestrict, kRankAreas},
    {44, "drills", LayerRole::kPadsAndHoles, kRankHoles},
    {45, "holes", LayerRole::kPadsAndHoles, kRankHoles},
    {46, "milling", LayerRole::kBoardOutline, kRankOutline},
    {47, "measures", LayerRole::kDocumentation, kRankDocument},
    {48, "document", LayerRole::kDocumentation, kRankDocument},
    {49, "reference", LayerRole::kDocumentation, kRankDocument},
    {51, "documentation top", LayerRole::kDocumentation, kRankDocument},
    {52, "documentation bottom", LayerRole::kDocumentation, kRankBottom},
    {91, "nets", LayerRole::kNets, kRankSymbol},
    {92, "busses", LayerRole::kNets, kRankSymbol},
    {93, "pins", LayerRole::kPins, kRankSymbol},
    {94, "symbol outlines", LayerRole::kSymbolOutline, kRankSymbol},
    {95, "names", LayerRole::kNamesAndValues, kRankSymbol},
    {96, "values", LayerRole::kNamesAndValues, kRankSymbol},
    {97, "info", LayerRole::kDocumentation, kRankSymbol},
    {98, "guide", LayerRole::kDocumentation, kRankSymbol},
};

// The inner copper range is inclusive at both ends. Numbers such as 50, 53 to 90 and 99 are
// neither inner nor listed, so they get the fallbacks.
constexpr int kFirstInnerLayer = 2;
constexpr int kLastInnerLayer = 15;
constexpr int kFirstUserLayer = 100;

// Returns the row for the layer, or null when the table does not list it.
const KnownLayer* Known(int layer) {
  for (const KnownLayer& known : kKnownLayers) {
    if (known.Number == layer) return &known;
  }
  return nullptr;
}

bool IsInner(int layer) {
  return layer >= kFirstInnerLayer && layer <= kLastInnerLayer;
}

}  // namespace

// The table is consulted first. Its numbers all lie outside 2 to 15, so the inner-copper fallback
// never hides a listed layer.
LayerRole RoleOfLayer(int layer) {
  if (const KnownLayer* known = Known(layer)) return known->Role;
  if (IsInner(layer)) return LayerRole::kInnerCopper;
  return LayerRole::kOther;
}

// Every role has its own case except kOther. kOther breaks out to the shared colour after the
// switch, which any value outside the enumerators also reaches.
Colour RoleColour(LayerRole role) {
  switch (role) {
    case LayerRole::kTopCopper:
      return 0xC62828;  // red
    case LayerRole::kBottomCopper:
      return 0x1E56C8;  // blue
    case LayerRole::kInnerCopper:
      return 0xB8860B;  // ochre
    case LayerRole::kPadsAndHoles:
      return 0x1B9E3E;  // green
    case LayerRole::kBoardOutline:
      return 0x000000;  // black
    case LayerRole::kSilkscreen:
      return 0x5A5A5A;  // dark grey
    case LayerRole::kNamesAndValues:
      return 0x8E24AA;  // purple
    case LayerRole::kMasksAndPaste:
      return 0xA5D8D2;  // pale teal: areas that lie under the copper
    case LayerRole::kKeepOutAndRestrict:
      return 0xF6C48E;  // pale orange
    case LayerRole::kDocumentation:
      return 0x9C7A54;  // brown
    case LayerRole::kSymbolOutline:
      return 0x800000;  // maroon
    case LayerRole::kPins:
      return 0x00796B;  // dark teal
    case LayerRole::kNets:
      return 0x3949AB;  // indigo
    case LayerRole::kOther:
      break;
  }
  return 0x78909C;  // blue grey
}

Colour CompleteLayerColour(int layer) {
  return RoleColour(RoleOfLayer(layer));
}

// 7 gives "inner copper 7", 140 gives "user layer 140", and 99 or -3 gives "layer 99" or "layer
// -3".
std::string LayerDescription(int layer) {
  if (const KnownLayer* known = Known(layer)) return known->Description;
  if (IsInner(layer)) return "inner copper " + std::to_string(layer);
  if (layer >= kFirstUserLayer) return "user layer " + std::to_string(layer);
  return "layer " + std::to_string(layer);
}

// Unlisted numbers outside 2 to 15 share kRankUser and are painted last: 150 gives rank 10, and 7
// gives kRankInner (3).
int StackingRank(int layer) {
  if (const KnownLayer* known = Known(layer)) return known->Rank;
  if (IsInner(layer)) return kRankInner;
  return kRankUser;
}

}  // namespace tarvik
