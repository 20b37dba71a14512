// The settings a library script carries from one command to the next (unit, layer, drill, text
// size and alignment, pad and pin defaults), and the commands that change them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/script/script_tokens.h"
#include "core/script/script_words.h"

namespace tarvik {

enum class VerticalAlign : std::uint8_t { kBottom, kCenter, kTop };
enum class HorizontalAlign : std::uint8_t { kLeft, kCenter, kRight };

struct TextAlignment {
  VerticalAlign Vertical = VerticalAlign::kBottom;
  HorizontalAlign Horizontal = HorizontalAlign::kLeft;
  friend bool operator==(const TextAlignment&, const TextAlignment&) = default;
};

// Lengths are in mils, whatever unit was in force when they were set.
struct CarriedSettings {
  std::uint8_t GridUnit = 0;   // a unit code (see script_words.h); the unit numbers are read in
  int Layer = 0;               // 0 until a layer command selects one
  double WireWidthMils = 0;    // for wires that name no width
  double DrillMils = 31.5;     // 0.8 mm
  double PadDiameterMils = 0;  // for pads that name no diameter; 0 is automatic
  PadShape Shape = PadShape::kRound;
  double SmdRoundness = 0;  // percent
  double TextSizeMils = 50;
  double TextRatio = 8;  // stroke width in percent of the size
  TextFont Font = TextFont::kProportional;
  TextAlignment Align;
  double PinLengthMils = 300;
  PinFunction Function;
  PinVisibility Visibility = PinVisibility::kBoth;
  friend bool operator==(const CarriedSettings&, const CarriedSettings&) = default;
};

// The unit a grid command names (mm, mil, inch, mic or micron, in any case); 0 when it names none.
std::uint8_t UnitNamedBy(const ScriptCommand& command);

// Names given to layers by layer commands, by number.
using LayerNames = std::map<int, std::string>;

// Applies a grid, layer or change command to settings; any other command, or one that does not
// fit its form, changes nothing. A layer command with a name records it in names, when given.
void ApplySetting(const ScriptCommand& command, CarriedSettings& settings,
                  LayerNames* names = nullptr);

}  // namespace tarvik
