// The settings a library script carries from one command to the next (unit, layer, drill, text
// size and alignment, pad and pin defaults), and the commands that change them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/script_tokens.h"

namespace tarvik {

enum class VerticalAlign : std::uint8_t { kBottom, kCenter, kTop };
enum class HorizontalAlign : std::uint8_t { kLeft, kCenter, kRight };

struct TextAlignment {
  VerticalAlign Vertical = VerticalAlign::kBottom;
  HorizontalAlign Horizontal = HorizontalAlign::kLeft;
  friend bool operator==(const TextAlignment&, const TextAlignment&) = default;
};

enum class PadShape : std::uint8_t { kSquare, kRound, kOctagon, kLong, kOffset };

enum class PinVisibility : std::uint8_t { kOff, kPad, kPin, kBoth };

struct PinFunction {
  bool Dot = false;    // inverted: a circle at the symbol's end of the pin
  bool Clock = false;  // a wedge inside the symbol
  friend bool operator==(const PinFunction&, const PinFunction&) = default;
};

// Lengths are in mils, whatever unit was in force when they were set.
struct CarriedSettings {
  std::uint8_t GridUnit = 0;   // a unit code (see section_index.h); the unit numbers are read in
  int Layer = 0;               // 0 until a layer command selects one
  double WireWidthMils = 0;    // for wires that name no width
  double DrillMils = 31.5;     // 0.8 mm
  double PadDiameterMils = 0;  // for pads that name no diameter; 0 is automatic
  PadShape Shape = PadShape::kRound;
  double SmdRoundness = 0;  // percent
  double TextSizeMils = 50;
  TextAlignment Align;
  double PinLengthMils = 300;
  PinFunction Function;
  PinVisibility Visibility = PinVisibility::kBoth;
  friend bool operator==(const CarriedSettings&, const CarriedSettings&) = default;
};

// The unit numbers are read in when a script names none at all.
inline constexpr std::uint8_t kFallbackUnit = 3;  // mil

// Mils per unit for a unit code; the fallback unit's for none.
double MilsPerUnit(std::uint8_t unitCode);

// The unit a grid command names (mm, mil, inch, mic or micron, in any case); 0 when it names none.
std::uint8_t UnitNamedBy(const ScriptCommand& command);

// Names given to layers by layer commands, by number.
using LayerNames = std::map<int, std::string>;

// Applies a grid, layer or change command to settings; any other command, or one that does not
// fit its form, changes nothing. A layer command with a name records it in names, when given.
void ApplySetting(const ScriptCommand& command, CarriedSettings& settings,
                  LayerNames* names = nullptr);

// The pin words of a length, a function and a visibility; nothing for any other word.
std::optional<double> PinLengthNamed(const std::string& word);
std::optional<PinFunction> PinFunctionNamed(const std::string& word);
std::optional<PinVisibility> PinVisibilityNamed(const std::string& word);

}  // namespace tarvik
