#include "core/classic/section_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/classic/draw_state.h"
#include "core/classic/pin.h"
#include "core/classic/render_state.h"
#include "core/classic/shapes.h"
#include "core/classic/view.h"
#include "core/drawing_progress.h"
#include "tests/core/render_test_support.h"

namespace tarvik {
namespace {

using render_test::AppendLine;
using render_test::Calls;
using render_test::CountCalls;
using render_test::RenderTest;

constexpr std::uint8_t kMm = 1;
constexpr std::uint8_t kMil = 3;

class SectionTest : public RenderTest {
 protected:
  static void LoadUnit(std::uint8_t unit) {
    Renderer().ViewDefaults = LoadedViewDefaults(unit, StartViewDefaults().UnitFactor);
  }

  static Calls Background() {
    return {"fillcolor #ffffff", "pencolor #c0c0c0", "penwidth 1", "rect 0 0 500 500"};
  }
};

TEST_F(SectionTest, EmptySectionPaintsBackgroundAndGridAroundOrigin150By300) {
  LoadUnit(kMil);
  DrawPacLines({}, surface_);
  Calls expected = Background();
  for (const int x : {150, 150, -19850, 20150}) AppendLine(expected, x, 0, x, 500);
  for (const int y : {300, 300, 20300, -19700}) AppendLine(expected, 0, y, 500, y);
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(Renderer().View.Scale, 200.0f);
  EXPECT_EQ(Renderer().View.OffsetX, 150);
  EXPECT_EQ(Renderer().View.OffsetY, 100);
}

TEST_F(SectionTest, TheNameLineNeitherBoundsNorDraws) {
  LoadUnit(kMil);
  DrawPacLines({}, surface_);
  const Calls empty = Drawn();
  surface_.ClearCalls();
  DrawPacLines({"Edit 'wire (900 900).pac';"}, surface_);
  EXPECT_EQ(Drawn(), empty);
}

TEST_F(SectionTest, MillimetreWireIsAGray25PixelLineWithOnlyTheOriginGridLinesInside) {
  LoadUnit(kMm);
  DrawPacLines({"Edit 'W.pac';", "layer 21;", "wire 0.1 (0 0) (1 0);"}, surface_);
  EXPECT_EQ(Renderer().View.Scale, static_cast<float>(250.0 / 39));
  EXPECT_EQ(Renderer().View.OffsetX, 125);
  EXPECT_EQ(Renderer().View.OffsetY, 197);
  Calls expected = Background();
  for (const int x : {125, 125, -516, 766}) AppendLine(expected, x, 0, x, 500);
  for (const int y : {203, 203, 844, -438}) AppendLine(expected, 0, y, 500, y);
  for (const char* call : {"pencolor #808080", "penwidth 1", "penwidth 25"}) {
    expected.push_back(call);
  }
  AppendLine(expected, 125, 203, 377, 203);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(SectionTest, DrawingStartsFromTheDefaultsEveryTime) {
  LoadUnit(kMil);
  Renderer().View.Scale = 77;
  Renderer().View.UnitFactor = 5;
  DrawPacLines({}, surface_);
  EXPECT_EQ(Renderer().View.UnitFactor, 1.0f);
  EXPECT_EQ(Renderer().View.Scale, 200.0f);
  EXPECT_EQ(Renderer().ViewDefaults.Scale, 1.0f);  // the fit changes only the working view
}

TEST_F(SectionTest, LayerAndTextSizeCarryOverFromTheSectionBefore) {
  LoadUnit(kMil);
  // All points at the origin: 200 pixels a mil, origin at (150, 300), text size 600.
  DrawPacLines(
      {"Edit 'A.pac';", "layer 94;", "change size 2;", "wire 0 (0 0) (0 0);", "text 'T' R0 (0 0);"},
      surface_);
  const Calls tail = {"pencolor #800000", "penwidth 1",     "penwidth 1", "moveto 150 300",
                      "lineto 150 300",   "font 600 Arial", "fillclear",  "textout 150 -180 0 T"};
  ASSERT_GE(Drawn().size(), tail.size());
  EXPECT_EQ(Calls(Drawn().end() - tail.size(), Drawn().end()), tail);

  surface_.ClearCalls();
  DrawPacLines({"Edit 'B.pac';", "wire 0 (0 0) (0 0);", "text 'U' R0 (0 0);"}, surface_);
  EXPECT_EQ(CountCalls(Drawn(), "pencolor"), 2);  // the grid's, then the wire's
  EXPECT_EQ(Drawn()[Drawn().size() - 8], "pencolor #800000");
  EXPECT_EQ(Drawn()[Drawn().size() - 3], "font 600 Arial");
}

TEST_F(SectionTest, AFreshRunDrawsWiresBeforeAnyLayerLineInGray) {
  LoadUnit(kMil);
  DrawPacLines({"Edit 'B.pac';", "wire 0 (0 0) (1 1);"}, surface_);
  EXPECT_EQ(Drawn()[Drawn().size() - 5], "pencolor #808080");
}

struct DispatchCase {
  const char* Line;
  std::function<void(Surface&)> Direct;  // what the line must draw, called on its own
};

TEST_F(SectionTest, EachCommandGoesToItsRoutineWithItsPartOfTheLine) {
  const DispatchCase cases[] = {
      {"wire 0.2 (0 0) (10 5);", [](Surface& s) { DrawWire(s, "wire 0.2 (0 0) (10 5);"); }},
      {"Arc CCW 0.2 (0 0) (10 0) (10 0);",
       [](Surface& s) { DrawArc(s, "Arc CCW 0.2 (0 0) (10 0) (10 0);"); }},
      {"RECT (0 0) (10 5);", [](Surface& s) { DrawRect(s, "RECT (0 0) (10 5);"); }},
      {"text 'T' R0 (1 1);", [](Surface& s) { DrawTextCmd(s, "text 'T' R0 (1 1);"); }},
      {"circle 0.1 (0 0) (5 0);", [](Surface& s) { DrawCircle(s, "circle 0.1 (0 0) (5 0);"); }},
      {"smd 2 1 -100 (3 4);", [](Surface& s) { DrawSmd(s, "smd 2 1 -100 (3 4);"); }},
      {"change drill 0.8 1.6 (1 2);", [](Surface& s) { DrawPad(s, "drill 0.8 1.6 (1 2);"); }},
      {"Change Drill 1 2 (3 4);", [](Surface& s) { DrawPad(s, "Drill 1 2 (3 4);"); }},
      {"pin 'A' in dot short r0 both 0 (0 0);",
       [](Surface& s) { DrawPin(s, "'A' in dot short r0 both 0 (0 0);"); }},
      {"change layer 5;", [](Surface&) {}},
      {"grid mm;", [](Surface&) {}},
      {" wire 0 (0 0) (1 1);", [](Surface&) {}},
      {"wire\t0 (0 0) (1 1);", [](Surface&) {}},
      {"wire", [](Surface&) {}},
  };
  for (const DispatchCase& c : cases) {
    Renderer().Reset();
    LoadUnit(kMil);
    RecordingSurface whole;
    DrawPacLines({"Edit 'D.pac';", c.Line}, whole);

    Renderer().Reset();  // same start state, and the view the section was fitted to
    LoadUnit(kMil);
    RBounds bounds;
    Renderer().View = Renderer().ViewDefaults;
    ComputeBounds({"Edit 'D.pac';", c.Line}, bounds);
    FitView(bounds, Renderer().View);
    RecordingSurface expected;
    DrawGrid(expected, kWhite, kSilver, 500, 500);
    c.Direct(expected);
    EXPECT_EQ(whole.Calls(), expected.Calls()) << c.Line;
  }
}

TEST_F(SectionTest, StateLinesChangeStateOnly) {
  LoadUnit(kMil);
  DrawPacLines({}, surface_);
  const std::size_t gridCalls = Drawn().size();
  surface_.ClearCalls();
  DrawPacLines({"Edit 'S.pac';", "LAYER 16;", "change SIZE 0.01;"}, surface_);
  EXPECT_EQ(Drawn().size(), gridCalls);
  EXPECT_EQ(Renderer().CurLayer, 16);
  EXPECT_EQ(Renderer().TextSize, 3);  // 0.015 mils at 200 pixels a mil
}

// Lines no script should hold, which must still draw a defined picture in bounded time.
TEST_F(SectionTest, HugeAndInfiniteCoordinatesStillDrawABoundedPicture) {
  const std::string nines(400, '9');
  const std::string inf = nines;
  const std::string minusInf = "-" + nines;
  LoadUnit(kMil);
  const LineList lines = {
      "Edit 'F.pac';",
      "wire 1 (1000000000000000000000000000000 0) (0 0);",
      "wire " + inf + " (" + inf + " " + minusInf + ") (" + minusInf + " " + inf + ");",
      "arc ccw " + inf + " (" + inf + " 0) (" + minusInf + " 0) (0 " + inf + ");",
      "circle " + inf + " (" + inf + " 0) (0 " + minusInf + ");",
      "rect (" + inf + " " + inf + ") (" + minusInf + " " + minusInf + ");",
      "smd " + inf + " " + inf + " 0 (" + minusInf + " 0);",
      "change drill " + inf + " 0 (0 " + inf + ");",
      "change size " + inf + ";",
      "text 'x' R" + inf + " (" + inf + " 0);",
      "pin 'P' in dotclk long r90 both 0 (" + inf + " " + minusInf + ");",
      "layer " + inf + ";",
      "wire 0 (0 0) (1 1);",
      "layer " + minusInf + ";",
      "wire 0 (0 0) (1 1);",
  };
  DrawPacLines(lines, surface_);
  EXPECT_EQ(Renderer().View.OffsetX, 250);  // the full 32-bit span of mils, centred
  EXPECT_LE(CountCalls(Drawn(), "moveto"), 2 * kMaxGridLinesPerDirection + 40);
  EXPECT_EQ(Renderer().CurLayer, INT32_MIN);
  EXPECT_EQ(Drawn()[Drawn().size() - 5], "pencolor #000000");   // below layer 0: black
  EXPECT_EQ(Drawn()[Drawn().size() - 10], "pencolor #000000");  // layer 100
}

TEST_F(SectionTest, ThousandsOfLinesAreAllDrawn) {
  LoadUnit(kMil);
  LineList lines = {"Edit 'M.pac';"};
  for (int i = 0; i < 5000; ++i) lines.push_back("wire 0 (" + std::to_string(i) + " 0) (0 1);");
  DrawPacLines(lines, surface_);
  EXPECT_EQ(CountCalls(Drawn(), "lineto") - CountCalls(Drawn(), "moveto"), 0);
  EXPECT_EQ(CountCalls(Drawn(), "penwidth"), 1 + 2 * 5000);
}

TEST_F(SectionTest, AProgressCountsTheLinesAndStopsTheDrawingBetweenTwo) {
  LoadUnit(kMil);
  LineList lines = {"Edit 'M.pac';"};
  for (int i = 0; i < 5; ++i) lines.push_back("wire 0 (" + std::to_string(i) + " 0) (0 1);");
  struct Case {
    std::size_t CancelAt;  // 0: never
    bool Whole;
    int Wires;
    std::vector<std::size_t> Told;
  };
  for (const Case& c : {Case{0, true, 5, {1, 2, 3, 4, 5, 6}}, Case{3, false, 1, {1, 2, 3}},
                        Case{1, false, 0, {1}}}) {
    surface_.ClearCalls();
    std::vector<std::size_t> told;
    DrawingProgress progress(
        [&](std::size_t reached, std::size_t total) {
          EXPECT_EQ(total, lines.size());
          told.push_back(reached);
          if (reached == c.CancelAt) progress.Cancel();
        },
        1);
    EXPECT_EQ(DrawPacLines(lines, surface_, &progress), c.Whole) << c.CancelAt;
    EXPECT_EQ(told, c.Told) << c.CancelAt;
    EXPECT_EQ(CountCalls(Drawn(), "penwidth"), 1 + 2 * c.Wires) << c.CancelAt;
    EXPECT_EQ(progress.Cancelled(), !c.Whole);
  }
  // Told every so many lines, and at the end.
  std::vector<std::size_t> told;
  DrawingProgress sparse([&](std::size_t reached, std::size_t) { told.push_back(reached); }, 4);
  EXPECT_TRUE(DrawPacLines(lines, surface_, &sparse));
  EXPECT_EQ(told, (std::vector<std::size_t>{4, 6}));
}

}  // namespace
}  // namespace tarvik
