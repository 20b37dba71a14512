/*
 * Updates the settings a library script carries between commands from its grid, layer and change
 * commands. ApplySetting dispatches on the command's name. The token readers return nothing for a
 * missing or wrongly typed token, so a command that does not fit its form leaves settings as they
 * were. Lengths are stored in mils, converted at the time they are set, so a later grid command
 * does not rescale values already stored.
 */
#include "core/script/part_settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/numeric.h"
#include "core/script/command_names.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// The lower-cased word at index, if the token there is a word.
std::optional<std::string> WordAt(const ScriptCommand& command, std::size_t index) {
  if (index >= command.Tokens.size() || command.Tokens[index].Kind != TokenKind::kWord) {
    return std::nullopt;
  }
  return LowerAscii(command.Tokens[index].Source);
}

// A finite number at index.
std::optional<double> NumberAt(const ScriptCommand& command, std::size_t index) {
  if (index >= command.Tokens.size() || command.Tokens[index].Kind != TokenKind::kNumber ||
      !std::isfinite(command.Tokens[index].X)) {
    return std::nullopt;
  }
  return command.Tokens[index].X;
}

// A length at index, in mils, never negative: in the unit written after it, else the one in
// force.
std::optional<double> LengthAt(const ScriptCommand& command, std::size_t index,
                               const CarriedSettings& settings) {
  const std::optional<double> value = NumberAt(command, index);
  if (!value) return std::nullopt;
  const std::uint8_t written = command.Tokens[index].UnitX;
  // A unit written with the number takes precedence over the grid unit in force. fabs drops any
  // sign. The finiteness check rejects a huge value whose product with the factor overflows to
  // infinity.
  const double mils =
      std::fabs(*value) * MilsPerUnit(written != kUnitNone ? written : settings.GridUnit);
  if (!std::isfinite(mils)) return std::nullopt;
  return mils;
}

// "bottom left", "center", "top-right", "center right"...: a lone "center" centres both ways; a
// "center" beside another word centres the other way; what is not named stays bottom or left.
std::optional<TextAlignment> AlignmentNamed(const ScriptCommand& command, std::size_t first) {
  std::optional<VerticalAlign> vertical;
  std::optional<HorizontalAlign> horizontal;
  int centres = 0;
  // Words are read until the first token that is not a word. A dashed word such as "top-right" is
  // split at each dash, and any unknown part rejects the whole alignment.
  for (std::size_t i = first; i < command.Tokens.size(); ++i) {
    const std::optional<std::string> word = WordAt(command, i);
    if (!word) break;
    std::string_view rest = *word;
    while (!rest.empty()) {
      const std::size_t dash = rest.find('-');
      const std::string_view part = rest.substr(0, dash);
      rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
      if (part == "bottom") {
        vertical = VerticalAlign::kBottom;
      } else if (part == "top") {
        vertical = VerticalAlign::kTop;
      } else if (part == "left") {
        horizontal = HorizontalAlign::kLeft;
      } else if (part == "right") {
        horizontal = HorizontalAlign::kRight;
      } else if (part == "center" || part == "centre") {
        ++centres;
      } else {
        return std::nullopt;
      }
    }
  }
  if (centres == 0 && !vertical && !horizontal) return std::nullopt;
  TextAlignment alignment;
  // For "center right", horizontal is right and one centre was seen, so vertical becomes center.
  // For "top" alone, vertical is top and horizontal stays left.
  if (centres > 0 && !vertical) vertical = VerticalAlign::kCenter;
  if (centres > 0 && !horizontal) horizontal = HorizontalAlign::kCenter;
  alignment.Vertical = vertical.value_or(VerticalAlign::kBottom);
  alignment.Horizontal = horizontal.value_or(HorizontalAlign::kLeft);
  return alignment;
}

// A layer named at index by its number, by a name a layer command gave it, or by its usual name,
// in any case.
std::optional<std::int32_t> LayerAt(const ScriptCommand& command, std::size_t index,
                                    const LayerNames* names) {
  // A number is tried before any name. Names are compared lower-cased on both sides, and the first
  // match in ascending layer-number order wins.
  if (const std::optional<double> number = NumberAt(command, index)) return RoundToInt(*number);
  const std::optional<std::string> word = WordAt(command, index);
  if (!word) return std::nullopt;
  if (names) {
    for (const auto& [number, name] : *names) {
      if (LowerAscii(name) == *word) return number;
    }
  }
  return UsualLayerNamed(*word);
}

void ApplyLayer(const ScriptCommand& command, CarriedSettings& settings, LayerNames* names) {
  const std::size_t count = command.Tokens.size();
  // With two tokens, the command selects a layer by number or name. A result below 1 is ignored.
  if (count == 2) {
    const std::optional<std::int32_t> layer = LayerAt(command, 1, names);
    if (layer && *layer >= 1) settings.Layer = *layer;
    return;
  }
  const std::optional<double> number = NumberAt(command, 1);
  // Otherwise token 1 must be a number, and at most three tokens are allowed: "layer 5 Top" names
  // layer 5 and selects it, while a fourth token rejects the command.
  if (!number || count > 3) return;
  const std::int32_t layer = RoundToInt(*number);
  if (layer < 1) return;
  if (count == 3) {
    const ScriptToken& name = command.Tokens[2];
    // A name token that is neither a word nor text rejects the whole command, so the layer is not
    // selected either. A null names still selects the layer.
    if (name.Kind != TokenKind::kWord && name.Kind != TokenKind::kText) return;
    if (names)
      (*names)[layer] = name.Kind == TokenKind::kText ? TextOf(name) : std::string(name.Source);
  }
  settings.Layer = layer;
}

void ApplyChange(const ScriptCommand& command, CarriedSettings& settings, const LayerNames* names) {
  const std::optional<std::string> property = WordAt(command, 1);
  if (!property) return;
  const std::optional<std::string> word = WordAt(command, 2);
  if (*property == "size") {
    if (const auto mils = LengthAt(command, 2, settings)) settings.TextSizeMils = *mils;
  } else if (*property == "ratio") {
    if (const auto value = NumberAt(command, 2)) settings.TextRatio = std::fabs(*value);
  } else if (*property == "font" && word) {
    if (const auto font = TextFontNamed(*word)) settings.Font = *font;
  } else if (*property == "drill") {
    if (const auto mils = LengthAt(command, 2, settings)) settings.DrillMils = *mils;
  } else if (*property == "width") {
    if (const auto mils = LengthAt(command, 2, settings)) settings.WireWidthMils = *mils;
  } else if (*property == "diameter") {
    // "auto" sets 0, which stands for automatic. A number at token 2 then overrides it.
    if (word == "auto") settings.PadDiameterMils = 0;
    if (const auto mils = LengthAt(command, 2, settings)) settings.PadDiameterMils = *mils;
  } else if (*property == "roundness") {
    if (const auto value = NumberAt(command, 2)) {
      // The magnitude is clamped to a percentage, so -150 becomes 100.
      settings.SmdRoundness = std::clamp(std::fabs(*value), 0.0, 100.0);
    }
  } else if (*property == "shape" && word) {
    if (const auto shape = PadShapeNamed(*word)) settings.Shape = *shape;
  } else if (*property == "align") {
    if (const auto alignment = AlignmentNamed(command, 2)) settings.Align = *alignment;
  } else if (*property == "length" && word) {
    if (const auto mils = PinLengthNamed(*word)) settings.PinLengthMils = *mils;
  } else if (*property == "function" && word) {
    if (const auto function = PinFunctionNamed(*word)) settings.Function = *function;
  } else if (*property == "layer") {
    // Unlike the layer command, this reads the layer at token 2 and ignores any tokens after it.
    const std::optional<std::int32_t> layer = LayerAt(command, 2, names);
    if (layer && *layer >= 1) settings.Layer = *layer;
  } else if (*property == "visible" && word) {
    if (const auto visibility = PinVisibilityNamed(*word)) settings.Visibility = *visibility;
  }
}

}  // namespace

std::uint8_t UnitNamedBy(const ScriptCommand& command) {
  // Non-word tokens are skipped, and the first word that UnitWordNamed maps to a nonzero code is
  // taken as the unit.
  for (std::size_t i = 1; i < command.Tokens.size(); ++i) {
    const std::optional<std::string> word = WordAt(command, i);
    if (!word) continue;
    if (const std::uint8_t unit = UnitWordNamed(*word)) return unit;
  }
  return kUnitNone;
}

void ApplySetting(const ScriptCommand& command, CarriedSettings& settings, LayerNames* names) {
  const std::string name = CommandNamed(command.Name);
  if (name == "grid") {
    // A grid command that names no unit leaves GridUnit unchanged.
    if (const std::uint8_t unit = UnitNamedBy(command)) settings.GridUnit = unit;
  } else if (name == "layer") {
    ApplyLayer(command, settings, names);
  } else if (name == "change") {
    ApplyChange(command, settings, names);
  }
}

}  // namespace tarvik
