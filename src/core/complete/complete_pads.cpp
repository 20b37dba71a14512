// SMD pads, through-hole pads and holes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/complete/complete_forms.h"

namespace tarvik {
namespace {

// What stands before the point of a pad line: a name, numbers, an orientation, a shape and flags.
struct PadWords {
  ElementName Name;
  std::vector<float> Numbers;  // as written, in script units
  Orientation Turn;
  std::optional<PadShape> Shape;
  std::vector<std::string> Flags;
  ModelPoint Centre;
};

// Reads "[texts] [numbers] [orientation] [words] (x y)" in any order, with at most one name,
// one orientation and one shape; isFlag tells the flags allowed. False for anything else.
template <typename IsFlag>
bool ReadPadWords(TokenCursor& cursor, bool takesShape, IsFlag isFlag, PadWords& pad) {
  bool named = false;
  bool turned = false;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kText)) {
      if (named) return false;
      named = true;
      const ScriptToken& name = cursor.Take();
      pad.Name = {name.Text, std::string(name.Source)};
      continue;
    }
    if (cursor.Is(TokenKind::kNumber)) {
      pad.Numbers.push_back(cursor.Take().X);
      continue;
    }
    const std::string word = cursor.Word();
    if (const std::optional<Orientation> turn = ReadOrientation(word); turn && !turned) {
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
  if (!cursor.Is(TokenKind::kPoint)) return false;
  pad.Centre = PointOf(cursor.Take());
  return cursor.AtEnd();
}

}  // namespace

// Smd ['name'] dx dy [-roundness] [orientation] [flags] ['name'] (x y)
std::optional<Smd> ReadSmd(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  PadWords words;
  if (!ReadPadWords(cursor, false, IsSmdFlag, words)) return std::nullopt;
  if (words.Numbers.size() < 2 || words.Numbers.size() > 3) return std::nullopt;
  Smd smd;
  smd.Name = std::move(words.Name);
  smd.At = words.Centre;
  smd.Dx = {words.Numbers[0], settings.GridUnit};
  smd.Dy = {words.Numbers[1], settings.GridUnit};
  smd.Roundness = words.Numbers.size() == 3
                      ? std::clamp(std::fabs(static_cast<double>(words.Numbers[2])), 0.0, 100.0)
                      : settings.SmdRoundness;
  smd.Turn = words.Turn;
  smd.Layer = settings.Layer;
  smd.Flags = std::move(words.Flags);
  return smd;
}

// Pad ['name'] [diameter] [shape] [orientation] [flags] ['name'] (x y), drilled by the last
// drill change.
std::optional<Pad> ReadPad(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  PadWords words;
  if (!ReadPadWords(cursor, true, IsPadFlag, words) || words.Numbers.size() > 1) {
    return std::nullopt;
  }
  Pad pad;
  pad.Name = std::move(words.Name);
  pad.At = words.Centre;
  pad.Shape = words.Shape.value_or(settings.Shape);
  pad.Diameter = words.Numbers.empty() ? InMils(settings.PadDiameterMils)
                                       : ScriptLength{words.Numbers[0], settings.GridUnit};
  pad.AutomaticDiameter = pad.Diameter.Mils() == 0;
  pad.Drill = InMils(settings.DrillMils);
  pad.Turn = words.Turn;
  pad.Flags = std::move(words.Flags);
  return pad;
}

// Hole [drill] (x y): an unplated hole, drilled as the line says or by the last drill change.
std::optional<Hole> ReadHole(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Hole hole;
  hole.Drill = InMils(settings.DrillMils);
  if (cursor.Is(TokenKind::kNumber)) hole.Drill = {cursor.Take().X, settings.GridUnit};
  if (!cursor.Is(TokenKind::kPoint)) return std::nullopt;
  hole.At = PointOf(cursor.Take());
  if (!cursor.AtEnd()) return std::nullopt;
  return hole;
}

}  // namespace tarvik
