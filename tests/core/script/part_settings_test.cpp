// Settings carried from command to command: alignment words, layers, units.
#include "core/script/part_settings.h"

#include <gtest/gtest.h>

#include "core/script/section_index.h"

namespace tarvik {
namespace {

// Runs every command on the line in order against a copy of the given settings, so each command
// sees the ones before it and callers can start from any earlier state.
CarriedSettings Applied(std::string_view line, CarriedSettings settings = {},
                        LayerNames* names = nullptr) {
  for (const ScriptCommand& command : ReadCommands(line)) ApplySetting(command, settings, names);
  return settings;
}

TEST(ApplySetting, AlignmentWords) {
  using V = VerticalAlign;
  using H = HorizontalAlign;
  struct Case {
    const char* Line;
    V Vertical;
    H Horizontal;
  };
  // From default settings, a lone "right" gives bottom right and a lone "top" gives top left. A
  // hyphen or a blank may join the two words, in any case.
  const Case cases[] = {
      {"Change Align bottom left;", V::kBottom, H::kLeft},
      {"Change Align center;", V::kCenter, H::kCenter},
      {"CHANGE ALIGN TOP RIGHT;", V::kTop, H::kRight},
      {"Change Align top-center;", V::kTop, H::kCenter},
      {"Change Align center-left;", V::kCenter, H::kLeft},
      {"Change Align center right;", V::kCenter, H::kRight},
      {"Change Align bottom center;", V::kBottom, H::kCenter},
      {"Change Align right;", V::kBottom, H::kRight},
      {"Change Align top;", V::kTop, H::kLeft},
  };
  for (const Case& c : cases) {
    const CarriedSettings settings = Applied(c.Line);
    EXPECT_EQ(settings.Align, (TextAlignment{c.Vertical, c.Horizontal})) << c.Line;
  }
  // Words that are no alignment leave it as it was.
  CarriedSettings before;
  // This is a value other than the default, so a command that leaves it alone can be told apart.
  before.Align = {V::kTop, H::kRight};
  EXPECT_EQ(Applied("Change Align sideways;", before).Align, before.Align);
  EXPECT_EQ(Applied("Change Align;", before).Align, before.Align);
}

TEST(ApplySetting, LayerNumbersAndNames) {
  LayerNames names;
  EXPECT_EQ(Applied("Layer 21;").Layer, 21);
  // A fractional layer is rounded: 21.5 becomes 22.
  EXPECT_EQ(Applied("layer 21.5;").Layer, 22);
  EXPECT_EQ(Applied("Layer 101 Assembly;", {}, &names).Layer, 101);
  EXPECT_EQ(Applied("Layer 102 'Glue dots';", {}, &names).Layer, 102);
  // A name after the number is stored for that layer, a quoted one without its quotes.
  EXPECT_EQ(names, (LayerNames{{101, "Assembly"}, {102, "Glue dots"}}));
  CarriedSettings before;
  before.Layer = 5;
  // Zero, a negative, a word, several numbers or no number at all leave layer 5 in place.
  for (const char* line : {"Layer 0;", "Layer -3;", "Layer nowhere;", "Layer 1 2 3;", "Layer;",
                           "Change Layer nowhere;", "Change Layer 0;"}) {
    EXPECT_EQ(Applied(line, before).Layer, 5) << line;
  }
}

TEST(ApplySetting, LayersByNameInAnyCaseAndShortenedCommands) {
  LayerNames names{{200, "Courtyard"}};
  // Built-in names and the caller's names match in any case, as do shortened command words such as
  // "Lay" and "cha". "route7" names layer 7.
  const std::pair<const char*, int> cases[] = {
      {"Layer tPlace;", 21},     {"layer TOP;", 1},        {"Layer bottom;", 16},
      {"Layer tDocu;", 51},      {"Layer Symbols;", 94},   {"Layer route7;", 7},
      {"change layer top;", 1},  {"Change Layer 27;", 27}, {"CHANGE LAYER bNames;", 26},
      {"Layer courtyard;", 200}, {"Lay 25;", 25},          {"cha layer tstop;", 29},
  };
  for (const auto& [line, layer] : cases) {
    EXPECT_EQ(Applied(line, {}, &names).Layer, layer) << line;
  }
}

TEST(ApplySetting, LengthsWithTheirOwnUnit) {
  CarriedSettings mm;
  mm.GridUnit = kUnitMm;
  // A unit after the number overrides the grid unit: 0.5 mm is 0.5 × 1000 / 25.4 = 19.685 mil, and
  // 1000 mic is 1 mm, or 39.370 mil.
  EXPECT_NEAR(Applied("Change Size 32mil;", mm).TextSizeMils, 32, 1e-4);
  EXPECT_NEAR(Applied("Change Width 0.5MM;").WireWidthMils, 19.685, 1e-3);
  EXPECT_NEAR(Applied("Change Drill 0.04inch;", mm).DrillMils, 40, 1e-3);
  EXPECT_NEAR(Applied("Change Diameter 1000mic;", mm).PadDiameterMils, 39.370, 1e-3);
}

TEST(ApplySetting, LengthsInTheUnitInForce) {
  // Bare numbers take the grid unit: 0.8 mm is 31.496 mil and 1.27 mm is 50 mil.
  CarriedSettings settings = Applied("Grid mm; Change Drill 0.8; Change Size 1.27;");
  EXPECT_EQ(settings.GridUnit, kUnitMm);
  EXPECT_NEAR(settings.DrillMils, 31.496, 1e-3);
  EXPECT_NEAR(settings.TextSizeMils, 50, 1e-4);
  settings = Applied("Grid inch; Change Width 0.01; Change Diameter 0.06;", settings);
  EXPECT_NEAR(settings.WireWidthMils, 10, 1e-4);
  EXPECT_NEAR(settings.PadDiameterMils, 60, 1e-4);
  // Lengths are kept in mils, so switching to inch leaves the earlier drill as it was.
  EXPECT_NEAR(settings.DrillMils, 31.496, 1e-3);
  settings = Applied("Change Diameter auto; Change Shape LONG; Change Visible off;", settings);
  EXPECT_EQ(settings.PadDiameterMils, 0);
  EXPECT_EQ(settings.Shape, PadShape::kLong);
  EXPECT_EQ(settings.Visibility, PinVisibility::kOff);
  settings = Applied("Change Function dotclk; Change Length middle; Change Size x;", settings);
  EXPECT_EQ(settings.Function, (PinFunction{true, true}));
  // "dotclk" sets both function flags and "middle" gives a 200 mil pin. "Size x" is no number, so
  // the size stays 50.
  EXPECT_EQ(settings.PinLengthMils, 200);
  EXPECT_NEAR(settings.TextSizeMils, 50, 1e-4);
}

TEST(ApplySetting, TextRatioAndFont) {
  CarriedSettings settings = Applied("Change Ratio 12; Change Font Vector;");
  EXPECT_EQ(settings.TextRatio, 12);
  EXPECT_EQ(settings.Font, TextFont::kVector);
  settings = Applied("Change Ratio x; Change Font Arial; Change Ratio -15;", settings);
  // A negative ratio is taken without its sign, while "x" and "Arial" leave the earlier values.
  EXPECT_EQ(settings.TextRatio, 15);
  EXPECT_EQ(settings.Font, TextFont::kVector);
}

TEST(UnitNamedBy, WordsInAnyCaseAnywhereOnTheLine) {
  struct Case {
    const char* Line;
    std::uint8_t Unit;
  };
  const Case cases[] = {{"Grid mm;", kUnitMm},          {"GRID MIL 50;", kUnitMil},
                        {"grid inch 0.05;", kUnitInch}, {"Grid 1 mic on;", kUnitMicron},
                        {"Grid micron;", kUnitMicron},  {"Grid 0.5;", kUnitNone},
                        {"Grid default;", kUnitNone},   {"Grid mm2;", kUnitNone}};
  // The unit word may stand anywhere on the line, but a bare number, "default" or "mm2" names no
  // unit.
  for (const Case& c : cases) EXPECT_EQ(UnitNamedBy(ReadCommands(c.Line)[0]), c.Unit) << c.Line;
  EXPECT_DOUBLE_EQ(MilsPerUnit(kUnitMm), 1000 / 25.4);
  EXPECT_DOUBLE_EQ(MilsPerUnit(kUnitMicron), 1 / 25.4);
  // No unit converts as the fallback unit does.
  EXPECT_DOUBLE_EQ(MilsPerUnit(kUnitNone), MilsPerUnit(kFallbackUnit));
}

}  // namespace
}  // namespace tarvik
