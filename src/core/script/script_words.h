// The words and numbers of the script language that more than one reader knows: units, pin
// words, pad shapes and flags, orientation words, the usual layers, blanks and angles.
//
// Two drawings read scripts. The classic one keeps the older, narrow rules the viewer always
// had; they live in the namespace `classic` beside the rules of today's scripts wherever the two
// differ, so that neither is mistaken for an accident of the other.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvik {

// ---- Units ----

enum GridUnitCode : std::uint8_t {
  kUnitNone = 0,
  kUnitMm = 1,
  kUnitInch = 2,
  kUnitMil = 3,
  kUnitMicron = 4,
};

// The unit numbers are read in when a script names none at all.
inline constexpr std::uint8_t kFallbackUnit = kUnitMil;

// Mils per unit for a unit code; the fallback unit's for none.
double MilsPerUnit(std::uint8_t unitCode);

// The unit a lower-cased word names: mm, mil, inch, mic or micron; kUnitNone for any other.
std::uint8_t UnitWordNamed(std::string_view lowerWord);

// The unit's name as shown to the user: "mm", "inch", "mil", "micron"; empty for none.
std::string_view UnitName(std::uint8_t unitCode);

// ---- Pin words ----

enum class PinVisibility : std::uint8_t { kOff, kPad, kPin, kBoth };

struct PinFunction {
  bool Dot = false;    // inverted: a circle at the symbol's end of the pin
  bool Clock = false;  // a wedge inside the symbol
  friend bool operator==(const PinFunction&, const PinFunction&) = default;
};

enum class PinDirection : std::uint8_t { kNc, kIn, kOut, kIo, kOc, kHiz, kPas, kPwr, kSup };

// The pin words of a length (in mils), a function, a visibility and a direction, lower-cased;
// nothing for any other word.
std::optional<double> PinLengthNamed(std::string_view word);
std::optional<PinFunction> PinFunctionNamed(std::string_view word);
std::optional<PinVisibility> PinVisibilityNamed(std::string_view word);
std::optional<PinDirection> PinDirectionNamed(std::string_view word);

// ---- Pads ----

enum class PadShape : std::uint8_t { kSquare, kRound, kOctagon, kLong, kOffset };

// A pad shape word, lower-cased; nothing for any other word.
std::optional<PadShape> PadShapeNamed(std::string_view word);
// The word that names a pad shape, lower-cased.
std::string_view PadShapeName(PadShape shape);

// The flags a pad or an SMD line may carry, lower-cased.
bool IsPadFlag(std::string_view word);
bool IsSmdFlag(std::string_view word);

// ---- Texts ----

enum class TextFont : std::uint8_t { kVector, kProportional, kFixed };

// A font word, lower-cased: vector, proportional or fixed; nothing for any other word.
std::optional<TextFont> TextFontNamed(std::string_view word);

// ---- Orientation words ----
// Today's orientation words (R90, MR180, SMR45.5) are read by ReadOrientation in
// core/orientation.h.

// ---- Layers ----

inline constexpr int kTopCopperLayer = 1;
inline constexpr int kBottomCopperLayer = 16;
inline constexpr int kPadsLayer = 17;
inline constexpr int kSilkscreenTopLayer = 21;
inline constexpr int kDrillsLayer = 44;
inline constexpr int kHolesLayer = 45;
inline constexpr int kPinsLayer = 93;
inline constexpr int kSymbolOutlineLayer = 94;

// The number of a usual layer by its name, lower-cased: top, route2...route15, bottom, pads,
// tplace, bplace, tnames, tdocu, symbols...; nothing for any other word.
std::optional<int> UsualLayerNamed(std::string_view lowerWord);

// ---- Blanks ----

// Blanks between the tokens of a line: space, tab, carriage return, line feed, vertical tab and
// form feed.
constexpr bool IsScriptBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// ---- Angles ----

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadiansPerDegree = kPi / 180;
inline constexpr double kDegreesPerRadian = 180 / kPi;

constexpr double DegreesToRadians(double degrees) {
  return degrees * kRadiansPerDegree;
}
constexpr double RadiansToDegrees(double radians) {
  return radians * kDegreesPerRadian;
}

// ---- The classic drawing's older rules ----
namespace classic {

// Only a space parts words; a tab or any other blank is part of a word.
constexpr bool IsBlank(char c) {
  return c == ' ';
}

// Mils per unit as the classic drawing has always scaled them: millimetres and microns by
// rounded factors; 0 for a code that names no unit.
float MilsPerUnit(std::uint8_t unitCode);

// The unit of a grid line: the first of "mm", "mil", "mic" and "inch" found anywhere in the
// line, in any case, even inside another word; kUnitNone when none is.
std::uint8_t UnitOfGridLine(std::string_view line);

// Pin lengths in mils: short, middle and long; point and any word unknown are 0.
int PinLengthMils(std::string_view lowerWord);

// A pin's name is shown for "pin" and "both"; "off", "pad" and any word unknown hide it.
bool PinNameShown(std::string_view lowerWord);

// The function word marks a dot or a clock wherever "dot" or "clk" stands in it.
PinFunction PinFunctionOf(std::string_view lowerWord);

// Quarter turns of a pin: r0, r90, r180 and r270, lower-cased, as 0 to 3; nothing for any other
// word, mirrored and spun ones included.
std::optional<int> PinQuarterTurns(std::string_view lowerWord);

}  // namespace classic

}  // namespace tarvik
