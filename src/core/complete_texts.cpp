// Texts and schematic pins.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/complete_forms.h"
#include "core/layer_roles.h"
#include "core/part_settings.h"

namespace tarvik {
namespace {

// A pin's parts, in mils.
constexpr double kPinLineWidth = 6;
constexpr double kDotRadius = 20;
constexpr double kClockDepth = 60;
constexpr double kClockHalfWidth = 30;
constexpr double kConnectionRadius = 10;
constexpr double kPinNameSize = 60;
constexpr double kPinNameGap = 40;

// Direction words are accepted and dropped; they change no shape.
bool IsPinDirection(const std::string& word) {
  return word == "nc" || word == "in" || word == "out" || word == "i/o" || word == "io" ||
         word == "oc" || word == "hiz" || word == "pas" || word == "pwr" || word == "sup";
}

// A pin's values, starting from the carried settings and overridden by the words read.
struct PinLine {
  std::string Name;
  double LengthMils = 0;
  PinFunction Function;
  PinVisibility Visibility = PinVisibility::kBoth;
  Orientation Turn;
  ShapePoint At;
};

// The words of a pin may come in any order; each kind of word at most once.
bool ReadPinWords(TokenCursor& cursor, const CarriedSettings& settings, PinLine& pin) {
  bool direction = false, function = false, length = false, turn = false, visibility = false,
       swapLevel = false;
  // Returns true the first time a flag is seen and sets it, so a second word of the same kind
  // fails the pin.
  auto once = [](bool& seen) { return !std::exchange(seen, true); };
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kNumber)) {
      // The swap level is read and ignored, but is still allowed only once.
      if (!once(swapLevel)) return false;
      cursor.Take();
      continue;
    }
    const std::string word = cursor.Word();
    if (IsPinDirection(word)) {
      if (!once(direction)) return false;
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
      // An unknown word fails the pin.
      return false;
    }
    cursor.Take();
  }
  if (!cursor.Is(TokenKind::kPoint)) return false;
  const ScriptToken& point = cursor.Take();
  pin.At = {ToMils(point.X, settings), ToMils(point.Y, settings), 0};
  // Nothing may follow the point.
  return cursor.AtEnd();
}

// An open path at the pin's line width.
PathShape Line(std::initializer_list<ShapePoint> points) {
  PathShape path;
  path.Points = points;
  path.Width = kPinLineWidth;
  return path;
}

}  // namespace

// Text ['text'] [orientation] ['text'] (x y), sized and aligned as the last changes say.
bool ReadText(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  std::optional<std::string> text;
  std::optional<Orientation> turn;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    // The first text is the content and the first word must be an orientation; a second text or a
    // second word fails.
    if (cursor.Is(TokenKind::kText) && !text) {
      text = cursor.Take().Text;
    } else if (cursor.Is(TokenKind::kWord) && !turn) {
      turn = ReadOrientation(cursor.Take().Source);
      if (!turn) return false;
    } else {
      return false;
    }
  }
  // The text string is required, and only the point may follow it.
  if (!text || !cursor.Is(TokenKind::kPoint)) return false;
  const ScriptToken& point = cursor.Take();
  if (!cursor.AtEnd()) return false;
  const Orientation orientation = turn.value_or(Orientation{});
  return AddShape(
      shapes, settings.Layer,
      TextShape{*text, ToMils(point.X, settings), ToMils(point.Y, settings), settings.TextSizeMils,
                orientation.Angle, orientation.Mirror, orientation.Spin, settings.Align});
}

// Pin 'name' [direction] [function] [length] [orientation] [visible] [swaplevel] (x y): a line
// from the connection point into the symbol, an inverting dot and a clock wedge at its inner
// end, and the name beyond that end.
bool ReadPin(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  // The name must come first, right after the command name.
  if (!cursor.Is(TokenKind::kText)) return false;
  PinLine pin;
  pin.Name = cursor.Take().Text;
  pin.LengthMils = settings.PinLengthMils;
  pin.Function = settings.Function;
  pin.Visibility = settings.Visibility;
  if (!ReadPinWords(cursor, settings, pin)) return false;

  // Mirroring reverses the pin's direction: angle 0 becomes 180, while angle 90 stays 90. The
  // turned angle is then used with no further mirroring.
  const double angle = pin.Turn.Mirror ? 180 - pin.Turn.Angle : pin.Turn.Angle;
  const ShapePoint& p = pin.At;
  // Maps a distance along the pin from the connection point, and a distance across it, to the
  // plane.
  auto along = [&](double forward, double across) {
    return Placed(p.X, p.Y, forward, across, angle, false);
  };
  const double length = pin.LengthMils;
  std::vector<Shape> made;
  bool fits =
      AddShape(made, kPinsLayer, CircleShape{p.X, p.Y, kConnectionRadius, 0, CircleFill::kNone});
  // With a dot, the stem stops at the dot's near edge: length 100 gives a stem of 60 and a dot
  // centred at 80 that reaches 100. A pin shorter than the dot's diameter draws no stem.
  const double stemEnd = pin.Function.Dot ? std::max(0.0, length - 2 * kDotRadius) : length;
  if (stemEnd > 0) fits = fits && AddShape(made, kPinsLayer, Line({p, along(stemEnd, 0)}));
  if (pin.Function.Dot) {
    const ShapePoint centre = along(length - kDotRadius, 0);
    fits = fits &&
           AddShape(made, kPinsLayer,
                    CircleShape{centre.X, centre.Y, kDotRadius, kPinLineWidth, CircleFill::kNone});
  }
  if (pin.Function.Clock) {
    // The wedge's tips sit 30 either side of the inner end, and its point lies 60 further from the
    // connection point.
    fits = fits && AddShape(made, kPinsLayer,
                            Line({along(length, kClockHalfWidth), along(length + kClockDepth, 0),
                                  along(length, -kClockHalfWidth)}));
  }
  const bool nameShown =
      pin.Visibility == PinVisibility::kPin || pin.Visibility == PinVisibility::kBoth;
  if (nameShown && !pin.Name.empty()) {
    // The name starts 40 past the inner end, or 100 past it when a clock wedge sits there, so
    // length 100 with a clock anchors it at 200.
    const double gap = pin.Function.Clock ? kClockDepth + kPinNameGap : kPinNameGap;
    const ShapePoint anchor = along(length + gap, 0);
    // The name follows the pin's angle with spin set, centred vertically and starting at the
    // anchor.
    TextShape name{pin.Name, anchor.X,
                   anchor.Y, kPinNameSize,
                   angle,    false,
                   true,     TextAlignment{VerticalAlign::kCenter, HorizontalAlign::kLeft}};
    fits = fits && AddShape(made, kPinsLayer, std::move(name));
  }
  // Shapes collect in made, so a pin with any infinite part adds nothing; fits short-circuits, so
  // no shape is built after the first failure.
  if (!fits) return false;
  shapes.insert(shapes.end(), made.begin(), made.end());
  return true;
}

}  // namespace tarvik
