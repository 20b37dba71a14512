// The words of the script language, and where the classic drawing's older rules differ.
#include "core/script/script_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace tarvik {
namespace {

TEST(ScriptWords, UnitWordsAndFactors) {
  // Mils holds today's factor from a unit to mils as a double, 1000 / 25.4 for mm; ClassicMils
  // holds the classic drawing's shorter float factors, such as 39.37.
  struct Case {
    const char* Word;
    std::uint8_t Unit;
    double Mils;
    float ClassicMils;
  };
  const Case cases[] = {
      {"mm", kUnitMm, 1000.0 / 25.4, 39.37f},
      {"mil", kUnitMil, 1, 1},
      {"inch", kUnitInch, 1000, 1000},
      {"mic", kUnitMicron, 1 / 25.4, 0.03937f},
      {"micron", kUnitMicron, 1 / 25.4, 0.03937f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    // Lookup is exact on lower-case words, and both mic and micron give the micron unit.
    EXPECT_EQ(UnitWordNamed(c.Word), c.Unit);
    EXPECT_DOUBLE_EQ(MilsPerUnit(c.Unit), c.Mils);
    // Classic factors are compared exactly, so they must stay these very float values.
    EXPECT_EQ(classic::MilsPerUnit(c.Unit), c.ClassicMils);
  }
  EXPECT_EQ(UnitWordNamed("MM"), kUnitNone);  // callers lower-case first
  EXPECT_EQ(UnitWordNamed("mils"), kUnitNone);
  // No unit: today's rules read mils, the classic drawing keeps the unit it had.
  EXPECT_EQ(MilsPerUnit(kUnitNone), 1.0);
  EXPECT_EQ(classic::MilsPerUnit(kUnitNone), 0.0f);
  EXPECT_EQ(UnitName(kUnitMicron), "micron");
  // UnitName gives the long word micron, and an empty string for no unit.
  EXPECT_EQ(UnitName(kUnitNone), "");
}

TEST(ScriptWords, ClassicGridLinesFindUnitsInsideWords) {
  struct Case {
    const char* Line;
    std::uint8_t Unit;
  };
  // Case is folded, so GRID INCH reads as inch. The search looks inside words, so dimmer holds mm
  // and reads as mm. A line with no unit word gives none.
  const Case cases[] = {
      {"Grid mm 1;", kUnitMm},
      {"GRID INCH 0.1;", kUnitInch},
      {"grid micron;", kUnitMicron},
      {"grid 50 mil;", kUnitMil},
      // The first of mm, mil, mic, inch found anywhere wins, inside other words too.
      {"grid inch mil;", kUnitMil},
      {"grid mil mm;", kUnitMm},
      {"grid dimmer;", kUnitMm},
      {"grid 0.5;", kUnitNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(classic::UnitOfGridLine(c.Line), c.Unit);
  }
}

TEST(ScriptWords, PinWordsTodayAndInTheClassicDrawing) {
  struct Case {
    const char* Word;
    std::optional<double> Length;
    int ClassicLength;
  };
  // Today an unknown word gives no length, while the classic drawing gives 0 for it, the same as
  // point.
  const Case lengths[] = {
      {"point", 0, 0},    {"short", 100, 100},       {"middle", 200, 200},
      {"long", 300, 300}, {"huge", std::nullopt, 0},
  };
  for (const Case& c : lengths) {
    SCOPED_TRACE(c.Word);
    EXPECT_EQ(PinLengthNamed(c.Word), c.Length);
    EXPECT_EQ(classic::PinLengthMils(c.Word), c.ClassicLength);
  }
  // Today both flags come only from the exact word dotclk; the reversed clkdot is unknown.
  EXPECT_EQ(PinFunctionNamed("dotclk"), (PinFunction{true, true}));
  EXPECT_EQ(PinFunctionNamed("clkdot"), std::nullopt);
  // The classic drawing finds "dot" and "clk" anywhere in the word.
  EXPECT_EQ(classic::PinFunctionOf("clkdot"), (PinFunction{true, true}));
  EXPECT_EQ(classic::PinFunctionOf("none"), (PinFunction{}));
  EXPECT_EQ(PinVisibilityNamed("pad"), PinVisibility::kPad);
  EXPECT_EQ(PinVisibilityNamed("all"), std::nullopt);
  // The classic drawing shows the pin name for both and pin, and not for pad or an unknown word
  // such as all.
  EXPECT_TRUE(classic::PinNameShown("both"));
  EXPECT_TRUE(classic::PinNameShown("pin"));
  EXPECT_FALSE(classic::PinNameShown("pad"));
  EXPECT_FALSE(classic::PinNameShown("all"));
  EXPECT_EQ(PinDirectionNamed("i/o"), PinDirection::kIo);
  EXPECT_EQ(PinDirectionNamed("io"), PinDirection::kIo);
  EXPECT_EQ(PinDirectionNamed("sup"), PinDirection::kSup);
  EXPECT_EQ(PinDirectionNamed("bidi"), std::nullopt);
  // The classic drawing reads r270 as 3 quarter turns, 270 / 90; 45 makes no whole quarter, and
  // the mirrored mr90 is refused.
  EXPECT_EQ(classic::PinQuarterTurns("r270"), 3);
  EXPECT_EQ(classic::PinQuarterTurns("r45"), std::nullopt);
  EXPECT_EQ(classic::PinQuarterTurns("mr90"), std::nullopt);
}

TEST(ScriptWords, PadShapesAndFlags) {
  EXPECT_EQ(PadShapeNamed("octagon"), PadShape::kOctagon);
  EXPECT_EQ(PadShapeNamed("offset"), PadShape::kOffset);
  EXPECT_EQ(PadShapeNamed("oval"), std::nullopt);
  // The flag sets differ: first is a pad flag only, and nocream an SMD flag only.
  EXPECT_TRUE(IsPadFlag("first"));
  EXPECT_FALSE(IsSmdFlag("first"));
  EXPECT_TRUE(IsSmdFlag("nocream"));
  EXPECT_FALSE(IsPadFlag("nocream"));
}

TEST(ScriptWords, EachPadShapeIsNamedByTheWordThatReadsAsIt) {
  const std::pair<PadShape, std::string_view> cases[] = {
      {PadShape::kSquare, "square"}, {PadShape::kRound, "round"},   {PadShape::kOctagon, "octagon"},
      {PadShape::kLong, "long"},     {PadShape::kOffset, "offset"},
  };
  for (const auto& [shape, word] : cases) {
    EXPECT_EQ(PadShapeName(shape), word);
    // Each name read back gives the same shape, so naming and lookup stay inverse.
    EXPECT_EQ(PadShapeNamed(PadShapeName(shape)), shape);
  }
}

TEST(ScriptWords, TextFonts) {
  EXPECT_EQ(TextFontNamed("vector"), TextFont::kVector);
  EXPECT_EQ(TextFontNamed("proportional"), TextFont::kProportional);
  EXPECT_EQ(TextFontNamed("fixed"), TextFont::kFixed);
  EXPECT_EQ(TextFontNamed("arial"), std::nullopt);
}

TEST(ScriptWords, BlanksTodayAndInTheClassicDrawing) {
  // All six ASCII whitespace characters are blanks today, while the classic drawing counts only
  // the space; int(c) prints the code of a failing character.
  for (const char c : std::string(" \t\r\n\v\f")) {
    EXPECT_TRUE(IsScriptBlank(c)) << int(c);
    EXPECT_EQ(classic::IsBlank(c), c == ' ') << int(c);
  }
  EXPECT_FALSE(IsScriptBlank('\0'));
  EXPECT_FALSE(IsScriptBlank('x'));
}

TEST(ScriptWords, DegreesAndRadians) {
  EXPECT_EQ(DegreesToRadians(180), kPi);
  EXPECT_EQ(RadiansToDegrees(kPi), 180);
  // The 90 degree case allows a few units of rounding, while 180 and kPi must convert exactly.
  EXPECT_DOUBLE_EQ(DegreesToRadians(90), kPi / 2);
}

}  // namespace
}  // namespace tarvik
