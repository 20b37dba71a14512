// The complete drawing on the recording surface, with geometry worked out by hand. Unless a test
// says otherwise the part is in mils and painted at one pixel a mil with its origin at (250, 250),
// so a script point (x, y) lands on the pixel (250 + x, 250 - y).
#include "core/complete/complete_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/complete/layer_roles.h"
#include "core/script/section_index.h"
#include "core/surface/recording_surface.h"

namespace tarvik {
namespace {

using Calls = std::vector<std::string>;

CarriedSettings MilPart(int layer = 1) {
  CarriedSettings start;
  start.GridUnit = kUnitMil;
  start.Layer = layer;
  start.DrillMils = 20;
  return start;
}

CompleteView OneToOne() {
  CompleteView view;
  view.Scale = 1;
  view.OffsetX = 250;
  view.OffsetY = 250;
  return view;
}

// The calls that paint the given lines (after an edit line), without the settings of pen, fill
// and text colour.
Calls Shapes(const std::vector<std::string>& lines, const CarriedSettings& start = MilPart()) {
  LineList section{"Edit 'T.pac';"};
  for (const std::string& line : lines) section.push_back(line);
  const PartReading part = ReadCompletePart(section, start);
  RecordingSurface surface;
  PaintCompleteShapes(part.Shapes, OneToOne(), surface);
  Calls shapes;
  for (const std::string& call : surface.Calls()) {
    if (call.starts_with("pen") || call.starts_with("fill") || call.starts_with("textcolor")) {
      continue;
    }
    shapes.push_back(call);
  }
  return shapes;
}

TEST(CompleteDrawing, TurnedSmdCorners) {
  // 100 by 60 about (10, 20), turned 30 degrees: the corner (-50, -30) goes to
  // (10 - 50 cos 30 + 30 sin 30, 20 - 50 sin 30 - 30 cos 30) = (-18.30, -30.98), and so on.
  EXPECT_EQ(Shapes({"Smd 100 60 R30 '1' (10 20);"}),
            (Calls{"polygon 232 281 318 231 288 179 202 229"}));
  // A quarter turn swaps the sides.
  EXPECT_EQ(Shapes({"Smd '1' 100 50 R90 (0 0);"}),
            (Calls{"polygon 275 300 275 200 225 200 225 300"}));
}

TEST(CompleteDrawing, RoundedSmdHasArcsAtItsCorners) {
  // Roundness 100 on a 100 by 50 pad: corners of radius 25, half the short side, so the short
  // sides are half circles made of two quarter arcs each.
  EXPECT_EQ(Shapes({"Smd 100 50 -100 (0 0);"}),
            (Calls{"polygon 225 275 275 275 curve 90 300 250 curve 90 275 225 225 225 curve 90 "
                   "200 250 curve 90"}));
  // Roundness 20 on 100 by 60: corners of radius 6.
  EXPECT_EQ(Shapes({"Smd 100 60 -20 (0 0);"}),
            (Calls{"polygon 206 280 294 280 curve 90 300 274 300 226 curve 90 294 220 206 220 "
                   "curve 90 200 226 200 274 curve 90"}));
}

TEST(CompleteDrawing, PadShapesAroundTheirDrill) {
  // Drill 20 from the start settings; the hole is a white disc inside every pad.
  const std::string hole = "ellipse 240 240 260 260";
  EXPECT_EQ(Shapes({"Pad 60 Round (0 0);"}), (Calls{"ellipse 220 220 280 280", hole}));
  EXPECT_EQ(Shapes({"Pad 60 Square R45 (0 0);"}),
            (Calls{"polygon 250 292 292 250 250 208 208 250", hole}));
  // Long: twice as long as wide, round ends.
  EXPECT_EQ(Shapes({"Pad '1' 60 Long (0 0);"}),
            (Calls{"polygon 220 280 280 280 curve 180 280 220 220 220 curve 180", hole}));
  // Offset: as long, reaching out to one side of the hole; turned a quarter, upwards.
  EXPECT_EQ(Shapes({"Pad 60 Offset R90 (0 0);"}),
            (Calls{"polygon 280 250 280 190 curve 180 220 190 220 250 curve 180", hole}));
  // Octagon: flat sides facing the axes, 60 across them.
  EXPECT_EQ(
      Shapes({"Pad 60 Octagon (0 0);"}),
      (Calls{"polygon 280 238 262 220 238 220 220 238 220 262 238 280 262 280 280 262", hole}));
  // Diameter 0, auto or none: the drill and a ring of a quarter of it on either side, kept
  // between 10 and 20 mil: 20 + 2 x 10, 10 + 2 x 10, 100 + 2 x 20.
  EXPECT_EQ(Shapes({"Pad 0 Round (0 0);"}), (Calls{"ellipse 230 230 270 270", hole}));
  EXPECT_EQ(Shapes({"Pad '1' auto (0 0);"}), (Calls{"ellipse 230 230 270 270", hole}));
  EXPECT_EQ(Shapes({"Change Drill 10; Pad (0 0);"}),
            (Calls{"ellipse 235 235 265 265", "ellipse 245 245 255 255"}));
  EXPECT_EQ(Shapes({"Change Drill 100; Pad (0 0);"}),
            (Calls{"ellipse 180 180 320 320", "ellipse 200 200 300 300"}));
  // Several bare numbers, as some exports write them: the last is the diameter.
  EXPECT_EQ(Shapes({"Pad '1' Round 0 60 R0 (0 0);"}), (Calls{"ellipse 220 220 280 280", hole}));
}

TEST(CompleteDrawing, HoleTakesItsDrillFromTheLineOrTheLastChange) {
  EXPECT_EQ(Shapes({"Hole 40 (10 10);"}), (Calls{"ellipse 240 220 280 260"}));
  EXPECT_EQ(Shapes({"Change Drill 10;", "Hole (0 0);"}), (Calls{"ellipse 245 245 255 255"}));
}

TEST(CompleteDrawing, CurvedWireIsAnArc) {
  // A signed number between two points is the curve: -180 is a clockwise half circle.
  EXPECT_EQ(Shapes({"Wire 6 (12 61) -180 (-12 61);"}),
            (Calls{"moveto 262 189", "curveto 238 189 -180"}));
  EXPECT_EQ(Shapes({"Wire 'GND' 6 (0 0) (100 0) +90 (100 100) (0 100);"}),
            (Calls{"moveto 250 250", "lineto 350 250", "curveto 350 150 90", "lineto 250 150"}));
}

TEST(CompleteDrawing, FlatEndedWiresAreCutSquareAtTheirPoints) {
  // Each segment covers a band as wide as the wire, ending on its points: 5 mils each side.
  EXPECT_EQ(Shapes({"Wire 10 FLAT (0 0) (100 0) (100 50);"}),
            (Calls{"polygon 250 245 350 245 350 255 250 255",
                   "polygon 345 250 345 200 355 200 355 250"}));
  // The cap word may stand before the width.
  EXPECT_EQ(Shapes({"Wire FLAT 10 (0 0) (100 0);"}),
            (Calls{"polygon 250 245 350 245 350 255 250 255"}));
  // Curved, it covers a sector of the ring from radius 90 to 110 about (0 0).
  EXPECT_EQ(Shapes({"Wire 20 FLAT (100 0) +90 (0 100);"}),
            (Calls{"polygon 360 250 curve 90 250 140 250 160 curve -90 340 250"}));
  // Wider than the curve's diameter, the sector reaches the centre.
  EXPECT_EQ(Shapes({"Wire 40 FLAT (10 0) +180 (-10 0);"}),
            (Calls{"polygon 280 250 curve 180 220 250 250 250"}));
  // The arc command's cap word counts the same.
  EXPECT_EQ(Shapes({"Arc CCW FLAT 20 (100 0) (-100 0) (0 100);"}),
            (Calls{"polygon 360 250 curve 90 250 140 250 160 curve -90 340 250"}));
  // Round ends stay a line with round ends.
  EXPECT_EQ(Shapes({"Wire 10 ROUND (0 0) (100 0);"}), (Calls{"moveto 250 250", "lineto 350 250"}));
}

TEST(CompleteDrawing, ACurveAllButClosedIsDrawnAsTheCircleItIs) {
  // The ends lie a tenth of a mil apart, on one pixel; 359.9 degrees round, the circle through
  // them has a radius of 0.05 / sin(179.95 deg) = 57.30 mils, its centre 57.30 mils below the
  // chord's middle at (0.05, 0): on the pixel (250.05, 307.30).
  EXPECT_EQ(Shapes({"Wire 2 (0 0) +359.9 (0.1 0);"}),
            (Calls{"moveto 250 250", "arc 193 250 307 365 250 250 250 250"}));
  // Clockwise, the circle lies above.
  EXPECT_EQ(Shapes({"Wire 2 (0 0) -359.9 (0.1 0);"}),
            (Calls{"moveto 250 250", "arc 193 135 307 250 250 250 250 250"}));
  // A small curve between ends on one pixel stays within about a pixel of them: left to the
  // surface as it was.
  EXPECT_EQ(Shapes({"Wire 2 (0 0) +90 (0.1 0);"}), (Calls{"moveto 250 250", "curveto 250 250 90"}));
  // Ends on pixels of their own are a curve, however far round it goes.
  EXPECT_EQ(Shapes({"Wire 2 (0 0) +270 (10 0);"}),
            (Calls{"moveto 250 250", "curveto 260 250 270"}));
}

TEST(CompleteDrawing, AProgressCountsTheShapesAndStopsThePaintingBetweenTwo) {
  LineList section{"Edit 'T.pac';", "Wire 1 (0 0) (10 0);", "Wire 1 (0 0) (20 0);",
                   "Wire 1 (0 0) (30 0);"};
  const PartReading part = ReadCompletePart(section, MilPart(21));
  ASSERT_EQ(part.Shapes.size(), 3u);
  for (const std::size_t cancelAt : {1, 2, 3, 4}) {
    RecordingSurface surface;
    std::vector<std::size_t> told;
    DrawingProgress progress(
        [&](std::size_t reached, std::size_t total) {
          EXPECT_EQ(total, 3u);
          told.push_back(reached);
          if (reached == cancelAt) progress.Cancel();
        },
        1);
    const bool whole = cancelAt > 3;
    EXPECT_EQ(PaintCompleteShapes(part.Shapes, OneToOne(), surface, {}, &progress), whole);
    const auto lines =
        std::count_if(surface.Calls().begin(), surface.Calls().end(),
                      [](const std::string& call) { return call.starts_with("lineto"); });
    EXPECT_EQ(lines, whole ? 3 : static_cast<long>(cancelAt) - 1) << cancelAt;
    EXPECT_EQ(told.size(), std::min<std::size_t>(cancelAt, 3)) << cancelAt;
  }
}

TEST(CompleteDrawing, ArcRunsToItsEndDirection) {
  // Centre (0, 0), radius 100; the third point gives only the direction of the end.
  EXPECT_EQ(Shapes({"Arc CCW 10 (100 0) (-100 0) (0 30);"}),
            (Calls{"moveto 350 250", "curveto 250 150 90"}));
  EXPECT_EQ(Shapes({"Arc CW ROUND 10 (100 0) (-100 0) (0 30);"}),
            (Calls{"moveto 350 250", "curveto 250 150 -270"}));
  EXPECT_EQ(Shapes({"Arc 10 (100 0) (-100 0) (-100 0);"}),
            (Calls{"moveto 350 250", "curveto 150 250 -180"}));
  // An end in the start's own direction closes the circle.
  EXPECT_EQ(Shapes({"Arc CCW 10 (100 0) (-100 0) (300 0);"}), (Calls{"ellipse 150 150 350 350"}));
}

TEST(CompleteDrawing, CircleWidthZeroIsADisc) {
  LineList section{"Edit 'T.pac';", "Circle 0 (0 0) (30 40);", "Circle 4 (0 0) (30 40);"};
  const PartReading part = ReadCompletePart(section, MilPart(21));
  RecordingSurface surface;
  PaintCompleteShapes(part.Shapes, OneToOne(), surface);
  const std::string colour = ColourToHex(CompleteLayerColour(21));
  EXPECT_EQ(surface.Calls(), (Calls{"pencolor " + colour, "penwidth 1", "fillcolor " + colour,
                                    "ellipse 200 200 300 300", "pencolor " + colour, "penwidth 4",
                                    "fillclear", "ellipse 200 200 300 300"}));
}

TEST(CompleteDrawing, RectIsFilledAndTurnedAboutItsCentre) {
  EXPECT_EQ(Shapes({"Rect (0 0) (100 50);"}), (Calls{"polygon 250 250 350 250 350 200 250 200"}));
  // 100 by 50 about (50, 25), a quarter turn: 50 by 100 about the same centre.
  EXPECT_EQ(Shapes({"Rect R90 (0 0) (100 50);"}),
            (Calls{"polygon 325 275 325 175 275 175 275 275"}));
}

TEST(CompleteDrawing, PolygonClosesItsOutlineWithCurves) {
  // The repeated first point closes the outline; its curve curves the closing side.
  EXPECT_EQ(Shapes({"Polygon 'GND' 8 Solid Orphans Off (0 0) (100 0) (100 100) +90 (0 0);"}),
            (Calls{"polygon 250 250 350 250 350 150 curve 90"}));
  EXPECT_EQ(Shapes({"Polygon 0 (0 0) -45 (100 0) (0 100);"}),
            (Calls{"polygon 250 250 curve -45 350 250 250 150"}));
}

// Texts: 50 mils high, so capitals are 50 pixels and the em 70. The recording surface's metric
// gives a cell of 70 and 8 letters 350 wide; the baseline lies 0.8 cells, 56 pixels, below the
// cell's top.
struct AlignCase {
  const char* Align;
  int X;
  int Y;
};

TEST(CompleteDrawing, TextAnchorForEachAlignment) {
  const AlignCase cases[] = {
      {"bottom left", 250, 194}, {"bottom-center", 75, 194}, {"bottom right", -100, 194},
      {"center left", 250, 219}, {"center", 75, 219},        {"center right", -100, 219},
      {"top left", 250, 244},    {"top center", 75, 244},    {"top-right", -100, 244},
  };
  for (const AlignCase& c : cases) {
    EXPECT_EQ(Shapes({"Change Size 50;", std::string("Change Align ") + c.Align + ";",
                      "Text 'ABCDEFGH' (0 0);"}),
              (Calls{"font -70 Arial",
                     "textout " + std::to_string(c.X) + " " + std::to_string(c.Y) + " 0 ABCDEFGH"}))
        << c.Align;
  }
}

TEST(CompleteDrawing, TextTurnsAboutItsAnchor) {
  // A quarter turn: the cell's corner lies 56 left of the anchor (the baseline), at its height.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' R90 (0 0);"}),
            (Calls{"font -70 Arial", "textout 194 250 90 AB"}));
  // Half a turn with S (spin): upside down, the corner 56 below the anchor.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' SR180 (0 0);"}),
            (Calls{"font -70 Arial", "textout 250 306 180 AB"}));
}

TEST(CompleteDrawing, TextWithoutSpinNeverReadsUpsideDown) {
  // R180 reads the right way up over the same place: ending at the anchor, its top on it. The
  // two letters are 87 wide; the capitals' top lies 6 below the cell's top.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' R180 (0 0);"}),
            (Calls{"font -70 Arial", "textout 163 244 0 AB"}));
  // R270 reads upwards instead of downwards.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' R270 (0 0);"}),
            (Calls{"font -70 Arial", "textout 244 337 90 AB"}));
  // A readable angle is the same with spin or without.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' SR90 (0 0);"}),
            Shapes({"Change Size 50;", "Text 'AB' R90 (0 0);"}));
  // Spun, R270 reads downwards.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' SR270 (0 0);"}),
            (Calls{"font -70 Arial", "textout 306 250 270 AB"}));
}

TEST(CompleteDrawing, MirroredTextReachesLeftOfItsAnchor) {
  EXPECT_EQ(Shapes({"Change Size 50;", "Text 'AB' MR0 (0 0);"}),
            (Calls{"font -70 Arial", "textoutmirrored 250 194 0 AB"}));
  // Aligned right, a mirrored text starts at its anchor and reaches right.
  EXPECT_EQ(Shapes({"Change Size 50;", "Change Align bottom right;", "Text 'AB' MR0 (0 0);"}),
            (Calls{"font -70 Arial", "textoutmirrored 337 194 0 AB"}));
}

TEST(CompleteDrawing, TextLinesAndBarsInTheSurfacesFont) {
  // Two lines, bottom left: the last stands on the anchor, the first 1.5 sizes (75) above it.
  // "!" marks a bar 1.25 sizes above its baseline over "RST" (131 wide), 8% of the size thick,
  // and takes no room.
  EXPECT_EQ(Shapes({"Change Size 50;", "Text '!RST!\\nAB' (0 0);"}),
            (Calls{"font -70 Arial", "textout 250 119 0 RST", "moveto 250 112", "lineto 381 112",
                   "textout 250 194 0 AB"}));
  // The fixed font is the surface's fixed-pitch one.
  EXPECT_EQ(Shapes({"Change Size 50;", "Change Font Fixed;", "Text 'AB' (0 0);"}),
            (Calls{"font -70 Courier New", "textout 250 194 0 AB"}));
  // A pin's name shows its bar too, without the "!".
  const Calls pin = Shapes({"Pin '!RESET' Out None Short R0 (0 0);"});
  EXPECT_TRUE(std::ranges::any_of(pin, [](const std::string& call) {
    return call.starts_with("textout") && call.ends_with(" RESET");
  }));
}

TEST(CompleteDrawing, TextTakesItsLayersColour) {
  LineList section{"Edit 'T.pac';", "Layer 25;", "Text '>NAME' (0 0);"};
  RecordingSurface surface;
  PaintCompleteShapes(ReadCompletePart(section, MilPart()).Shapes, OneToOne(), surface);
  EXPECT_EQ(surface.Calls()[1], "textcolor " + ColourToHex(CompleteLayerColour(25)));
}

TEST(CompleteDrawing, PinWithClockAndName) {
  // Short: 100 mils from the connection point; the wedge 60 deep and 60 wide at the inner end;
  // the name 40 beyond the wedge, centred on the pin's line: 60 high, so an em of 84, a cell of
  // 84 and a baseline 67.2 below its top; the centre of the capitals 37.2 above the anchor.
  EXPECT_EQ(Shapes({"Pin 'CLK' In Clk Short R0 Both 0 (0 0);"}),
            (Calls{"ellipse 240 240 260 260", "moveto 250 250", "lineto 350 250", "moveto 350 220",
                   "lineto 410 250", "lineto 350 280", "font -84 Arial", "textout 450 213 0 CLK"}));
}

TEST(CompleteDrawing, PinPointingLeftKeepsItsNameReadable) {
  // R180 with a dot: the line stops short of the dot of 40 at the inner end; the name ends at
  // its anchor, 140 left of the connection point, its one letter 52 wide.
  EXPECT_EQ(Shapes({"Pin 'Q' Out Dot Short R180 Pin 1 (0 0);"}),
            (Calls{"ellipse 240 240 260 260", "moveto 250 250", "lineto 190 250",
                   "ellipse 150 230 190 270", "font -84 Arial", "textout 58 213 0 Q"}));
  // Hidden names: off and pad show none; the point length draws no line.
  EXPECT_EQ(Shapes({"Pin 'GND' Pwr None Point R90 Off (0 0);"}),
            (Calls{"ellipse 240 240 260 260"}));
}

TEST(CompleteDrawing, SymbolPinLengthsAreInMilsWhateverTheUnit) {
  CarriedSettings mm = MilPart(94);
  mm.GridUnit = kUnitMm;
  // Middle is 200 mils: from (0, 0) to (200, 0) whatever unit the coordinates are in.
  const Calls calls = Shapes({"Pin 'A' Pas None Middle R0 Off 0 (0 0);"}, mm);
  EXPECT_EQ(calls, (Calls{"ellipse 240 240 260 260", "moveto 250 250", "lineto 450 250"}));
}

TEST(CompleteDrawing, LinesThatDoNotFitDrawNothingAndAreCounted) {
  LineList section{"Edit 'T.pac';",
                   "Wire 1 (0 0) (10 0);",
                   "Wire 1 (0 0);",
                   "Smd 1 (0 0);",
                   "Pad 1 Round Cloud (0 0);",
                   "Text R0 (0 0);",
                   "Rect X45 (0 0) (1 1);",
                   "Circle 1 (0 0) (0 0);",
                   "Wire 1 (0 0) (1 1) 45;",
                   "Layer 21; Smd 1 1 (0 0); Smd 1 1 1 1 (0 0);",
                   "Layer 22; Hole 1 (0 0);",
                   "Change Drill 1;",
                   "Wire 1 (0 0) (1e39 0);"};
  const PartReading part = ReadCompletePart(section, MilPart());
  using enum LineCoverage;
  EXPECT_EQ(part.Lines, (std::vector<LineCoverage>{kNotDrawing, kDrawn, kLeftOut, kLeftOut,
                                                   kLeftOut, kLeftOut, kLeftOut, kLeftOut, kLeftOut,
                                                   kLeftOut, kDrawn, kNotDrawing, kLeftOut}));
  EXPECT_EQ(TallyOf(part.Lines), (DrawingLineTally{2, 11}));
  // The drawn wire, the one smd that fits and the hole.
  EXPECT_EQ(part.Shapes.size(), 3u);
}

TEST(CompleteDrawing, UnitInForceScalesEveryLength) {
  CarriedSettings start = MilPart();
  start.GridUnit = kUnitMm;
  LineList section{"Edit 'T.pac';", "Wire 0.254 (0 0) (2.54 0);", "Grid inch;",
                   "Wire 0 (0 0) (0.1 0);"};
  const PartReading part = ReadCompletePart(section, start);
  EXPECT_EQ(part.GridUnit, kUnitMm);
  ASSERT_EQ(part.Shapes.size(), 2u);
  const auto& metric = std::get<PathShape>(part.Shapes[0].Geometry);
  EXPECT_NEAR(metric.Width, 10, 1e-4);
  EXPECT_NEAR(metric.Points[1].X, 100, 1e-4);
  // A grid line within the part changes the unit of the lines after it.
  const auto& inch = std::get<PathShape>(part.Shapes[1].Geometry);
  EXPECT_NEAR(inch.Points[1].X, 100, 1e-4);
}

TEST(CompleteDrawing, LayersInUseAndHidden) {
  LineList section{"Edit 'T.pac';",
                   "Layer 21;",
                   "Wire 1 (0 0) (10 0);",
                   "Layer 101 'Assembly';",
                   "Wire 1 (0 0) (10 0);",
                   "Smd 10 10 (0 0);",
                   "Change Drill 4; Pad 10 (20 0);"};
  const PartReading part = ReadCompletePart(section, MilPart(1));
  EXPECT_EQ(LayersInUse(part), (std::vector<LayerInUse>{
                                   {kPadsLayer, "pads", CompleteLayerColour(kPadsLayer)},
                                   {21, "silkscreen top", CompleteLayerColour(21)},
                                   {kDrillsLayer, "drills", CompleteLayerColour(kDrillsLayer)},
                                   {101, "Assembly", CompleteLayerColour(101)},
                               }));
  auto count = [&part](const HiddenLayers& hidden, const std::string& call) {
    RecordingSurface surface;
    PaintCompleteShapes(part.Shapes, OneToOne(), surface, hidden);
    return std::count(surface.Calls().begin(), surface.Calls().end(), call);
  };
  const std::string wire = "lineto 260 250";
  const std::string pad = "ellipse 265 245 275 255";
  const std::string drill = "ellipse 268 248 272 252";
  EXPECT_EQ(count({}, wire), 2);
  EXPECT_EQ(count({}, pad), 1);
  EXPECT_EQ(count({}, drill), 1);
  EXPECT_EQ(count({21, kDrillsLayer}, wire), 1);
  EXPECT_EQ(count({21, kDrillsLayer}, pad), 1);
  EXPECT_EQ(count({21, kDrillsLayer}, drill), 0);
}

TEST(CompleteDrawing, PadsArePaintedOverSilkscreenWrittenBeforeThem) {
  LineList section{"Edit 'T.pac';",    "Layer 21;", "Wire 1 (0 0) (10 0);", "Layer 1;",
                   "Smd 10 10 (5 5);", "Layer 51;", "Rect (0 0) (10 10);"};
  RecordingSurface surface;
  PaintCompleteShapes(ReadCompletePart(section, MilPart()).Shapes, OneToOne(), surface);
  std::vector<std::string> colours;
  for (const std::string& call : surface.Calls()) {
    if (call.starts_with("pencolor")) colours.push_back(call.substr(9));
  }
  EXPECT_EQ(colours, (std::vector<std::string>{ColourToHex(CompleteLayerColour(51)),
                                               ColourToHex(CompleteLayerColour(1)),
                                               ColourToHex(CompleteLayerColour(21))}));
}

}  // namespace
}  // namespace tarvik
