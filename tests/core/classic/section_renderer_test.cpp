/*
 * Tests DrawPacLines, which draws a list of script lines onto a Surface with a RendererState. Each
 * call copies ViewDefaults into the working view, takes the bounds of the lines with the name line
 * excluded, fits the view to them, and paints the background and grid. It then hands each line to
 * the routine for its command. The layer and text size stay in the state from one call to the
 * next. The RenderTest fixture supplies surface_, state_ and the recorded calls through Drawn(),
 * and an optional DrawingProgress is told line counts and can stop the drawing between lines.
 */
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

// Grid unit codes for LoadedViewDefaults: in view_test unit 1 gives a unit factor of 39.37 and
// unit 3 gives 1, so a script unit is a millimetre or a mil.
constexpr std::uint8_t kMm = 1;
constexpr std::uint8_t kMil = 3;

class SectionTest : public RenderTest {
 protected:
  // Replaces only ViewDefaults and passes the start defaults' factor, which LoadedViewDefaults
  // keeps only for a unit it does not map, such as 0 in view_test.
  void LoadUnit(std::uint8_t unit) {
    state_.ViewDefaults = LoadedViewDefaults(unit, StartViewDefaults().UnitFactor);
  }

  // The four calls every drawing opens with: a white fill, a silver pen of width one and a
  // rectangle over the whole 500 by 500 picture, all before any grid line.
  static Calls Background() {
    return {"fillcolor #ffffff", "pencolor #c0c0c0", "penwidth 1", "rect 0 0 500 500"};
  }
};

TEST_F(SectionTest, EmptySectionPaintsBackgroundAndGridAroundOrigin150By300) {
  LoadUnit(kMil);
  DrawPacLines({}, surface_, state_);
  Calls expected = Background();
  // With no points the fit gives 200 pixels a mil and the origin at (150, 300), row 400 - 100. A
  // 100-mil grid step is 20000 pixels, so after the origin line, drawn twice, one step left
  // (-19850) and one right (20150) already pass both edges. Rows go down first (20300), then up
  // (-19700).
  for (const int x : {150, 150, -19850, 20150}) AppendLine(expected, x, 0, x, 500);
  for (const int y : {300, 300, 20300, -19700}) AppendLine(expected, 0, y, 500, y);
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(state_.View.Scale, 200.0f);
  EXPECT_EQ(state_.View.OffsetX, 150);
  EXPECT_EQ(state_.View.OffsetY, 100);
}

TEST_F(SectionTest, TheNameLineNeitherBoundsNorDraws) {
  LoadUnit(kMil);
  DrawPacLines({}, surface_, state_);
  const Calls empty = Drawn();
  surface_.ClearCalls();
  // The name line's quoted text holds a point, (900 900), which must neither widen the bounds nor
  // draw, so the picture matches the empty section's call for call.
  DrawPacLines({"Edit 'wire (900 900).pac';"}, surface_, state_);
  EXPECT_EQ(Drawn(), empty);
}

TEST_F(SectionTest, MillimetreWireIsAGray25PixelLineWithOnlyTheOriginGridLinesInside) {
  LoadUnit(kMm);
  DrawPacLines({"Edit 'W.pac';", "layer 21;", "wire 0.1 (0 0) (1 0);"}, surface_, state_);
  // The wire runs from 0 to 1 mm, which is 39.37 mils, kept as 39 whole mils, so the fit spreads
  // 250 pixels over 39 mils. The far end lands at 125 + 39.37 * 250 / 39, about 377.4, rounded to
  // 377.
  EXPECT_EQ(state_.View.Scale, static_cast<float>(250.0 / 39));
  EXPECT_EQ(state_.View.OffsetX, 125);
  EXPECT_EQ(state_.View.OffsetY, 197);
  Calls expected = Background();
  // A 100-mil step is about 641 pixels here, so the lines beyond the origin fall at 125 - 641 and
  // 125 + 641, and at 203 + 641 and 203 - 641. The origin row is 400 - 197.
  for (const int x : {125, 125, -516, 766}) AppendLine(expected, x, 0, x, 500);
  for (const int y : {203, 203, 844, -438}) AppendLine(expected, 0, y, 500, y);
  // Layer 21 draws gray. A wire first sets pen width 1 and then its own width: 0.1 mm is about
  // 25.2 pixels, rounded to 25.
  for (const char* call : {"pencolor #808080", "penwidth 1", "penwidth 25"}) {
    expected.push_back(call);
  }
  AppendLine(expected, 125, 203, 377, 203);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(SectionTest, DrawingStartsFromTheDefaultsEveryTime) {
  LoadUnit(kMil);
  // These leftovers are overwritten, since the drawing copies ViewDefaults into View and fits it,
  // so the unit factor returns to the mil's 1 and the scale to the fitted 200.
  state_.View.Scale = 77;
  state_.View.UnitFactor = 5;
  DrawPacLines({}, surface_, state_);
  EXPECT_EQ(state_.View.UnitFactor, 1.0f);
  EXPECT_EQ(state_.View.Scale, 200.0f);
  EXPECT_EQ(state_.ViewDefaults.Scale, 1.0f);  // the fit changes only the working view
}

TEST_F(SectionTest, LayerAndTextSizeCarryOverFromTheSectionBefore) {
  LoadUnit(kMil);
  // All points at the origin: 200 pixels a mil, origin at (150, 300), text size 600.
  DrawPacLines(
      {"Edit 'A.pac';", "layer 94;", "change size 2;", "wire 0 (0 0) (0 0);", "text 'T' R0 (0 0);"},
      surface_, state_);
  // The stored text size is 1.5 times the size line's value, in pixels: 2 becomes 3 mils, which is
  // 600 pixels at 200 pixels a mil. The text cell's top is written 0.8 of that size above the
  // point, at row 300 - 480 = -180.
  const Calls tail = {"pencolor #800000", "penwidth 1",     "penwidth 1", "moveto 150 300",
                      "lineto 150 300",   "font 600 Arial", "fillclear",  "textout 150 -180 0 T"};
  ASSERT_GE(Drawn().size(), tail.size());
  EXPECT_EQ(Calls(Drawn().end() - tail.size(), Drawn().end()), tail);

  surface_.ClearCalls();
  // Section B has no layer or size line, so it draws with layer 94's maroon and the 600-pixel font
  // left by A. Its last eight calls have the same shape as A's tail, which puts the wire's
  // pencolor eighth from the end and the font third.
  DrawPacLines({"Edit 'B.pac';", "wire 0 (0 0) (0 0);", "text 'U' R0 (0 0);"}, surface_, state_);
  EXPECT_EQ(CountCalls(Drawn(), "pencolor"), 2);  // the grid's, then the wire's
  EXPECT_EQ(Drawn()[Drawn().size() - 8], "pencolor #800000");
  EXPECT_EQ(Drawn()[Drawn().size() - 3], "font 600 Arial");
}

// A preview and an export drawing in turns, each in its own state, draw what each draws alone.
TEST_F(SectionTest, DrawingsInStatesOfTheirOwnNeitherSeeNorChangeEachOther) {
  const LineList first = {"Edit 'A.pac';", "layer 94;", "change size 2;", "wire 0 (0 0) (1 1);",
                          "text 'T' R0 (0 0);"};
  const LineList second = {"Edit 'B.pac';", "wire 0.1 (0 0) (2 3);", "text 'U' R0 (1 1);"};
  // Draws both sections in one fresh state and surface, giving the reference each interleaved run
  // must equal.
  const auto alone = [&](std::uint8_t unit) {
    RendererState state;
    state.ViewDefaults = LoadedViewDefaults(unit, StartViewDefaults().UnitFactor);
    RecordingSurface surface;
    DrawPacLines(first, surface, state);
    DrawPacLines(second, surface, state);
    return surface.Calls();
  };
  RendererState mil;
  mil.ViewDefaults = LoadedViewDefaults(kMil, StartViewDefaults().UnitFactor);
  RendererState mm;
  mm.ViewDefaults = LoadedViewDefaults(kMm, StartViewDefaults().UnitFactor);
  RecordingSurface milSurface;
  RecordingSurface mmSurface;
  // The two states are drawn in turns, so any sharing between them would show as a difference from
  // the lone runs. The mil and mm pictures must also differ, so the comparison cannot pass by both
  // being alike.
  DrawPacLines(first, milSurface, mil);
  DrawPacLines(first, mmSurface, mm);
  DrawPacLines(second, milSurface, mil);
  DrawPacLines(second, mmSurface, mm);
  EXPECT_EQ(milSurface.Calls(), alone(kMil));
  EXPECT_EQ(mmSurface.Calls(), alone(kMm));
  EXPECT_NE(milSurface.Calls(), mmSurface.Calls());
  EXPECT_EQ(mil.CurLayer, 94);
  EXPECT_EQ(mm.CurLayer, 94);
}

TEST_F(SectionTest, AFreshRunDrawsWiresBeforeAnyLayerLineInGray) {
  LoadUnit(kMil);
  DrawPacLines({"Edit 'B.pac';", "wire 0 (0 0) (1 1);"}, surface_, state_);
  // A new RendererState starts on layer 21, which is gray. The wire's five calls are pencolor, two
  // penwidths, moveto and lineto, so its colour is fifth from the end.
  EXPECT_EQ(Drawn()[Drawn().size() - 5], "pencolor #808080");
}

// Pairs a script line with a direct call of the routine it should reach, passing the part of the
// line that routine receives.
struct DispatchCase {
  const char* Line;
  std::function<void(Surface&, const RendererState&)>
      Direct;  // what the line must draw, called on its own
};

TEST_F(SectionTest, EachCommandGoesToItsRoutineWithItsPartOfTheLine) {
  // Commands match in any case. "change drill" reaches DrawPad without its "change " word, and pin
  // gets the view and the text after "pin ". State lines, a leading space, a tab after the command
  // and a bare "wire" must draw only the grid.
  const DispatchCase cases[] = {
      {"wire 0.2 (0 0) (10 5);",
       [](Surface& s, const RendererState& r) { DrawWire(s, r, "wire 0.2 (0 0) (10 5);"); }},
      {"Arc CCW 0.2 (0 0) (10 0) (10 0);",
       [](Surface& s, const RendererState& r) {
         DrawArc(s, r, "Arc CCW 0.2 (0 0) (10 0) (10 0);");
       }},
      {"RECT (0 0) (10 5);",
       [](Surface& s, const RendererState& r) { DrawRect(s, r, "RECT (0 0) (10 5);"); }},
      {"text 'T' R0 (1 1);",
       [](Surface& s, const RendererState& r) { DrawTextCmd(s, r, "text 'T' R0 (1 1);"); }},
      {"circle 0.1 (0 0) (5 0);",
       [](Surface& s, const RendererState& r) { DrawCircle(s, r, "circle 0.1 (0 0) (5 0);"); }},
      {"smd 2 1 -100 (3 4);",
       [](Surface& s, const RendererState& r) { DrawSmd(s, r, "smd 2 1 -100 (3 4);"); }},
      {"change drill 0.8 1.6 (1 2);",
       [](Surface& s, const RendererState& r) { DrawPad(s, r, "drill 0.8 1.6 (1 2);"); }},
      {"Change Drill 1 2 (3 4);",
       [](Surface& s, const RendererState& r) { DrawPad(s, r, "Drill 1 2 (3 4);"); }},
      {"pin 'A' in dot short r0 both 0 (0 0);",
       [](Surface& s, const RendererState& r) {
         DrawPin(s, r.View, "'A' in dot short r0 both 0 (0 0);");
       }},
      {"change layer 5;", [](Surface&, const RendererState&) {}},
      {"grid mm;", [](Surface&, const RendererState&) {}},
      {" wire 0 (0 0) (1 1);", [](Surface&, const RendererState&) {}},
      {"wire\t0 (0 0) (1 1);", [](Surface&, const RendererState&) {}},
      {"wire", [](Surface&, const RendererState&) {}},
  };
  for (const DispatchCase& c : cases) {
    state_.Reset();
    LoadUnit(kMil);
    RecordingSurface whole;
    DrawPacLines({"Edit 'D.pac';", c.Line}, whole, state_);

    // The expected picture is rebuilt by hand from the same fresh state: the view fitted to the
    // bounds of the same lines, the grid, then the direct routine. The comparison therefore checks
    // only which routine gets which text.
    state_.Reset();  // same start state, and the view the section was fitted to
    LoadUnit(kMil);
    RBounds bounds;
    state_.View = state_.ViewDefaults;
    ComputeBounds({"Edit 'D.pac';", c.Line}, state_.View, bounds);
    FitView(bounds, state_.View);
    RecordingSurface expected;
    DrawGrid(expected, state_.View, kWhite, kSilver, 500, 500);
    c.Direct(expected, state_);
    EXPECT_EQ(whole.Calls(), expected.Calls()) << c.Line;
  }
}

TEST_F(SectionTest, StateLinesChangeStateOnly) {
  LoadUnit(kMil);
  DrawPacLines({}, surface_, state_);
  // The grid alone sets the call count; the layer and size lines must add no call, only change
  // CurLayer and TextSize.
  const std::size_t gridCalls = Drawn().size();
  surface_.ClearCalls();
  DrawPacLines({"Edit 'S.pac';", "LAYER 16;", "change SIZE 0.01;"}, surface_, state_);
  EXPECT_EQ(Drawn().size(), gridCalls);
  EXPECT_EQ(state_.CurLayer, 16);
  EXPECT_EQ(state_.TextSize, 3);  // 0.015 mils at 200 pixels a mil
}

// Lines no script should hold, which must still draw a defined picture in bounded time.
TEST_F(SectionTest, HugeAndInfiniteCoordinatesStillDrawABoundedPicture) {
  // Four hundred nines exceed any float, hence the names inf and minusInf.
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
  DrawPacLines(lines, surface_, state_);
  EXPECT_EQ(state_.View.OffsetX, 250);  // the full 32-bit span of mils, centred
  // Grid lines are capped per direction, and the shape lines add a fixed few more, so the moveto
  // count stays bounded however large the coordinates are.
  EXPECT_LE(CountCalls(Drawn(), "moveto"), 2 * kMaxGridLinesPerDirection + 40);
  // The last layer line wins, and minus four hundred nines clamps to the smallest 32-bit integer.
  EXPECT_EQ(state_.CurLayer, INT32_MIN);
  // Each trailing wire draws five calls, so the fifth and tenth calls from the end are the pen
  // colours of the wires after the two out-of-range layer lines.
  EXPECT_EQ(Drawn()[Drawn().size() - 5], "pencolor #000000");   // below layer 0: black
  EXPECT_EQ(Drawn()[Drawn().size() - 10], "pencolor #000000");  // layer 100
}

TEST_F(SectionTest, ThousandsOfLinesAreAllDrawn) {
  LoadUnit(kMil);
  LineList lines = {"Edit 'M.pac';"};
  for (int i = 0; i < 5000; ++i) lines.push_back("wire 0 (" + std::to_string(i) + " 0) (0 1);");
  DrawPacLines(lines, surface_, state_);
  // Each wire and each grid line is one moveto and one lineto, so the two counts balance. The
  // penwidth count is the grid's one plus two per wire, which shows all 5000 wires were drawn.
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
  // With a step of 1, each of the six lines is reported with its count, name line included.
  // Cancelling on the report of 3 leaves one wire drawn, ends the reports and makes DrawPacLines
  // return false. Cancelling on the first report draws no wire, though the grid's penwidth is
  // still recorded.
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
    EXPECT_EQ(DrawPacLines(lines, surface_, state_, &progress), c.Whole) << c.CancelAt;
    EXPECT_EQ(told, c.Told) << c.CancelAt;
    EXPECT_EQ(CountCalls(Drawn(), "penwidth"), 1 + 2 * c.Wires) << c.CancelAt;
    EXPECT_EQ(progress.Cancelled(), !c.Whole);
  }
  // Told every so many lines, and at the end.
  std::vector<std::size_t> told;
  // With a step of 4, the six lines are reported at 4 and, at the end, at 6.
  DrawingProgress sparse([&](std::size_t reached, std::size_t) { told.push_back(reached); }, 4);
  EXPECT_TRUE(DrawPacLines(lines, surface_, state_, &sparse));
  EXPECT_EQ(told, (std::vector<std::size_t>{4, 6}));
}

}  // namespace
}  // namespace tarvik
