/*
 * Tests the routines that each turn one script line into Surface calls, and the geometry helpers
 * they use. ShapeTest draws each case into a fresh RecordingSurface on layer 21 and compares the
 * recorded calls with the expected list. A line whose count of numbers, points or words does not
 * fit the routine's pattern must draw nothing at all.
 */
#include "core/classic/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/classic/render_state.h"
#include "tests/core/render_test_support.h"

namespace tarvik {
namespace {

using render_test::Calls;
using render_test::RenderTest;

TEST(GeometryTest, SwapPointsExchangesBothCoordinates) {
  PixPoint a{1, 2};
  PixPoint b{3, 4};
  // SwapPoints exchanges the points in place through their references.
  SwapPoints(a, b);
  EXPECT_EQ(a.X, 3);
  EXPECT_EQ(a.Y, 4);
  EXPECT_EQ(b.X, 1);
  EXPECT_EQ(b.Y, 2);
}

TEST(GeometryTest, ArcBoxIsTheSquareAroundADiameter) {
  float x1 = 1, y1 = 2, x2 = 7, y2 = 10;  // centre (4, 6), radius 5
  // ArcBox treats the two points as the ends of a diameter and overwrites them with the corners of
  // the square around the circle.
  ArcBox(x1, y1, x2, y2);
  EXPECT_EQ(x1, -1.0f);
  EXPECT_EQ(y1, 1.0f);
  EXPECT_EQ(x2, 9.0f);
  EXPECT_EQ(y2, 11.0f);
}

TEST(GeometryTest, CircleBoxIsTheSquareAroundACentre) {
  // CircleBox takes the first point as the centre and the second as a point on the circle: (1, 2)
  // to (4, 6) is 5 long, giving -4 to 6 across and -3 to 7 up.
  float x1 = 1, y1 = 2, x2 = 4, y2 = 6;  // radius 5
  CircleBox(x1, y1, x2, y2);
  EXPECT_EQ(x1, -4.0f);
  EXPECT_EQ(y1, -3.0f);
  EXPECT_EQ(x2, 6.0f);
  EXPECT_EQ(y2, 7.0f);
}

TEST(GeometryTest, BoxesOfHugeValuesOverflowToInfinityNotBeyond) {
  // The distance from 3e38 to -3e38 is beyond the float range and becomes infinite, so the corners
  // come out as minus and plus infinity.
  float x1 = 3e38f, y1 = 0, x2 = -3e38f, y2 = 0;
  CircleBox(x1, y1, x2, y2);
  EXPECT_TRUE(std::isinf(x1) && x1 < 0);
  EXPECT_TRUE(std::isinf(x2) && x2 > 0);
}

struct ShapeCase {
  const char* Line;
  Calls Expected;
};

using ShapeRoutine = void (*)(Surface&, const RendererState&, std::string_view);

// Ten pixels a script unit; the origin at pixel (100, 300).
class ShapeTest : public RenderTest {
 protected:
  void SetUp() override { UseView(10, 1, 100, 100); }

  void ExpectDrawn(ShapeRoutine draw, const std::vector<ShapeCase>& cases) {
    for (const ShapeCase& c : cases) {
      // Each case starts on layer 21, which is gray, and on a fresh surface, so no case's calls
      // leak into another's.
      state_.CurLayer = 21;
      RecordingSurface surface;
      draw(surface, state_, c.Line);
      EXPECT_EQ(surface.Calls(), c.Expected) << c.Line;
    }
  }
};

TEST_F(ShapeTest, WireIsOnePolylineInTheLayerColour) {
  // Every wire sets its layer colour and a pen width of 1, then each width token sets a new pen
  // width: 0.5 units is 5 pixels. Points after the first become lineto calls, so a width between
  // points changes the pen without breaking the line. A width alone gives only the pen calls.
  ExpectDrawn(
      DrawWire,
      {
          {"wire 0.5 (0 0) (1 0) (1 1);",
           {"pencolor #808080", "penwidth 1", "penwidth 5", "moveto 100 300", "lineto 110 300",
            "lineto 110 290"}},
          {"wire 0 (0 0) (1 0);",  // never thinner than a pixel
           {"pencolor #808080", "penwidth 1", "penwidth 1", "moveto 100 300", "lineto 110 300"}},
          {"wire (2 3) (4 5);",
           {"pencolor #808080", "penwidth 1", "moveto 120 270", "lineto 140 250"}},
          {"wire 0.5 (0 0) (1 0) 0.3 (2 0);",  // a width between points keeps the line
           {"pencolor #808080", "penwidth 1", "penwidth 5", "moveto 100 300", "lineto 110 300",
            "penwidth 3", "lineto 120 300"}},
          {"wire 0.8;", {"pencolor #808080", "penwidth 1", "penwidth 8"}},
          {"wire ;", {}},
          {"wire 0.5", {}},  // no delimiter ends the token
      });
}

TEST_F(ShapeTest, WireTakesTheCurrentLayer) {
  state_.CurLayer = 94;
  DrawWire(surface_, state_, "wire (0 0) (1 1);");
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ(Drawn().front(), "pencolor #800000");
}

// Box of the arc through (1, 2) and (3, 4): centre (2, 3), radius the square root of 2.
TEST_F(ShapeTest, ArcRunsCounterclockwiseFromItsThirdPointUnlessMarkedCcw) {
  // The box around (1, 2) and (3, 4) runs from about 0.59 to 3.41 on both axes: columns 106 to 134
  // and rows 284 to 256. With ccw the arc goes from the first point (110, 280) to the third (150,
  // 240); without it the two are swapped. A 0.1-pixel width still gets pen width 1.
  ExpectDrawn(DrawArc,
              {
                  {"arc ccw 0.3 (1 2) (3 4) (5 6);",
                   {"penwidth 3", "pencolor #808080", "arc 106 284 134 256 110 280 150 240"}},
                  {"ARC CCW 0.3 (1 2) (3 4) (5 6);",
                   {"penwidth 3", "pencolor #808080", "arc 106 284 134 256 110 280 150 240"}},
                  {"arc 0.3 (1 2) (3 4) (5 6);",
                   {"penwidth 3", "pencolor #808080", "arc 106 284 134 256 150 240 110 280"}},
                  {"arc cw 0.01 (1 2) (3 4) (5 6);",
                   {"penwidth 1", "pencolor #808080", "arc 106 284 134 256 150 240 110 280"}},
                  {"arc ccw 0.3 (1 2) (3 4) (5 6) (7 8);", {}},
                  {"arc ccw 0.3 (1 2) (3 4);", {}},
              });
}

TEST_F(ShapeTest, CircleIsAWholeUnfilledOutline) {
  // CircleBox gives centre (1, 2) and radius 5, which is columns 60 to 160 and rows 330 to 230.
  // The arc starts and ends at that box's first corner. With a zero radius every value is the
  // centre pixel.
  ExpectDrawn(DrawCircle,
              {
                  {"circle 0.1 (1 2) (4 6);",
                   {"penwidth 1", "pencolor #808080", "arc 60 330 160 230 60 330 60 330"}},
                  {"circle 0.4 (0 0) (0 0);",
                   {"penwidth 4", "pencolor #808080", "arc 100 300 100 300 100 300 100 300"}},
                  {"circle 0.1 (1 2) (4 6) R90;", {}},
                  {"circle (1 2) (4 6);", {}},
              });
}

TEST_F(ShapeTest, RectIsBlackWithALayerOutline) {
  // Points (1, 2) and (3, 4) land at (110, 280) and (130, 260). A rotation word or a single point
  // draws nothing.
  ExpectDrawn(DrawRect,
              {
                  {"rect (1 2) (3 4);",
                   {"penwidth 1", "fillcolor #000000", "pencolor #808080", "rect 110 280 130 260"}},
                  {"rect R90 (1 2) (3 4);", {}},
                  {"rect (1 2);", {}},
              });
}

TEST_F(ShapeTest, TextUsesTheTextSizeAndItsRotationWord) {
  state_.TextSize = 20;  // baseline 16 pixels below the cell's top
  // The point (1, 2) is pixel (110, 280). At R0 the text is written 16 pixels higher, at row 264;
  // at R90 it is written 16 pixels further left, at column 94. The quoted text is passed whole,
  // spaces and digits included.
  ExpectDrawn(
      DrawTextCmd,
      {
          {"text 'Hello' R90 (1 2);", {"font 20 Arial", "fillclear", "textout 94 280 90 Hello"}},
          {"TEXT 'a b' R0 (1 2);", {"font 20 Arial", "fillclear", "textout 110 264 0 a b"}},
          {"text 'x' R90.5 (1 2);",  // rounds to the even 90
           {"font 20 Arial", "fillclear", "textout 94 280 90 x"}},
          {"text 'R1 (5 5)' R0 (1 2);",  // quoted numbers are text
           {"font 20 Arial", "fillclear", "textout 110 264 0 R1 (5 5)"}},
          {"text 'Hello' (1 2);", {}},
          {"text 'Hello' R0 (1 2 3);", {}},
      });
}

TEST_F(ShapeTest, SmdIsARedUnturnedRectangleAroundItsCentre) {
  // The centre (3, 4) is pixel (130, 260). Two units across is 20 pixels and one unit high is 10,
  // so the rectangle spans columns 120 to 140 and rows 255 to 265.
  ExpectDrawn(DrawSmd,
              {
                  {"smd 2 1 -100 (3 4);",
                   {"penwidth 1", "fillcolor #ff0000", "pencolor #ff0000", "rect 120 255 140 265"}},
                  {"smd 2 1 -100 R90 (3 4);", {}},
                  {"smd 2 1 (3 4);", {}},
              });
}

TEST_F(ShapeTest, PadIsAGreenRingAroundASilverHole) {
  // Drill 0.8 is 8 pixels and pad 1.6 is 16, so around (110, 280) the ring has radius 8 and the
  // hole radius 4. In the next case a 5-pixel drill halves to a hole radius of 2 and the pad
  // becomes 8 pixels. With -5 and -3 pixels the radii are -2 and -1, so the corners come out
  // reversed.
  ExpectDrawn(DrawPad,
              {
                  {"drill 0.8 1.6 (1 2);",
                   {"penwidth 1", "fillcolor #008000", "pencolor #000000",
                    "ellipse 102 272 118 288", "fillcolor #c0c0c0", "ellipse 106 276 114 284"}},
                  {"drill 0.5 0.01 (0 0);",  // no pad diameter: 1.6 times the 5-pixel drill
                   {"penwidth 1", "fillcolor #008000", "pencolor #000000", "ellipse 96 296 104 304",
                    "fillcolor #c0c0c0", "ellipse 98 298 102 302"}},
                  {"drill -0.5 -0.3 (0 0);",  // radii halve toward zero
                   {"penwidth 1", "fillcolor #008000", "pencolor #000000", "ellipse 101 301 99 299",
                    "fillcolor #c0c0c0", "ellipse 102 302 98 298"}},
                  {"drill 0.8 (1 2);", {}},
                  {"drill 0.8 1.6 (1 2) R0;", {}},
              });
}

TEST_F(ShapeTest, AWrongCountLeavesEverySettingAsItWas) {
  // Each line has one number or point too few or too many for its routine. The surface must then
  // record no call at all, not even a pen or colour.
  struct Case {
    ShapeRoutine Draw;
    const char* Line;
  };
  const Case cases[] = {
      {DrawWire, "wire"},          {DrawArc, "arc 1 2 3;"},
      {DrawCircle, "circle 1 2;"}, {DrawRect, "rect 1 2 3 4 5;"},
      {DrawTextCmd, "text 'a';"},  {DrawSmd, "smd 1 2 3 4;"},
      {DrawPad, "drill 1 2 3;"},
  };
  for (const Case& c : cases) {
    RecordingSurface surface;
    c.Draw(surface, state_, c.Line);
    EXPECT_TRUE(surface.Calls().empty()) << c.Line;
  }
}

TEST_F(ShapeTest, HugeAndInfiniteNumbersGiveDefinedPixels) {
  const std::string nines(400, '9');
  // The x of 1e30 clamps to the largest 32-bit column. The infinite coordinates clamp to the
  // smallest column and to row 400 minus the largest int, which is -2147483247. A width of 1 is 10
  // pixels.
  DrawWire(surface_, state_,
           "wire 1 (1000000000000000000000000000000 0) (-" + nines + " " + nines + ");");
  const Calls expected = {"pencolor #808080", "penwidth 1", "penwidth 10", "moveto 2147483647 300",
                          "lineto -2147483648 -2147483247"};
  EXPECT_EQ(Drawn(), expected);

  surface_.ClearCalls();
  // An infinite width clamps to the largest pen width.
  DrawArc(surface_, state_, "arc ccw " + nines + " (" + nines + " 0) (" + nines + " 0) (0 0);");
  const Calls arc = {"penwidth 2147483647", "pencolor #808080",
                     "arc 0 400 0 400 2147483647 300 100 300"};
  EXPECT_EQ(Drawn(), arc);
}

}  // namespace
}  // namespace tarvik
