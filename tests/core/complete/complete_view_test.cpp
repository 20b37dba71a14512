// The complete drawing's view: fitted to what is drawn, a grid in steps of the part's unit.
#include "core/complete/complete_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/complete/complete_part.h"
#include "core/script/section_index.h"
#include "core/surface/recording_surface.h"

namespace tarvik {
namespace {

CompleteView ViewOf(double scale, std::uint8_t unit, double x = 250, double y = 250) {
  CompleteView view;
  view.Scale = scale;
  view.MilsPerUnit = MilsPerUnit(unit);
  view.OffsetX = x;
  view.OffsetY = y;
  return view;
}

TEST(GridStepUnits, OneTwoOrFiveTimesAPowerOfTenAtLeastEightPixelsApart) {
  struct Case {
    double Scale;
    std::uint8_t Unit;
    double Step;
  };
  const Case cases[] = {
      {1, kUnitMil, 10},   {0.8, kUnitMil, 10},  {0.5, kUnitMil, 20},    {0.2, kUnitMil, 50},
      {2, kUnitMil, 5},    {100, kUnitMil, 0.1}, {1, kUnitMm, 0.5},      {4.76, kUnitMm, 0.05},
      {0.01, kUnitMm, 50}, {1, kUnitInch, 0.01}, {0.001, kUnitInch, 10}, {1, kUnitMicron, 500},
  };
  for (const Case& c : cases) {
    const std::optional<double> step = GridStepUnits(ViewOf(c.Scale, c.Unit));
    ASSERT_TRUE(step.has_value());
    EXPECT_NEAR(*step, c.Step, c.Step * 1e-9) << c.Scale << " " << int{c.Unit};
    EXPECT_GE(*step * MilsPerUnit(c.Unit) * c.Scale, kMinGridPixels * (1 - 1e-9));
  }
  EXPECT_FALSE(GridStepUnits(ViewOf(0, kUnitMil)).has_value());
  EXPECT_FALSE(GridStepUnits(ViewOf(INFINITY, kUnitMil)).has_value());
}

std::vector<int> VerticalGridLines(const std::vector<std::string>& calls) {
  std::vector<int> columns;
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    int x = 0;
    if (std::sscanf(calls[i].c_str(), "moveto %d", &x) != 1) continue;
    const std::string x0 = std::to_string(x);
    if (calls[i] == "moveto " + x0 + " 0" && calls[i + 1] == "lineto " + x0 + " 500") {
      columns.push_back(x);
    }
  }
  return columns;
}

TEST(PaintCompleteBackground, GridThroughTheOriginAcrossThePicture) {
  // 0.5 mm at a pixel a mil: a step of 19.685 pixels, from the origin at column 101.
  RecordingSurface surface;
  PaintCompleteBackground(surface, ViewOf(1, kUnitMm, 101, 333), 500);
  const std::vector<std::string>& calls = surface.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[3], "rect 0 0 500 500");
  const std::vector<int> columns = VerticalGridLines(calls);
  ASSERT_FALSE(columns.empty());
  EXPECT_LE(columns.front(), 20);
  EXPECT_GE(columns.back(), 480);
  EXPECT_NE(std::find(columns.begin(), columns.end(), 101), columns.end());
  for (std::size_t i = 1; i < columns.size(); ++i) {
    EXPECT_GE(columns[i] - columns[i - 1], 19);
    EXPECT_LE(columns[i] - columns[i - 1], 20);
  }
  // The origin's cross comes last.
  const std::vector<std::string> cross(calls.end() - 5, calls.end());
  EXPECT_EQ(cross, (std::vector<std::string>{"pencolor #909090", "moveto 95 333", "lineto 107 333",
                                             "moveto 101 327", "lineto 101 339"}));
}

TEST(PaintCompleteBackground, NoCrossForAnOriginOutsideThePicture) {
  RecordingSurface surface;
  PaintCompleteBackground(surface, ViewOf(1, kUnitMil, -400, 250), 500);
  EXPECT_EQ(surface.Calls().back().substr(0, 7), "lineto ");
  EXPECT_EQ(std::count(surface.Calls().begin(), surface.Calls().end(), "pencolor #909090"), 0);
}

TEST(PaintCompleteBackground, FarAwayOriginStillEnds) {
  RecordingSurface surface;
  PaintCompleteBackground(surface, ViewOf(1e-30, kUnitMil, 1e40, -1e40), 500);
  EXPECT_LT(surface.Calls().size(), 400u);
}

TEST(FitCompleteView, FillsThePictureBesideAMargin) {
  Extent extent;
  extent.Add(0, 0);
  extent.Add(100, 50);
  const CompleteView view = FitCompleteView(extent, kUnitMil, 500);
  EXPECT_DOUBLE_EQ(view.Scale, 4.76);
  EXPECT_DOUBLE_EQ(view.PixX(0), 12);
  EXPECT_DOUBLE_EQ(view.PixX(100), 488);
  EXPECT_DOUBLE_EQ(view.PixY(25), 250);
  // Nothing drawn: 100 mils about the origin.
  const CompleteView empty = FitCompleteView(Extent{}, kUnitMm, 500);
  EXPECT_DOUBLE_EQ(empty.Scale, 4.76);
  EXPECT_DOUBLE_EQ(empty.PixX(0), 250);
  EXPECT_DOUBLE_EQ(empty.PixY(0), 250);
  EXPECT_DOUBLE_EQ(empty.MilsPerUnit, 1000 / 25.4);
}

Extent ExtentOfLines(const std::vector<std::string>& lines) {
  LineList section{"Edit 'T.pac';"};
  for (const std::string& line : lines) section.push_back(line);
  CarriedSettings start;
  start.GridUnit = kUnitMil;
  start.Layer = 21;
  return ExtentOf(ReadCompletePart(section, start).Shapes);
}

TEST(ExtentOf, HoldsWidthsCurvesPadsAndTexts) {
  // A clockwise half circle from (12, 61) to (-12, 61) dips to (0, 49); the width adds 3.
  const Extent arc = ExtentOfLines({"Wire 6 (12 61) -180 (-12 61);"});
  EXPECT_NEAR(arc.MinX, -15, 1e-9);
  EXPECT_NEAR(arc.MaxX, 15, 1e-9);
  EXPECT_NEAR(arc.MinY, 46, 1e-9);
  EXPECT_NEAR(arc.MaxY, 64, 1e-9);
  // A pad reaches its diameter, a circle its width beyond its radius.
  const Extent pad = ExtentOfLines({"Change Drill 10; Pad 100 (0 0);", "Circle 20 (0 0) (100 0);"});
  EXPECT_NEAR(pad.MaxX, 110, 1e-9);
  EXPECT_NEAR(pad.MinY, -110, 1e-9);
  // Aligned right, a text reaches left of its anchor: four letters of 50, 1.25 sizes up.
  const Extent text = ExtentOfLines({"Change Size 50; Change Align right;", "Text 'ABCD' (0 0);"});
  EXPECT_NEAR(text.MinX, -4 * kAdvancePerTextSize * 50, 1e-9);
  EXPECT_NEAR(text.MaxX, 0, 1e-9);
  EXPECT_NEAR(text.MaxY, 62.5, 1e-9);
  EXPECT_NEAR(text.MinY, -15, 1e-9);
}

// Without spin a text reads the right way up; spun, it keeps its angle.
TEST(PlacementOf, TextsWithoutSpinAreTurnedToReadTheRightWayUp) {
  struct Case {
    double Angle;
    bool Spin;
    double Shown;
    bool Flipped;
  };
  const Case cases[] = {
      {0, false, 0, false},    {90, false, 90, false},  {90.5, false, 270.5, true},
      {180, false, 0, true},   {270, false, 90, true},  {270.5, false, 270.5, false},
      {-90, false, 90, true},  {180, true, 180, false}, {450, true, 90, false},
      {270, true, 270, false}, {0, true, 0, false},
  };
  for (const Case& c : cases) {
    TextShape text;
    text.Angle = c.Angle;
    text.Spin = c.Spin;
    const TextPlacement placement = PlacementOf(text);
    EXPECT_NEAR(placement.Angle, c.Shown, 1e-9) << c.Angle;
    const TextAlignment flipped{VerticalAlign::kTop, HorizontalAlign::kRight};
    EXPECT_EQ(placement.Align == flipped, c.Flipped) << c.Angle;
  }
}

// The box a text 'AB' of size 50 covers, anchored bottom left at the origin, at each quarter
// turn with and without spin: without spin, R180 and R270 read the right way up over nearly the
// same place, their capitals' top on the anchor.
TEST(ExtentOf, TextBoxesAtEachQuarterTurnWithAndWithoutSpin) {
  const double w = 2 * kAdvancePerTextSize * 50;
  struct Case {
    const char* Turn;
    double MinX, MaxX, MinY, MaxY;
  };
  const Case cases[] = {
      {"R0", 0, w, -15, 62.5},    {"SR0", 0, w, -15, 62.5},    {"R90", -62.5, 15, 0, w},
      {"SR90", -62.5, 15, 0, w},  {"R180", -w, 0, -65, 12.5},  {"SR180", -w, 0, -62.5, 15},
      {"R270", -12.5, 65, -w, 0}, {"SR270", -15, 62.5, -w, 0},
  };
  for (const Case& c : cases) {
    const Extent box =
        ExtentOfLines({"Change Size 50;", std::string("Text 'AB' ") + c.Turn + " (0 0);"});
    EXPECT_NEAR(box.MinX, c.MinX, 1e-9) << c.Turn;
    EXPECT_NEAR(box.MaxX, c.MaxX, 1e-9) << c.Turn;
    EXPECT_NEAR(box.MinY, c.MinY, 1e-9) << c.Turn;
    EXPECT_NEAR(box.MaxY, c.MaxY, 1e-9) << c.Turn;
  }
}

TEST(ArcBetween, CentreAndRadiusOfACurve) {
  const std::optional<ArcGeometry> quarter = ArcBetween({100, 0, 0}, {0, 100, 90});
  ASSERT_TRUE(quarter.has_value());
  EXPECT_NEAR(quarter->CentreX, 0, 1e-9);
  EXPECT_NEAR(quarter->CentreY, 0, 1e-9);
  EXPECT_NEAR(quarter->Radius, 100, 1e-9);
  EXPECT_NEAR(quarter->StartDegrees, 0, 1e-9);
  // Three quarters the other way round share the circle's centre on the far side.
  const std::optional<ArcGeometry> major = ArcBetween({100, 0, 0}, {0, 100, -270});
  ASSERT_TRUE(major.has_value());
  EXPECT_NEAR(major->CentreX, 0, 1e-9);
  EXPECT_NEAR(major->CentreY, 0, 1e-9);
  EXPECT_FALSE(ArcBetween({0, 0, 0}, {10, 0, 0}).has_value());
  EXPECT_FALSE(ArcBetween({5, 5, 0}, {5, 5, 90}).has_value());
}

TEST(CompletePixToScript, InvertsTheView) {
  const CompleteView view = ViewOf(2, kUnitMm, 100, 400);
  const std::optional<RScriptPoint> point =
      CompletePixToScript(view.PixX(39.37), view.PixY(-78.74), view);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->MilsX, 39.37, 1e-9);
  EXPECT_NEAR(point->MilsY, -78.74, 1e-9);
  EXPECT_NEAR(point->UnitsX, 0.999998, 1e-6);
  EXPECT_FALSE(CompletePixToScript(0, 0, ViewOf(0, kUnitMm)).has_value());
}

}  // namespace
}  // namespace tarvik
