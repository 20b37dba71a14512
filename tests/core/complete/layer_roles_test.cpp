// Colours by layer role: every role its own colour, readable on white.
#include "core/complete/layer_roles.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvik {
namespace {

// The fourteen roles the colour test walks. The size check at the end can only show that every
// role has its own colour if each role appears here exactly once.
constexpr LayerRole kRoles[] = {
    LayerRole::kTopCopper,      LayerRole::kBottomCopper,  LayerRole::kInnerCopper,
    LayerRole::kPadsAndHoles,   LayerRole::kBoardOutline,  LayerRole::kSilkscreen,
    LayerRole::kNamesAndValues, LayerRole::kMasksAndPaste, LayerRole::kKeepOutAndRestrict,
    LayerRole::kDocumentation,  LayerRole::kSymbolOutline, LayerRole::kPins,
    LayerRole::kNets,           LayerRole::kOther};

// A role that reuses another role's colour fails the size check. A role painted white fails
// EXPECT_NE. A role too pale to read fails the channel check.
TEST(LayerRoles, EveryRoleHasItsOwnColourThatIsNotWhite) {
  // The set keeps one copy of equal colours, so two roles sharing a colour make its size smaller
  // than the number of roles.
  std::set<Colour> colours;
  for (const LayerRole role : kRoles) {
    const Colour colour = RoleColour(role);
    EXPECT_NE(colour, kWhite);
    // Far enough from white to be seen: the darkest channel below 0xE0.
    EXPECT_LT(std::min({RedOf(colour), GreenOf(colour), BlueOf(colour)}), 0xE0);
    colours.insert(colour);
  }
  // With fourteen distinct colours the set holds fourteen entries. One shared colour would leave
  // thirteen.
  EXPECT_EQ(colours.size(), std::size(kRoles));
}

// Each case pins one layer number to one role. Both ends of a range are listed where a range
// exists, for example 2 and 15 for inner copper, while 1 and 16 are the two outer coppers. The
// numbers 60, 100 and 250 are expected to fall to kOther.
TEST(LayerRoles, LibraryLayerNumbers) {
  struct Case {
    int Layer;
    LayerRole Role;
  };
  const Case cases[] = {
      {1, LayerRole::kTopCopper},
      {16, LayerRole::kBottomCopper},
      {2, LayerRole::kInnerCopper},
      {15, LayerRole::kInnerCopper},
      {17, LayerRole::kPadsAndHoles},
      {18, LayerRole::kPadsAndHoles},
      {44, LayerRole::kPadsAndHoles},
      {45, LayerRole::kPadsAndHoles},
      {20, LayerRole::kBoardOutline},
      {46, LayerRole::kBoardOutline},
      {21, LayerRole::kSilkscreen},
      {22, LayerRole::kSilkscreen},
      {25, LayerRole::kNamesAndValues},
      {28, LayerRole::kNamesAndValues},
      {95, LayerRole::kNamesAndValues},
      {96, LayerRole::kNamesAndValues},
      {29, LayerRole::kMasksAndPaste},
      {32, LayerRole::kMasksAndPaste},
      {35, LayerRole::kMasksAndPaste},
      {39, LayerRole::kKeepOutAndRestrict},
      {43, LayerRole::kKeepOutAndRestrict},
      {48, LayerRole::kDocumentation},
      {51, LayerRole::kDocumentation},
      {52, LayerRole::kDocumentation},
      {97, LayerRole::kDocumentation},
      {91, LayerRole::kNets},
      {93, LayerRole::kPins},
      {94, LayerRole::kSymbolOutline},
      {100, LayerRole::kOther},
      {250, LayerRole::kOther},
      {60, LayerRole::kOther},
  };
  // The layer number is streamed into the failure message so a failing case names itself;
  // otherwise the message would show only the two roles.
  for (const Case& c : cases) EXPECT_EQ(RoleOfLayer(c.Layer), c.Role) << c.Layer;
  // Three wordings are checked: a layer in the inner copper range, a layer the description calls a
  // user layer, and layer 60, which has no role and is told only by its number.
  EXPECT_EQ(LayerDescription(7), "inner copper 7");
  EXPECT_EQ(LayerDescription(140), "user layer 140");
  EXPECT_EQ(LayerDescription(60), "layer 60");
}

// Only the order of the listed pairs is fixed, not any rank value: 29 < 16 < 1 < 17 < 44 < 21,
// with 51 below 1 and 94 below 150.
TEST(LayerRoles, PadsLieOverCopperAndPrintOverPads) {
  EXPECT_LT(StackingRank(29), StackingRank(16));
  EXPECT_LT(StackingRank(16), StackingRank(1));
  EXPECT_LT(StackingRank(51), StackingRank(1));
  EXPECT_LT(StackingRank(1), StackingRank(17));
  EXPECT_LT(StackingRank(17), StackingRank(44));
  EXPECT_LT(StackingRank(44), StackingRank(21));
  EXPECT_LT(StackingRank(94), StackingRank(150));
}

}  // namespace
}  // namespace tarvik
