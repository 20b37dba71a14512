/*
 * Checks the path from a view's parameters to pixels. RendererState and the view defaults give the
 * starting values. ComputeBounds reads script lines into whole-mil bounds, and FitView turns those
 * into the scale and offsets that the conversion functions and DrawGrid use. RenderTest's UseView
 * sets the unit factor, scale and offsets on a 400-row view, and ParseGrid reads a recorded grid
 * back into line positions.
 */
#include "core/classic/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/classic/render_state.h"
#include "tests/core/render_test_support.h"

namespace tarvik {
namespace {

using render_test::AppendLine;
using render_test::Calls;
using render_test::CountCalls;
using render_test::RenderTest;

TEST(RendererStateTest, StartsOnLayer21WithGrayAndMaroonTheOnlyColouredLayers) {
  const RendererState state;
  // A fresh state is on layer 21 with text size 0. Of layers 0 to kMaxLayer, only 21 (gray) and 94
  // (maroon) have a colour other than black, and both views start zeroed.
  EXPECT_EQ(state.CurLayer, 21);
  EXPECT_EQ(state.TextSize, 0);
  for (int layer = 0; layer <= kMaxLayer; ++layer) {
    const Colour expected = layer == 21 ? kGray : layer == 94 ? kMaroon : kBlack;
    EXPECT_EQ(state.LayerColours[layer], expected) << "layer " << layer;
  }
  EXPECT_EQ(state.View.UnitFactor, 0.0f);
  EXPECT_EQ(state.View.ViewHeight, 0);
  EXPECT_EQ(state.ViewDefaults.OffsetX, 0);
}

TEST(RendererStateTest, ResetRestoresTheStart) {
  RendererState state;
  state.CurLayer = 3;
  state.LayerColours[21] = kRed;
  state.View.Scale = 9;
  // Reset brings back the start layer and layer colours and zeroes the working view.
  state.Reset();
  EXPECT_EQ(state.CurLayer, 21);
  EXPECT_EQ(state.LayerColours[21], kGray);
  EXPECT_EQ(state.View.Scale, 0.0f);
}

TEST(ViewDefaultsTest, StartDefaults) {
  // The start defaults have no scale yet; the half-unit factor, offsets of 275 and the 500 by 500
  // frame are fixed.
  const RViewParams view = StartViewDefaults();
  EXPECT_EQ(view.UnitFactor, 0.5f);
  EXPECT_EQ(view.Scale, 0.0f);
  EXPECT_EQ(view.OffsetX, 275);
  EXPECT_EQ(view.OffsetY, 275);
  EXPECT_EQ(view.ViewWidth, 500);
  EXPECT_EQ(view.ViewHeight, 500);
}

TEST(ViewDefaultsTest, LoadedDefaultsTakeTheUnitFactorOfTheGridUnit) {
  struct Case {
    std::uint8_t Unit;
    float Factor;
  };
  // Units 1 to 4 map to fixed factors: 39.37 for millimetres, 1000 for inches, 1 for mils and
  // 0.03937 for microns. Any other unit, such as 0, keeps the factor passed in.
  const Case cases[] = {{1, 39.37f}, {2, 1000.0f}, {3, 1.0f}, {4, 0.03937f}, {0, 7.5f}};
  for (const Case& c : cases) {
    const RViewParams view = LoadedViewDefaults(c.Unit, 7.5f);
    EXPECT_EQ(view.UnitFactor, c.Factor) << "unit " << int{c.Unit};
    // Loaded defaults have scale 1 and height 400, unlike the 500 of the start defaults.
    EXPECT_EQ(view.Scale, 1.0f);
    EXPECT_EQ(view.OffsetX, 275);
    EXPECT_EQ(view.OffsetY, 275);
    EXPECT_EQ(view.ViewWidth, 500);
    EXPECT_EQ(view.ViewHeight, 400);
  }
}

class ConversionTest : public RenderTest {};

TEST_F(ConversionTest, RoundToNearestWithHalvesToEven) {
  // Pixel x is units times unit factor times scale, plus OffsetX, and pixel y is 400 minus that
  // product plus OffsetY; with factor 2 and scale 1.5, one unit is 3 pixels. Halves round to even,
  // so 11.5 gives 12 and 14.5 gives 14. UnitsToMils uses only the unit factor, and MilsToPix only
  // the scale.
  UseView(2, 1.5f, 10, 20);
  EXPECT_EQ(XToPix(state_.View, 1), 13);     // 3 + 10
  EXPECT_EQ(XToPix(state_.View, 0.5f), 12);  // 11.5
  EXPECT_EQ(XToPix(state_.View, 1.5f), 14);  // 14.5
  EXPECT_EQ(XToPix(state_.View, -1), 7);
  EXPECT_EQ(YToPix(state_.View, 1), 377);     // 400 - 23
  EXPECT_EQ(YToPix(state_.View, 0.5f), 378);  // 400 - round(21.5)
  EXPECT_EQ(YToPix(state_.View, -10), 410);
  EXPECT_EQ(UnitsToPix(state_.View, 0.5f), 2);    // 1.5
  EXPECT_EQ(UnitsToPix(state_.View, -0.5f), -2);  // -1.5
  EXPECT_EQ(UnitsToPix(state_.View, 2.5f / 3), 2);
  EXPECT_EQ(UnitsToMils(state_.View, 1.25f), 2);  // 2.5
  EXPECT_EQ(UnitsToMils(state_.View, 1.75f), 4);  // 3.5
  EXPECT_EQ(MilsToUnits(state_.View, 3), 1.5f);
  EXPECT_EQ(MilsToPix(state_.View, 5), 8);  // 7.5
  EXPECT_EQ(MilsToPix(state_.View, 3), 4);  // 4.5
}

TEST_F(ConversionTest, PixelPositionsAreStoredAsSinglesBeforeRounding) {
  // 1000001.49 is held as the single 1000001.5, which rounds to the even 1000002.
  UseView(1, 1, 1000001, 1000001);
  EXPECT_EQ(XToPix(state_.View, 0.49f), 1000002);
  EXPECT_EQ(YToPix(state_.View, 0.49f), 400 - 1000002);
}

TEST_F(ConversionTest, ExtremeValuesClampInsteadOfOverflowing) {
  // Out-of-range results clamp to the 32-bit limits, and NaN gives 0. YToPix of -1e30 saturates at
  // the largest int, while 1e30 gives 400 minus the largest.
  UseView(1, 1, 0, 0);
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(XToPix(state_.View, 1e30f), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(XToPix(state_.View, -inf), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(YToPix(state_.View, -1e30f), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(YToPix(state_.View, 1e30f), 400 - std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(UnitsToMils(state_.View, inf), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(UnitsToPix(state_.View, std::nanf("")), 0);
  // With a zero unit factor MilsToUnits divides by zero: 100 gives infinity and 0 gives NaN.
  UseView(0, 1, 0, 0);
  EXPECT_EQ(XToPix(state_.View, inf), 0);  // inf times a zero unit factor is no number at all
  EXPECT_TRUE(std::isinf(MilsToUnits(state_.View, 100)));
  EXPECT_TRUE(std::isnan(MilsToUnits(state_.View, 0)));
}

class BoundsTest : public RenderTest {};

TEST_F(BoundsTest, CoverEveryPointAndTheOrigin) {
  UseView(1, 1, 0, 0);
  const LineList lines = {
      "Edit 'P(900 900).pac';",  // the name line is skipped
      "wire 0.1 (10 -20) (30 40);",
      "circle 0.5 (-5 1) (2 3);",
      "text 'X' R90 (7 8);",
  };
  RBounds bounds;
  // Every point counts in whole mils, and so does the origin: x runs from the circle's -5 to the
  // wire's 30, and y from -20 to 40.
  ComputeBounds(lines, state_.View, bounds);
  EXPECT_EQ(bounds.MinX, -5);
  EXPECT_EQ(bounds.MaxX, 30);
  EXPECT_EQ(bounds.MinY, -20);
  EXPECT_EQ(bounds.MaxY, 40);
}

TEST_F(BoundsTest, WidthsNeverWidenThem) {
  UseView(1, 1, 0, 0);
  // Widths of 500 and 700 would reach far past the points if counted. The bounds stay at the
  // points (1, 1) and (2, 2) and the origin.
  const LineList lines = {"Edit 'W.pac';", "wire 500 (1 1) 700 (2 2);", "layer 94;"};
  RBounds bounds;
  ComputeBounds(lines, state_.View, bounds);
  EXPECT_EQ(bounds.MaxX, 2);
  EXPECT_EQ(bounds.MaxY, 2);
  EXPECT_EQ(bounds.MinX, 0);
  EXPECT_EQ(bounds.MinY, 0);
}

TEST_F(BoundsTest, NegativePointsStillReachTheOrigin) {
  UseView(1, 1, 0, 0);
  RBounds bounds{1, 2, 3, 4};  // overwritten, not widened
  ComputeBounds({"Edit 'N.pac';", "wire 0 (-10 -10) (-20 -30);"}, state_.View, bounds);
  // With every point negative, the origin still sets both maxima to 0.
  EXPECT_EQ(bounds.MinX, -20);
  EXPECT_EQ(bounds.MaxX, 0);
  EXPECT_EQ(bounds.MinY, -30);
  EXPECT_EQ(bounds.MaxY, 0);
}

TEST_F(BoundsTest, AreInWholeMils) {
  UseView(39.37f, 1, 0, 0);
  RBounds bounds;
  // 1 mm at 39.37 mils is kept as 39 whole mils.
  ComputeBounds({"Edit 'M.pac';", "wire 0.1 (0 0) (1 0);"}, state_.View, bounds);
  EXPECT_EQ(bounds.MaxX, 39);
  EXPECT_EQ(bounds.MaxY, 0);
}

struct FitCase {
  const char* What;
  RBounds Bounds;
  float Scale;
  std::int32_t OffsetX;
  std::int32_t OffsetY;
};

TEST(FitViewTest, CentresTheSectionAtHalfTheFrame) {
  // A fit spreads 250 pixels, half the frame's width, over the x span: 0 to 100 mils gives 2.5. A
  // 400-mil height limits it to 200 pixels over 400 mils, which is 0.5. A span of the whole 32-bit
  // range still centres at 250.
  const FitCase cases[] = {
      {"no points", {0, 0, 0, 0}, 200.0f, 150, 100},
      {"0 to 100 on the x axis", {0, 0, 100, 0}, 2.5f, 125, 199},
      {"-100 to 0 on the x axis", {-100, 0, 0, 0}, 2.5f, 375, 199},
      {"0 to 39 mils", {0, 0, 39, 0}, static_cast<float>(250.0 / 39), 125, 197},
      {"limited by its height", {0, 200, 0, -200}, 0.5f, 250, 200},
      {"the whole 32-bit range",
       {INT32_MIN, 0, INT32_MAX, 0},
       static_cast<float>(250.0 / 4294967295.0),
       250,
       200},
  };
  for (const FitCase& c : cases) {
    // Fitting sets only the scale and offsets; the unit factor and width stay as the loaded
    // defaults gave them.
    RViewParams view = LoadedViewDefaults(3, 1);
    FitView(c.Bounds, view);
    EXPECT_EQ(view.Scale, c.Scale) << c.What;
    EXPECT_EQ(view.OffsetX, c.OffsetX) << c.What;
    EXPECT_EQ(view.OffsetY, c.OffsetY) << c.What;
    EXPECT_EQ(view.UnitFactor, 1.0f) << c.What;
    EXPECT_EQ(view.ViewWidth, 500) << c.What;
  }
}

// Positions of the vertical and horizontal lines of a grid drawn into a 500 by 500 picture.
struct GridLines {
  std::vector<int> Xs;
  std::vector<int> Ys;
};

// Reads each moveto followed directly by a lineto as one line. It keeps only verticals from row 0
// to 500 and horizontals from column 0 to 500. A parsed pair skips its lineto, and other calls,
// such as the background rect, are passed over.
GridLines ParseGrid(const Calls& calls) {
  GridLines grid;
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    std::istringstream move(calls[i]);
    std::istringstream line(calls[i + 1]);
    std::string moveWord, lineWord;
    int x1, y1, x2, y2;
    if (!(move >> moveWord >> x1 >> y1) || moveWord != "moveto") continue;
    if (!(line >> lineWord >> x2 >> y2) || lineWord != "lineto") continue;
    if (x1 == x2 && y1 == 0 && y2 == 500) grid.Xs.push_back(x1);
    if (y1 == y2 && x1 == 0 && x2 == 500) grid.Ys.push_back(y1);
    ++i;
  }
  return grid;
}

class GridTest : public RenderTest {};

TEST_F(GridTest, WalksOutFromTheOriginUntilBothEdgesArePassed) {
  UseView(1, 1, 150, 100);  // 100 pixels a step, origin at (150, 300)
  DrawGrid(surface_, state_.View, kWhite, kSilver, 500, 500);
  Calls expected = {"fillcolor #ffffff", "pencolor #c0c0c0", "penwidth 1", "rect 0 0 500 500"};
  // The origin line is drawn twice, then each step adds one line on each side, left before right,
  // until both sides have passed the picture: -250 and 550 are the first lines beyond 0 and 500.
  // Rows go down before up.
  for (const int x : {150, 150, 50, 250, -50, 350, -150, 450, -250, 550}) {
    AppendLine(expected, x, 0, x, 500);
  }
  for (const int y : {300, 300, 400, 200, 500, 100, 600, 0}) AppendLine(expected, 0, y, 500, y);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(GridTest, KeepsWalkingWhileOneSideIsStillInside) {
  UseView(1, 1, -250, 100);  // the origin lies left of the picture
  DrawGrid(surface_, state_.View, kWhite, kSilver, 500, 500);
  const GridLines grid = ParseGrid(Drawn());
  // The left side is outside from the start, but the right side needs eight steps to go from -150
  // to 550. Each step adds two lines, which with the origin's two makes 18, the last one on the
  // right.
  ASSERT_EQ(grid.Xs.size(), 18u);
  EXPECT_EQ(grid.Xs.front(), -250);
  EXPECT_EQ(grid.Xs.back(), 550);
}

TEST_F(GridTest, ThousandsOfLinesStillReachBothEdges) {
  // 100 mils at scale 0.0025 is a quarter pixel, so 250 pixels each way take about 1000 steps, or
  // about 2000 lines, still under the cap.
  UseView(1, 0.0025f, 250, 200);  // a quarter of a pixel a step
  DrawGrid(surface_, state_.View, kWhite, kSilver, 500, 500);
  const GridLines grid = ParseGrid(Drawn());
  EXPECT_GE(grid.Xs.size(), 2000u);
  EXPECT_LE(grid.Xs.size(), static_cast<std::size_t>(kMaxGridLinesPerDirection));
  EXPECT_LE(*std::min_element(grid.Xs.begin(), grid.Xs.end()), 0);
  EXPECT_GE(*std::max_element(grid.Xs.begin(), grid.Xs.end()), 500);
  EXPECT_LE(*std::min_element(grid.Ys.begin(), grid.Ys.end()), 0);
  EXPECT_GE(*std::max_element(grid.Ys.begin(), grid.Ys.end()), 500);
}

TEST_F(GridTest, EndsWhenAStepIsFarBelowAPixelOrNoNumber) {
  const float inf = std::numeric_limits<float>::infinity();
  struct ViewCase {
    const char* What;
    float UnitFactor;
    float Scale;
  };
  const ViewCase cases[] = {
      {"a hundredth of a pixel a step", 1, 0.0001f}, {"huge units at a tiny scale", 1e-30f, 1e-9f},
      {"no unit factor: an infinite step", 0, 1},    {"infinite unit factor: a zero step", inf, 1},
      {"scale no number", 1, std::nanf("")},
  };
  for (const ViewCase& c : cases) {
    surface_.ClearCalls();
    UseView(c.UnitFactor, c.Scale, 250, 200);
    DrawGrid(surface_, state_.View, kWhite, kSilver, 500, 500);
    const GridLines grid = ParseGrid(Drawn());
    EXPECT_LE(grid.Xs.size(), static_cast<std::size_t>(kMaxGridLinesPerDirection)) << c.What;
    EXPECT_LE(grid.Ys.size(), static_cast<std::size_t>(kMaxGridLinesPerDirection)) << c.What;
    EXPECT_EQ(CountCalls(Drawn(), "moveto"), static_cast<int>(grid.Xs.size() + grid.Ys.size()))
        << c.What;
  }
}

TEST_F(GridTest, BoundsTheLinesOfEachDirection) {
  // A hundredth of a pixel a step would need 25000 steps a side, so both directions stop exactly
  // at the cap.
  UseView(1, 0.0001f, 250, 200);
  DrawGrid(surface_, state_.View, kWhite, kSilver, 500, 500);
  const GridLines grid = ParseGrid(Drawn());
  EXPECT_EQ(grid.Xs.size(), static_cast<std::size_t>(kMaxGridLinesPerDirection));
  EXPECT_EQ(grid.Ys.size(), static_cast<std::size_t>(kMaxGridLinesPerDirection));
}

}  // namespace
}  // namespace tarvik
