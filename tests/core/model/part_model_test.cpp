// The part model: what each drawing line of a part gives, as written and in its unit, with the
// line it came from; and that painting the model gives the shapes the complete drawing draws.
#include "core/model/part_model.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/complete/complete_forms.h"
#include "core/complete/complete_part.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/part_painting.h"
#include "core/surface/recording_surface.h"

namespace tarvik {
namespace {

CarriedSettings MilPart(int layer = 1) {
  CarriedSettings start;
  start.GridUnit = kUnitMil;
  start.Layer = layer;
  start.DrillMils = 20;
  return start;
}

PartReading Read(const std::vector<std::string>& lines, const CarriedSettings& start) {
  LineList section{"Edit 'T.pac';"};
  for (const std::string& line : lines) section.push_back(line);
  return ReadCompletePart(section, start);
}

const char* UnitWord(std::uint8_t unit) {
  const std::string_view name = UnitName(unit);
  return name.empty() ? "?" : name.data();
}

std::string Length(const ScriptLength& length) {
  std::ostringstream out;
  out << length.Value << UnitWord(length.Unit);
  return out.str();
}

std::string At(const ModelPoint& p) {
  std::ostringstream out;
  out << "(" << p.X << " " << p.Y << ")";
  if (p.Curve != 0) out << "~" << p.Curve;
  return out.str();
}

std::string Turn(const Orientation& turn) {
  std::ostringstream out;
  out << (turn.Spin ? "S" : "") << (turn.Mirror ? "M" : "") << "R" << turn.Angle;
  return out.str();
}

std::string Points(const std::vector<ModelPoint>& points) {
  std::string text;
  for (const ModelPoint& p : points) text += At(p);
  return text;
}

const char* ShapeWord(PadShape shape) {
  switch (shape) {
    case PadShape::kSquare:
      return "square";
    case PadShape::kRound:
      return "round";
    case PadShape::kOctagon:
      return "octagon";
    case PadShape::kLong:
      return "long";
    case PadShape::kOffset:
      return "offset";
  }
  return "?";
}

// One element in a line: kind, name, position, sizes, drill, shape, turn, layer.
struct Describe {
  std::ostringstream& Out;
  void operator()(const Pad& pad) const {
    Out << "pad " << pad.Name.Shown << " " << pad.Name.Written << " " << At(pad.At) << " "
        << ShapeWord(pad.Shape) << " d" << Length(pad.Diameter)
        << (pad.AutomaticDiameter ? " auto" : "") << " drill" << Length(pad.Drill) << " "
        << Turn(pad.Turn);
    for (const std::string& flag : pad.Flags) Out << " " << flag;
  }
  void operator()(const Smd& smd) const {
    Out << "smd " << smd.Name.Shown << " " << At(smd.At) << " " << Length(smd.Dx) << "x"
        << Length(smd.Dy) << " round" << smd.Roundness << " " << Turn(smd.Turn) << " layer"
        << smd.Layer;
    for (const std::string& flag : smd.Flags) Out << " " << flag;
  }
  void operator()(const Hole& hole) const {
    Out << "hole " << At(hole.At) << " drill" << Length(hole.Drill);
  }
  void operator()(const Wire& wire) const {
    Out << "wire layer" << wire.Layer << " w" << Length(wire.Width)
        << (wire.Cap == LineCap::kFlat ? " flat" : "") << " " << Points(wire.Points);
  }
  void operator()(const Arc& arc) const {
    Out << "arc layer" << arc.Layer << " w" << Length(arc.Width) << " "
        << (arc.Counterclockwise ? "ccw" : "cw") << " "
        << (arc.Cap == LineCap::kFlat ? "flat" : "round") << " " << At(arc.Start)
        << At(arc.Opposite) << At(arc.End);
  }
  void operator()(const Circle& circle) const {
    Out << "circle layer" << circle.Layer << " w" << Length(circle.Width) << " "
        << At(circle.Centre) << At(circle.OnCircle);
  }
  void operator()(const Rect& rect) const {
    Out << "rect layer" << rect.Layer << " " << Turn(rect.Turn) << " " << At(rect.Corner1)
        << At(rect.Corner2);
  }
  void operator()(const Polygon& polygon) const {
    Out << "polygon layer" << polygon.Layer << " w" << Length(polygon.Width) << " "
        << Points(polygon.Points);
  }
  void operator()(const Text& text) const {
    Out << "text layer" << text.Layer << " " << text.Bytes << " " << At(text.At) << " size"
        << Length(text.Size) << " ratio" << text.Ratio << " font" << static_cast<int>(text.Font)
        << " " << Turn(text.Turn) << " align" << static_cast<int>(text.Align.Vertical)
        << static_cast<int>(text.Align.Horizontal);
  }
  void operator()(const Pin& pin) const {
    Out << "pin " << pin.Name.Shown << " " << At(pin.At) << " dir"
        << (pin.Direction ? static_cast<int>(*pin.Direction) : -1) << " len" << pin.LengthMils
        << (pin.Function.Dot ? " dot" : "") << (pin.Function.Clock ? " clk" : "") << " vis"
        << static_cast<int>(pin.Visibility) << " swap" << (pin.SwapLevel ? *pin.SwapLevel : -1.0f)
        << " " << Turn(pin.Turn);
  }
};

// Every element of the part, each as "line N unit: what it holds".
std::vector<std::string> Elements(const PartModel& model) {
  std::vector<std::string> described;
  for (const PartElement& element : model.Elements) {
    std::ostringstream out;
    out << "line " << element.Line << " " << UnitWord(element.Unit) << ": ";
    std::visit(Describe{out}, element.Item);
    described.push_back(out.str());
  }
  return described;
}

using Described = std::vector<std::string>;

TEST(PartModel, EachDrawingLineGivesItsElementAsWritten) {
  struct Case {
    const char* Line;
    Described Expected;
  };
  const Case cases[] = {
      {"Pad '1' 60 Square R90 (10 20);",
       {"line 1 mil: pad 1 '1' (10 20) square d60mil "
        "drill20mil R90"}},
      // No diameter and none in force: automatic; the drill is the one in force.
      {"PAD 'it''s' Octagon MR45 First NoStop (-5 7.5);",
       {"line 1 mil: pad it's 'it''s' (-5 7.5) octagon d0mil auto drill20mil MR45 first "
        "nostop"}},
      {"Smd '2' 50 -30 -40 R270 Cream (100 0);",
       {"line 1 mil: smd 2 (100 0) 50milx-30mil round40 R270 layer1 cream"}},
      {"Smd 50 30 MR0 'A' (0 0);", {"line 1 mil: smd A (0 0) 50milx30mil round0 MR0 layer1"}},
      {"Hole 40 (1 2);", {"line 1 mil: hole (1 2) drill40mil"}},
      {"Hole (1 2);", {"line 1 mil: hole (1 2) drill20mil"}},
      {"Wire 'GND' 8 (0 0) -90 (100 0) (100 50);",
       {"line 1 mil: wire layer1 w8mil (0 0)(100 0)~-90(100 50)"}},
      {"Wire (0 0) (10 0);", {"line 1 mil: wire layer1 w0mil (0 0)(10 0)"}},
      {"Arc CCW Flat 5 (0 0) (100 0) (50 50);",
       {"line 1 mil: arc layer1 w5mil ccw flat (0 0)(100 0)(50 50)"}},
      {"Arc (0 0) (100 0) (50 -50);",
       {"line 1 mil: arc layer1 w0mil cw round (0 0)(100 0)(50 -50)"}},
      {"Circle 0 (5 5) (15 5);", {"line 1 mil: circle layer1 w0mil (5 5)(15 5)"}},
      {"Rect SR30 (0 0) (40 20);", {"line 1 mil: rect layer1 SR30 (0 0)(40 20)"}},
      {"Polygon 'N' 6 Pour Solid Rank 2 (0 0) (10 0) +45 (10 10) (0 0);",
       {"line 1 mil: polygon layer1 w6mil (0 0)(10 0)(10 10)~45(0 0)"}},
      {"Text '>NAME' SMR45 (1 2);",
       {"line 1 mil: text layer1 >NAME (1 2) size50mil ratio8 font1 SMR45 align00"}},
      {"Change Ratio -12; Change Font Vector; Change Align Top Right; Text 'x' (0 0);",
       {"line 1 mil: text layer1 x (0 0) size50mil ratio12 font0 R0 align22"}},
      {"Pin 'CLK' In Clk Short R90 Pin 2 (0 100);",
       {"line 1 mil: pin CLK (0 100) dir1 len100 clk vis2 swap2 R90"}},
      {"Pin 'A' (0 0);", {"line 1 mil: pin A (0 0) dir-1 len300 vis3 swap-1 R0"}},
      // Several commands on a line, and the settings they change on the way.
      {"Layer 25; Change Size 70; Text 'V' (0 0); Change Width 4; Wire (0 0) (1 1);",
       {"line 1 mil: text layer25 V (0 0) size70mil ratio8 font1 R0 align00",
        "line 1 mil: wire layer25 w4mil (0 0)(1 1)"}},
      // What does not fit its form, or is too large to draw, gives nothing.
      {"Pad 1 2 Round Square (0 0);", {}},
      {"Smd 0 30 (0 0);", {}},
      {"Circle (0 0) (1e39 0);", {}},
      {"Wire (0 0);", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(Elements(Read({c.Line}, MilPart()).Model), c.Expected);
  }
}

// The forms of today's libraries: caps on curved wires, signed curves beside unsigned widths,
// radii, numbers with units, sizes as one word, points on lines of their own, layers by name,
// pads as exports write them and commands shortened.
TEST(PartModel, EveryFormOfTheLanguageGivesItsElements) {
  struct Case {
    std::vector<std::string> Lines;
    Described Expected;
  };
  const Case cases[] = {
      // A cap word before or after the width; a signed number between points is a curve.
      {{"Wire 6 ROUND (0 0) -90 (100 100);"}, {"line 1 mil: wire layer1 w6mil (0 0)(100 100)~-90"}},
      {{"Wire FLAT 6 (0 0) +180.000 (100 0);"},
       {"line 1 mil: wire layer1 w6mil flat (0 0)(100 0)~180"}},
      {{"Wire 'S' 6 flat (0 0) (1 0);"}, {"line 1 mil: wire layer1 w6mil flat (0 0)(1 0)"}},
      // An unsigned number between points is the width of the segments after it.
      {{"Wire 6 (0 0) (100 0) 10 (100 100) (0 100);"},
       {"line 1 mil: wire layer1 w6mil (0 0)(100 0)",
        "line 1 mil: wire layer1 w10mil (100 0)(100 100)(0 100)"}},
      {{"Wire (0 0) 8 (5 0);"}, {"line 1 mil: wire layer1 w8mil (0 0)(5 0)"}},
      // @R: the shorter arc of radius R, bending as its sign says; a chord of 100 on a radius
      // of 50 is a half circle, on a radius of 100 a sixth of a circle.
      {{"Wire 6 (0 0) @50 (100 0);"}, {"line 1 mil: wire layer1 w6mil (0 0)(100 0)~180"}},
      {{"Wire 6 (0 0) @-100 (100 0);"}, {"line 1 mil: wire layer1 w6mil (0 0)(100 0)~-60"}},
      {{"Wire 6 (0 0) @ 0.05inch (100 0);"}, {"line 1 mil: wire layer1 w6mil (0 0)(100 0)~180"}},
      {{"Wire 6 (0 0) @10 (100 0);"}, {}},
      {{"Wire 6 (0 0) +90 -90 (100 0);"}, {}},
      // Numbers with a unit, whatever the grid says.
      {{"Wire 6mil (0 0) (1mm 0);"}, {"line 1 mil: wire layer1 w6mil (0 0)(39.3701 0)"}},
      {{"Circle 0.2MM (0 0) (0.1inch 0);"}, {"line 1 mil: circle layer1 w0.2mm (0 0)(100 0)"}},
      {{"Hole 1000mic (0 0);"}, {"line 1 mil: hole (0 0) drill1000micron"}},
      {{"Change Size 1mm; Text 'T' R90 (1mm 2mm);"},
       {"line 1 mil: text layer1 T (39.3701 78.7402) size39.3701mil ratio8 font1 R90 align00"}},
      // SMD sizes as one word.
      {{"Smd '1' 40x100 R90 (0 0);"}, {"line 1 mil: smd 1 (0 0) 40milx100mil round0 R90 layer1"}},
      {{"Smd 1.2mmX0.6mm -25 'A' (0 0);"},
       {"line 1 mil: smd A (0 0) 1.2mmx0.6mm round25 R0 layer1"}},
      // Pads: the name before the shape, auto, several bare numbers of which the last counts.
      {{"Pad '1' Round 0 65 R0 (0 0);"},
       {"line 1 mil: pad 1 '1' (0 0) round d65mil drill20mil R0"}},
      {{"Pad 'A' auto Square (0 0);"},
       {"line 1 mil: pad A 'A' (0 0) square d0mil auto drill20mil R0"}},
      {{"Pad '2' Long 1.6mm (0 0);"}, {"line 1 mil: pad 2 '2' (0 0) long d1.6mm drill20mil R0"}},
      // Layers by name.
      {{"Layer tPlace; Wire (0 0) (1 1);"}, {"line 1 mil: wire layer21 w0mil (0 0)(1 1)"}},
      {{"change layer BOTTOM; Smd 10 10 (0 0);"},
       {"line 1 mil: smd  (0 0) 10milx10mil round0 R0 layer16"}},
      // Commands shortened to any start that names one command only, in any case.
      {{"Wir 6 (0 0) (1 1);"}, {"line 1 mil: wire layer1 w6mil (0 0)(1 1)"}},
      {{"CIRC 0 (0 0) (5 0);"}, {"line 1 mil: circle layer1 w0mil (0 0)(5 0)"}},
      {{"HO 20 (0 0);"}, {"line 1 mil: hole (0 0) drill20mil"}},
      {{"Sm 10 20 (0 0);"}, {"line 1 mil: smd  (0 0) 10milx20mil round0 R0 layer1"}},
      {{"Lay 25; tex 'V' (0 0);"},
       {"line 1 mil: text layer25 V (0 0) size50mil ratio8 font1 R0 align00"}},
      {{"P '1' (0 0);"}, {}},
      // Points on lines of their own, up to the ";".
      {{"Change Width 4; Wire", "(0 0)", "(10 0) -90", "(10 10);", "Hole (0 0);"},
       {"line 1 mil: wire layer1 w4mil (0 0)(10 0)(10 10)~-90",
        "line 5 mil: hole (0 0) drill20mil"}},
      {{"Polygon 'GND'", "  (0 0)", "  (10 0)", "  (10 10);"},
       {"line 1 mil: polygon layer1 w0mil (0 0)(10 0)(10 10)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines.front());
    const PartReading reading = Read(c.Lines, MilPart());
    EXPECT_EQ(Elements(reading.Model), c.Expected);
  }
}

TEST(PartModel, LinesHoldingPointsFareAsTheirCommand) {
  const PartReading drawn =
      Read({"Wire 5", "(0 0)", "(10 0);", "Layer 21;", "Polygon", "(0 0)", "(1 0) +400", "(1 1);"},
           MilPart());
  using C = LineCoverage;
  EXPECT_EQ(drawn.Lines,
            (std::vector<C>{C::kNotDrawing, C::kDrawn, C::kDrawn, C::kDrawn, C::kNotDrawing,
                            C::kLeftOut, C::kLeftOut, C::kLeftOut, C::kLeftOut}));
  // A line that ends its command, or a point after another command, takes no more lines.
  const PartReading ended = Read({"Wire 5;", "(0 0)", "Wire 5 (0 0) (1 1)", "(2 2);"}, MilPart());
  EXPECT_EQ(ended.Lines, (std::vector<C>{C::kNotDrawing, C::kLeftOut, C::kNotDrawing, C::kDrawn,
                                         C::kNotDrawing}));
}

// A wire of count points written on one line, and the points it is read as.
struct LongWire {
  std::string Line;
  std::vector<ModelPoint> Points;
};

LongWire LongWireLine(int count) {
  LongWire wire{"Wire 5", {}};
  for (int i = 0; i < count; ++i) {
    const ModelPoint p{static_cast<float>(i % 97), static_cast<float>(i / 97), 0};
    wire.Line += " (" + std::to_string(i % 97) + " " + std::to_string(i / 97) + ")";
    wire.Points.push_back(p);
  }
  return wire;
}

// The points of the wires one after another, each wire after the first starting where the one
// before it ended.
std::vector<ModelPoint> JoinedPoints(const std::vector<const Wire*>& wires) {
  std::vector<ModelPoint> points;
  for (const Wire* wire : wires) {
    EXPECT_LE(wire->Points.size(), kMostWirePoints);
    EXPECT_GE(wire->Points.size(), 2u);
    const bool meets = !points.empty() && points.back() == wire->Points.front();
    EXPECT_TRUE(points.empty() || meets);
    points.insert(points.end(), wire->Points.begin() + (meets ? 1 : 0), wire->Points.end());
  }
  return points;
}

// A line of more points than are held at once reads as written, in wires that meet; one that
// goes wrong after them all draws nothing of it.
TEST(PartModel, AWireOfManyPointsReadsAsWrittenWithoutHoldingThemAll) {
  const LongWire wire = LongWireLine(10'000);
  using C = LineCoverage;
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{wire.Line + ";"},
        std::vector<std::string>{"Wire 5", wire.Line.substr(6), "(0 0);"}}) {
    const PartReading reading = Read(lines, MilPart());
    std::vector<ModelPoint> expected = wire.Points;
    if (lines.size() > 1) expected.push_back({0, 0, 0});
    EXPECT_EQ(JoinedPoints(ElementsOf<Wire>(reading.Model)), expected);
    std::vector<C> coverage(lines.size() + 1, C::kDrawn);
    coverage[0] = C::kNotDrawing;
    EXPECT_EQ(reading.Lines, coverage);
  }
  const PartReading wrong = Read({wire.Line + " Round;"}, MilPart());
  EXPECT_TRUE(wrong.Model.Elements.empty());
  EXPECT_EQ(wrong.Lines, (std::vector<C>{C::kNotDrawing, C::kLeftOut}));
}

TEST(PartModel, NumbersKeepTheUnitOfTheirLine) {
  CarriedSettings start = MilPart(16);
  start.GridUnit = kUnitMm;
  const PartReading reading =
      Read({"Change Drill 0.8;", "Pad 1.6 (1.27 -2.54);", "Smd 1.5 0.8 -50 MR45 'A1' (0.5 0);",
            "Grid mil;", "Hole 40 (100 100);", "Pin 'X' Middle (0 0);"},
           start);
  EXPECT_EQ(reading.Model.GridUnit, kUnitMm);
  EXPECT_EQ(Elements(reading.Model),
            (Described{"line 2 mm: pad   (1.27 -2.54) round d1.6mm drill31.4961mil R0",
                       "line 3 mm: smd A1 (0.5 0) 1.5mmx0.8mm round50 MR45 layer16",
                       "line 5 mil: hole (100 100) drill40mil",
                       "line 6 mil: pin X (0 0) dir-1 len200 vis3 swap-1 R0"}));
  // A length in mm is in mils as the drawing scales it.
  const auto pads = ElementsOf<Pad>(reading.Model);
  ASSERT_EQ(pads.size(), 1u);
  EXPECT_DOUBLE_EQ(pads[0]->Diameter.Mils(), 1.6f * (1000.0 / 25.4));
  EXPECT_EQ(ElementsOf<Smd>(reading.Model).size(), 1u);
  EXPECT_TRUE(ElementsOf<Wire>(reading.Model).empty());
}

// The calls the recording surface gets for shapes.
std::vector<std::string> Painted(const std::vector<Shape>& shapes) {
  RecordingSurface surface;
  CompleteView view;
  view.Scale = 1;
  view.OffsetX = 250;
  view.OffsetY = 250;
  PaintCompleteShapes(shapes, view, surface);
  return surface.Calls();
}

std::set<int> LayersOfShapes(const std::vector<Shape>& shapes) {
  std::set<int> layers;
  for (const Shape& shape : shapes) layers.insert(shape.Layer);
  return layers;
}

TEST(PartModel, PaintsAgainWhatTheDrawingDrawsOnTheLayersItTells) {
  struct Case {
    std::vector<std::string> Lines;
    std::set<int> Layers;
  };
  const Case cases[] = {
      {{"Pad '1' 60 Long R30 (10 20);"}, {kPadsLayer, kDrillsLayer}},
      {{"Change Drill 0; Pad '1' 60 (0 0);"}, {kPadsLayer}},
      {{"Smd 50 30 MR0 (0 0);"}, {kBottomCopperLayer}},
      {{"Layer 16; Smd 50 30 MR90 (0 0);"}, {kTopCopperLayer}},
      {{"Layer 21; Smd 50 30 MR90 (0 0);"}, {kSilkscreenTopLayer}},
      {{"Hole (0 0);", "Pin 'P' Dot (0 0);"}, {kHolesLayer, kPinsLayer}},
      {{"Layer 51; Arc CW (0 0) (100 0) (0 0.5);", "Layer 94; Circle 3 (0 0) (5 0);",
        "Layer 21; Rect R10 (0 0) (4 4); Layer 29; Polygon (0 0) (5 0) (5 5);",
        "Layer 25; Text 'T' (0 0); Layer 20; Wire (0 0) +90 (5 5);"},
       {20, 21, 25, 29, 51, 94}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines.front());
    const PartReading reading = Read(c.Lines, MilPart());
    EXPECT_EQ(LayersOfShapes(reading.Shapes), c.Layers);
    EXPECT_EQ(LayersOf(reading.Model), c.Layers);
    EXPECT_EQ(Painted(PaintPart(reading.Model)), Painted(reading.Shapes));
  }
}

TEST(PartModel, LayerNamesAndTheLegendComeFromTheModel) {
  const PartReading reading =
      Read({"Layer 200 'Courtyard'; Wire (0 0) (1 1);", "Pad (0 0);"}, MilPart());
  EXPECT_EQ(reading.Model.Names, (LayerNames{{200, "Courtyard"}}));
  std::vector<std::string> legend;
  for (const LayerInUse& layer : LayersInUse(reading)) legend.push_back(layer.Name);
  EXPECT_EQ(legend, (std::vector<std::string>{"pads", "drills", "Courtyard"}));
}

}  // namespace
}  // namespace tarvik
