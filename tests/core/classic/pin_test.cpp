#include "core/classic/pin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/classic/render_state.h"
#include "tests/core/render_test_support.h"

namespace tarvik {
namespace {

using render_test::Calls;
using render_test::CountCalls;
using render_test::RenderTest;

// One pixel a mil with the origin at pixel (100, 300). The label is 75 pixels high (baseline
// 60 down), the name 120 (baseline 96 down, a quarter of it 30); "q" is 75 pixels wide.
class PinTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    UseView(1, 1, 100, 100);
  }
};

// A pin without marks, per orientation: the stem, the label and the name are what change.
struct OrientationCase {
  const char* Name;
  const char* Line;
  const char* StemEnd;
  const char* Label;
  const char* PinName;
};

class PinOrientationTest : public PinTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(PinOrientationTest, PlacesStemLabelAndName) {
  const OrientationCase& c = GetParam();
  DrawPin(surface_, state_.View, c.Line);
  const Calls expected = {
      "penwidth 2",       "pencolor #000000", "moveto 100 300",
      c.StemEnd,          "pencolor #008000", "arc 60 260 140 340 100 300 100 300",
      "font 75 Arial",    "fillclear",        c.Label,
      "pencolor #800000", "font 120 Arial",   "fillclear",
      c.PinName,
  };
  EXPECT_EQ(Drawn(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, PinOrientationTest,
    ::testing::Values(
        // 100 mils to the right; the label 200 mils left of the connection point; the name 70
        // right of the end and 30 lower.
        OrientationCase{"ShortR0AtTheOrigin", "'A' In None Short R0 Both 0 (0 0);",
                        "lineto 200 300", "textout -100 240 0 in 0", "textout 270 234 0 a"},
        // The names of r180 and r270 end at their anchors.
        OrientationCase{"MiddleR180", "'Q' out none middle r180 pin 1 (0 0);", "lineto -100 300",
                        "textout 150 240 0 out 1", "textout -245 234 0 q"},
        OrientationCase{"MiddleR270", "'Q' out none middle r270 pin 1 (0 0);", "lineto 100 500",
                        "textout 40 250 90 out 1", "textout 34 645 90 q"},
        // An unknown orientation anchors everything at the connection point.
        OrientationCase{"UnknownR45", "'A' in none short r45 both 0 (0 0);", "lineto 100 300",
                        "textout 100 240 0 in 0", "textout 100 204 0 a"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PinTest, LongR90PinWithDotAndClock) {
  DrawPin(surface_, state_.View, "'CLK' in DotClk long r90 pin 3 (10 20);");
  const Calls expected = {
      "penwidth 2",
      "pencolor #000000",
      "moveto 110 280",
      "lineto 110 -20",  // 300 mils up the screen
      "pencolor #008000",
      "arc 70 240 150 320 110 280 110 280",
      "font 75 Arial",
      "fillclear",
      "textout 50 480 90 in 3",  // below the connection point, turned up
      "pencolor #800000",
      "arc 70 -20 150 60 110 -20 110 -20",  // the dot touches the end and lies on the stem
      "moveto 110 -90",
      "lineto 70 -20",
      "moveto 110 -90",
      "lineto 150 -20",
      "font 120 Arial",
      "fillclear",
      "textout 44 -90 90 clk",
  };
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(PinTest, LengthWords) {
  struct Case {
    const char* Length;
    const char* End;
  };
  const Case cases[] = {{"point", "lineto 100 300"},
                        {"short", "lineto 200 300"},
                        {"middle", "lineto 300 300"},
                        {"long", "lineto 400 300"},
                        {"longer", "lineto 100 300"}};
  for (const Case& c : cases) {
    surface_.ClearCalls();
    DrawPin(surface_, state_.View, std::string("'A' in none ") + c.Length + " r0 off 0 (0 0);");
    ASSERT_GE(Drawn().size(), 4u);
    EXPECT_EQ(Drawn()[3], c.End) << c.Length;
  }
}

TEST_F(PinTest, FunctionWordChoosesTheMarks) {
  struct Case {
    const char* Function;
    int Arcs;   // the connection circle plus a dot
    int Moves;  // the stem plus two per clock wedge
  };
  const Case cases[] = {{"none", 1, 1},   {"dot", 2, 1},    {"clk", 1, 3},
                        {"dotclk", 2, 3}, {"clkdot", 2, 3}, {"io", 1, 1}};
  for (const Case& c : cases) {
    surface_.ClearCalls();
    DrawPin(surface_, state_.View, std::string("'A' in ") + c.Function + " short r0 both 0 (0 0);");
    EXPECT_EQ(CountCalls(Drawn(), "arc"), c.Arcs) << c.Function;
    EXPECT_EQ(CountCalls(Drawn(), "moveto"), c.Moves) << c.Function;
  }
}

TEST_F(PinTest, VisibilityHidesTheNameButNeverTheLabel) {
  struct Case {
    const char* Visibility;
    bool NameShown;
  };
  const Case cases[] = {
      {"off", false}, {"pad", false}, {"pin", true}, {"both", true}, {"all", false}};
  for (const Case& c : cases) {
    surface_.ClearCalls();
    DrawPin(surface_, state_.View,
            std::string("'Name' in none short r0 ") + c.Visibility + " 0 (0 0);");
    const bool labelShown =
        std::count(Drawn().begin(), Drawn().end(), "textout -100 240 0 in 0") == 1;
    EXPECT_TRUE(labelShown) << c.Visibility;
    EXPECT_EQ(CountCalls(Drawn(), "textout"), c.NameShown ? 2 : 1) << c.Visibility;
  }
}

TEST_F(PinTest, MissingWordsAreEmptySoThePinSitsAtTheOrigin) {
  DrawPin(surface_, state_.View,
          "'A' in");  // no separator after "in", so not even that word is stored
  const Calls expected = {
      "penwidth 2",       "pencolor #000000", "moveto 100 300",
      "lineto 100 300",   "pencolor #008000", "arc 60 260 140 340 100 300 100 300",
      "font 75 Arial",    "fillclear",        "textout 100 240 0  ",
      "pencolor #800000",
  };
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(PinTest, CoordinatesThatDoNotConvertCountAsZero) {
  struct Case {
    const char* Rest;
    const char* Move;
  };
  const Case cases[] = {
      {"'A' in none point r0 off 0 (x1 3);", "moveto 100 297"},
      {"'A' in none point r0 off 0 (1-2 5);", "moveto 100 295"},
      {"'A' in none point r0 off 0 (-4 .5e);", "moveto 96 300"},
  };
  for (const Case& c : cases) {
    surface_.ClearCalls();
    DrawPin(surface_, state_.View, c.Rest);
    ASSERT_GE(Drawn().size(), 3u);
    EXPECT_EQ(Drawn()[2], c.Move) << c.Rest;
  }
}

}  // namespace
}  // namespace tarvik
