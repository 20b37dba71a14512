// SMD pads, through-hole pads and holes.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/complete/complete_forms.h"

namespace tarvik {
namespace {

// What stands before the point of a pad line: a name, numbers, an orientation, a shape and flags.
struct PadWords {
  ElementName Name;
  std::vector<ScriptNumber> Numbers;  // as written, with the unit written after each
  Orientation Turn;
  std::optional<PadShape> Shape;
  std::vector<std::string> Flags;
  ModelPoint Centre;
};

// "dx" x "dy" written as one word, each with or without its unit: 0.4x1, 1.2mmx0.6mm.
std::optional<std::pair<ScriptNumber, ScriptNumber>> SizeWord(std::string_view word) {
  const std::size_t cross = word.find_first_of("xX");
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<ScriptNumber> dx = ReadNumberWithUnit(word.substr(0, cross));
  const std::optional<ScriptNumber> dy = ReadNumberWithUnit(word.substr(cross + 1));
  if (!dx || !dy) return std::nullopt;
  return std::pair{*dx, *dy};
}

// Reads "[texts] [numbers] [orientation] [words] (x y)" in any order, with at most one name,
// one orientation and one shape; isFlag tells the flags allowed. An SMD's sizes may stand as
// one word, dx x dy; a pad's diameter may be "auto", read as 0. False for anything else.
template <typename IsFlag>
bool ReadPadWords(TokenCursor& cursor, bool takesShape, IsFlag isFlag, std::uint8_t gridUnit,
                  PadWords& pad) {
  bool named = false;
  bool turned = false;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kText)) {
      if (named) return false;
      named = true;
      const ScriptToken& name = cursor.Take();
      pad.Name = {TextOf(name), std::string(name.Source)};
      continue;
    }
    if (cursor.Is(TokenKind::kNumber)) {
      const ScriptToken& number = cursor.Take();
      pad.Numbers.push_back({number.X, number.UnitX});
      continue;
    }
    const std::string word = cursor.Word();
    std::optional<std::pair<ScriptNumber, ScriptNumber>> size;
    if (!takesShape) size = SizeWord(word);
    if (size) {
      pad.Numbers.push_back(size->first);
      pad.Numbers.push_back(size->second);
    } else if (takesShape && word == "auto") {
      pad.Numbers.push_back({0, kUnitNone});
    } else if (const std::optional<Orientation> turn = ReadOrientation(word); turn && !turned) {
      pad.Turn = *turn;
      turned = true;
    } else if (const std::optional<PadShape> shape = PadShapeNamed(word);
               takesShape && shape && !pad.Shape) {
      pad.Shape = shape;
    } else if (isFlag(word)) {
      pad.Flags.push_back(word);
    } else {
      return false;
    }
    cursor.Take();
  }
  return ReadEndPoints(cursor, gridUnit, {&pad.Centre});
}

// A pad or an SMD with what both take from the words of their line: the name, the centre, the
// orientation and the flags.
template <typename Element>
Element PlacedFrom(PadWords& words) {
  Element element;
  element.Name = std::move(words.Name);
  element.At = words.Centre;
  element.Turn = words.Turn;
  element.Flags = std::move(words.Flags);
  return element;
}

}  // namespace

// Smd ['name'] dx dy [-roundness] [orientation] [flags] ['name'] (x y)
std::optional<Smd> ReadSmd(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  PadWords words;
  if (!ReadPadWords(cursor, false, IsSmdFlag, settings.GridUnit, words)) return std::nullopt;
  if (words.Numbers.size() < 2 || words.Numbers.size() > 3) return std::nullopt;
  Smd smd = PlacedFrom<Smd>(words);
  smd.Dx = LengthIn(words.Numbers[0], settings.GridUnit);
  smd.Dy = LengthIn(words.Numbers[1], settings.GridUnit);
  smd.Roundness =
      words.Numbers.size() == 3
          ? std::clamp(std::fabs(static_cast<double>(words.Numbers[2].Value)), 0.0, 100.0)
          : settings.SmdRoundness;
  smd.Layer = settings.Layer;
  return smd;
}

// Pad ['name'] [diameter|auto] [shape] [orientation] [flags] ['name'] (x y), drilled by the
// last drill change. Of several diameters (some exports write "0 65") the last counts.
std::optional<Pad> ReadPad(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  PadWords words;
  if (!ReadPadWords(cursor, true, IsPadFlag, settings.GridUnit, words)) return std::nullopt;
  Pad pad = PlacedFrom<Pad>(words);
  pad.Shape = words.Shape.value_or(settings.Shape);
  pad.Diameter = words.Numbers.empty() ? InMils(settings.PadDiameterMils)
                                       : LengthIn(words.Numbers.back(), settings.GridUnit);
  pad.AutomaticDiameter = pad.Diameter.Mils() == 0;
  pad.Drill = InMils(settings.DrillMils);
  return pad;
}

// Hole [drill] (x y): an unplated hole, drilled as the line says or by the last drill change.
std::optional<Hole> ReadHole(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Hole hole;
  hole.Drill = InMils(settings.DrillMils);
  if (cursor.Is(TokenKind::kNumber)) hole.Drill = LengthOf(cursor.Take(), settings.GridUnit);
  if (!ReadEndPoints(cursor, settings.GridUnit, {&hole.At})) return std::nullopt;
  return hole;
}

}  // namespace tarvik
