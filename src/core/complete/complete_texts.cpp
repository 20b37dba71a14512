// Texts and schematic pins.
#include <optional>
#include <utility>

#include "core/complete/complete_forms.h"

namespace tarvik {
namespace {

// The words of a pin may come in any order; each kind of word at most once.
bool ReadPinWords(TokenCursor& cursor, std::uint8_t gridUnit, Pin& pin) {
  bool direction = false, function = false, length = false, turn = false, visibility = false,
       swapLevel = false;
  auto once = [](bool& seen) { return !std::exchange(seen, true); };
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kNumber)) {
      if (!once(swapLevel)) return false;
      pin.SwapLevel = cursor.Take().X;
      continue;
    }
    const std::string word = cursor.Word();
    if (const auto named = PinDirectionNamed(word)) {
      if (!once(direction)) return false;
      pin.Direction = *named;
    } else if (const auto named = PinFunctionNamed(word)) {
      if (!once(function)) return false;
      pin.Function = *named;
    } else if (const auto mils = PinLengthNamed(word)) {
      if (!once(length)) return false;
      pin.LengthMils = *mils;
    } else if (const auto shown = PinVisibilityNamed(word)) {
      if (!once(visibility)) return false;
      pin.Visibility = *shown;
    } else if (const auto orientation = ReadOrientation(word)) {
      if (!once(turn)) return false;
      pin.Turn = *orientation;
    } else {
      return false;
    }
    cursor.Take();
  }
  return ReadEndPoints(cursor, gridUnit, {&pin.At});
}

}  // namespace

// Text ['text'] [orientation] ['text'] (x y), sized and aligned as the last changes say.
std::optional<Text> ReadText(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  std::optional<std::string> bytes;
  std::optional<Orientation> turn;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kText) && !bytes) {
      bytes = TextOf(cursor.Take());
    } else if (cursor.Is(TokenKind::kWord) && !turn) {
      turn = ReadOrientation(cursor.Take().Source);
      if (!turn) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  Text text;
  if (!bytes || !ReadEndPoints(cursor, settings.GridUnit, {&text.At})) return std::nullopt;
  text.Layer = settings.Layer;
  text.Bytes = std::move(*bytes);
  text.Size = InMils(settings.TextSizeMils);
  text.Ratio = settings.TextRatio;
  text.Font = settings.Font;
  text.Align = settings.Align;
  text.Turn = turn.value_or(Orientation{});
  return text;
}

// Pin 'name' [direction] [function] [length] [orientation] [visible] [swaplevel] (x y); the
// function, length and visibility not written are those in force.
std::optional<Pin> ReadPin(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  if (!cursor.Is(TokenKind::kText)) return std::nullopt;
  Pin pin;
  const ScriptToken& name = cursor.Take();
  pin.Name = {TextOf(name), std::string(name.Source)};
  pin.LengthMils = settings.PinLengthMils;
  pin.Function = settings.Function;
  pin.Visibility = settings.Visibility;
  if (!ReadPinWords(cursor, settings.GridUnit, pin)) return std::nullopt;
  return pin;
}

}  // namespace tarvik
