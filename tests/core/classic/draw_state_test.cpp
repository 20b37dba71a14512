/*
 * Tests SetLayer, LayerColour, SetTextSize and PlaceText against the RenderTest fixture, whose
 * state_ holds the drawing state and whose surface_ records each call as a line of text. Parser
 * cases reset the state first, so a refused line shows up as the value left unchanged.
 */
#include "core/classic/draw_state.h"

#include <gtest/gtest.h>

#include <string>

#include "core/classic/render_state.h"
#include "tests/core/render_test_support.h"

namespace tarvik {
namespace {

using render_test::Calls;
using render_test::RenderTest;

class LayerTest : public RenderTest {};

TEST_F(LayerTest, TakesOneRoundedNumberUpTo100) {
  struct Case {
    const char* Line;
    int Layer;
  };
  // Both 21.5 and 22.5 give 22, so a half rounds to the even neighbour. 250 is cut to 100 while -3
  // is kept. Every case left at 7 is refused: two numbers, no closing semicolon, no number, or a
  // quoted number.
  const Case cases[] = {
      {"layer 1;", 1},     {"LAYER 94;", 94},   {"layer 21.5;", 22}, {"layer 22.5;", 22},
      {"layer 250;", 100}, {"layer 100;", 100}, {"layer -3;", -3},   {"layer (16)", 16},
      {"layer 2 3;", 7},   {"layer 16", 7},     {"layer ;", 7},      {"layer '5';", 7},
      {"layer 1e3;", 13},  // the letter is skipped, not a separator
  };
  for (const Case& c : cases) {
    // Reset before each line so a refused line reads back as 7.
    state_.CurLayer = 7;
    SetLayer(state_, c.Line);
    EXPECT_EQ(state_.CurLayer, c.Layer) << c.Line;
  }
}

// A layer above 100 takes the colour of entry 100, so 150 gives kRed. Zero and below give black.
TEST_F(LayerTest, ColourComesFromTheTableWithBlackBelowZero) {
  state_.LayerColours[100] = kRed;
  struct Case {
    int Layer;
    Colour Expected;
  };
  const Case cases[] = {{21, kGray},  {94, kMaroon}, {0, kBlack},
                        {-1, kBlack}, {100, kRed},   {150, kRed}};
  for (const Case& c : cases) {
    state_.CurLayer = c.Layer;
    EXPECT_EQ(LayerColour(state_), c.Expected) << "layer " << c.Layer;
  }
}

class TextSizeTest : public RenderTest {};

TEST_F(TextSizeTest, IsOneAndAHalfTimesTheFirstNumberInPixels) {
  UseView(10, 1, 0, 0);  // ten pixels a unit
  struct Case {
    const char* Rest;
    int Size;
  };
  const Case cases[] = {
      {"size 2;", 30},   {"size 1.27 0.5;", 19},  // 19.05: only the first number counts
      {"size -2;", -30}, {"SIZE 0.1;", 2},        // 1.5
      {"size ;", 33},                             // no number: the size stays
      {"size 4", 33},                             // the number is never ended
  };
  for (const Case& c : cases) {
    // Reset before each line so a refused one reads back as 33.
    state_.TextSize = 33;
    SetTextSize(state_, c.Rest);
    EXPECT_EQ(state_.TextSize, c.Size) << c.Rest;
  }
}

struct PlaceCase {
  int Angle;
  int Height;
  int Align;
  int X;
  int Y;
};

class PlaceTextTest : public RenderTest, public ::testing::WithParamInterface<PlaceCase> {};

// With the recording surface's metric a 16-pixel cell puts the baseline 13 pixels down and
// "abcd" is 40 pixels wide; a 20-pixel cell puts it 16 down, with "abcd" 50 wide.
TEST_P(PlaceTextTest, MovesTheAnchorToTheTopLeftOfTheTurnedCell) {
  const PlaceCase& c = GetParam();
  PlaceText(surface_, "abcd", 100, 200, c.Angle, c.Height, c.Align);
  // PlaceText sets the font to the cell height, clears the fill, then writes the text at the
  // shifted anchor and the given angle.
  const Calls expected = {
      "font " + std::to_string(c.Height) + " Arial",
      "fillclear",
      "textout " + std::to_string(c.X) + " " + std::to_string(c.Y) + " " + std::to_string(c.Angle) +
          " abcd",
  };
  EXPECT_EQ(Drawn(), expected);
}

// At angle 0 with end alignment, the anchor moves 40 left and 13 up, giving (60, 187). At 90 it
// moves 13 left and 40 down, giving (87, 240). A height of -20 shifts like a cell of 20: 50 left
// and 16 up, giving (50, 184).
INSTANTIATE_TEST_SUITE_P(
    AnglesAndAlignments, PlaceTextTest,
    ::testing::Values(
        PlaceCase{0, 16, kAlignStart, 100, 187}, PlaceCase{0, 16, kAlignEnd, 60, 187},
        PlaceCase{90, 16, kAlignStart, 87, 200}, PlaceCase{90, 16, kAlignEnd, 87, 240},
        PlaceCase{180, 16, kAlignStart, 100, 187}, PlaceCase{180, 16, kAlignEnd, 140, 187},
        PlaceCase{270, 16, kAlignStart, 87, 200}, PlaceCase{270, 16, kAlignEnd, 87, 160},
        PlaceCase{45, 16, kAlignEnd, 100, 200},  // any other angle: no shift
        PlaceCase{-90, 16, kAlignEnd, 100, 200},
        PlaceCase{0, 0, kAlignEnd, 60, 187},  // 0 is the default cell of 16
        PlaceCase{0, -20, kAlignEnd, 50, 184}, PlaceCase{270, 20, kAlignEnd, 84, 150}));

class PlaceTextEdgeTest : public RenderTest {};

// At 90 with end alignment, x would move 13 below INT32_MIN and y 40 above INT32_MAX. Both are
// held at those bounds rather than wrapping.
TEST_F(PlaceTextEdgeTest, ShiftsNearTheIntegerEndsStayDefined) {
  PlaceText(surface_, "abcd", INT32_MIN, INT32_MAX, 90, 16, kAlignEnd);
  EXPECT_EQ(Drawn().back(), "textout -2147483648 2147483647 90 abcd");
}

}  // namespace
}  // namespace tarvik
