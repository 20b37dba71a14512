// SMD pads, through-hole pads and holes.
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "core/complete_forms.h"
#include "core/layer_roles.h"

namespace tarvik {
namespace {

// A pad of diameter 0 takes this many times its drill.
constexpr double kAutomaticPadFactor = 1.6;
constexpr double kHalfTurn = 180;
constexpr double kQuarterTurn = 90;

bool IsSmdFlag(const std::string& word) {
  return word == "stop" || word == "nostop" || word == "thermals" || word == "nothermals" ||
         word == "cream" || word == "nocream";
}

bool IsPadFlag(const std::string& word) {
  return word == "stop" || word == "nostop" || word == "thermals" || word == "nothermals" ||
         word == "first" || word == "nofirst";
}

std::optional<PadShape> PadShapeNamed(const std::string& word) {
  if (word == "square") return PadShape::kSquare;
  if (word == "round") return PadShape::kRound;
  if (word == "octagon") return PadShape::kOctagon;
  if (word == "long") return PadShape::kLong;
  if (word == "offset") return PadShape::kOffset;
  return std::nullopt;
}

// What stands before the point of a pad line: names, numbers, an orientation and words.
struct PadWords {
  std::vector<double> Numbers;  // as written, in script units
  Orientation Turn;
  std::optional<PadShape> Shape;
  ShapePoint Centre;
};

// Reads "[texts] [numbers] [orientation] [words] (x y)" in any order, with at most one name,
// one orientation and one shape; isWord tells the words allowed. False for anything else.
template <typename IsAllowedWord>
bool ReadPadWords(TokenCursor& cursor, const CarriedSettings& settings, bool takesShape,
                  IsAllowedWord isAllowedWord, PadWords& pad) {
  bool named = false;
  bool turned = false;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kText)) {
      if (named) return false;
      named = true;
      cursor.Take();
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
    } else if (!isAllowedWord(word)) {
      return false;
    }
    cursor.Take();
  }
  if (!cursor.Is(TokenKind::kPoint)) return false;
  const ScriptToken& point = cursor.Take();
  pad.Centre = {ToMils(point.X, settings), ToMils(point.Y, settings), 0};
  return cursor.AtEnd();
}

// The closed outline of a rectangle of half sizes a and b about the origin with corners rounded
// by radius r, counterclockwise from the middle of its bottom edge.
std::vector<ShapePoint> RoundedRectangle(double a, double b, double r) {
  std::vector<ShapePoint> outline;
  auto add = [&outline](double x, double y, double curve) {
    // A corner rounded by as much as the side allows leaves no straight edge between arcs.
    if (!outline.empty() && outline.back().X == x && outline.back().Y == y && curve == 0) return;
    outline.push_back({x, y, curve});
  };
  if (r <= 0) return {{-a, -b, 0}, {a, -b, 0}, {a, b, 0}, {-a, b, 0}};
  add(-a + r, -b, 0);
  add(a - r, -b, 0);
  add(a, -b + r, kQuarterTurn);
  add(a, b - r, 0);
  add(a - r, b, kQuarterTurn);
  add(-a + r, b, 0);
  add(-a, b - r, kQuarterTurn);
  add(-a, -b + r, 0);
  // The closing segment is the last corner.
  if (outline.back().X == outline.front().X && outline.back().Y == outline.front().Y) {
    outline.pop_back();
  }
  outline.front().Curve = kQuarterTurn;
  return outline;
}

// An outline given about the origin, mirrored and turned, then moved to the centre.
PathShape PlacedOutline(const std::vector<ShapePoint>& outline, const ShapePoint& centre,
                        const Orientation& turn) {
  PathShape path;
  path.Closed = true;
  for (const ShapePoint& p : outline) {
    ShapePoint placed = Placed(centre.X, centre.Y, p.X, p.Y, turn.Angle, turn.Mirror);
    placed.Curve = turn.Mirror ? -p.Curve : p.Curve;
    path.Points.push_back(placed);
  }
  return path;
}

std::vector<ShapePoint> Octagon(double diameter) {
  // Flat sides facing the axes: the corners lie at 22.5 degrees and every 45 after.
  const double corner = diameter / 2 / std::cos(3.14159265358979323846 / 8);
  std::vector<ShapePoint> outline;
  for (int i = 0; i < 8; ++i) {
    const ShapePoint p = Placed(0, 0, corner, 0, 22.5 + 45 * i, false);
    outline.push_back(p);
  }
  return outline;
}

// Long pads are twice as long as wide with round ends; an offset pad has its hole in one end.
std::vector<ShapePoint> Stadium(double diameter, double shift) {
  const double r = diameter / 2;
  return {
      {shift - r, -r, kHalfTurn}, {shift + r, -r, 0}, {shift + r, r, kHalfTurn}, {shift - r, r, 0}};
}

using PadGeometry = std::variant<PathShape, CircleShape, TextShape>;

PadGeometry PadOutline(PadShape shape, double diameter, const ShapePoint& c,
                       const Orientation& turn) {
  switch (shape) {
    case PadShape::kRound:
      break;
    case PadShape::kSquare:
      return PlacedOutline(RoundedRectangle(diameter / 2, diameter / 2, 0), c, turn);
    case PadShape::kOctagon:
      return PlacedOutline(Octagon(diameter), c, turn);
    case PadShape::kLong:
      return PlacedOutline(Stadium(diameter, 0), c, turn);
    case PadShape::kOffset:
      return PlacedOutline(Stadium(diameter, diameter / 2), c, turn);
  }
  return CircleShape{c.X, c.Y, diameter / 2, 0, CircleFill::kLayer};
}

}  // namespace

// Smd ['name'] dx dy [-roundness] [orientation] [flags] ['name'] (x y)
bool ReadSmd(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  PadWords pad;
  if (!ReadPadWords(cursor, settings, false, IsSmdFlag, pad)) return false;
  if (pad.Numbers.size() < 2 || pad.Numbers.size() > 3) return false;
  const double dx = std::fabs(ToMils(pad.Numbers[0], settings));
  const double dy = std::fabs(ToMils(pad.Numbers[1], settings));
  if (!(dx > 0) || !(dy > 0)) return false;
  const double roundness = pad.Numbers.size() == 3
                               ? std::clamp(std::fabs(pad.Numbers[2]), 0.0, 100.0)
                               : settings.SmdRoundness;
  const double radius = std::min(dx, dy) / 2 * roundness / 100;
  // A mirrored pad lies on the other side of the board.
  int layer = settings.Layer;
  if (pad.Turn.Mirror && layer == kTopCopperLayer)
    layer = kBottomCopperLayer;
  else if (pad.Turn.Mirror && layer == kBottomCopperLayer)
    layer = kTopCopperLayer;
  return AddShape(shapes, layer,
                  PlacedOutline(RoundedRectangle(dx / 2, dy / 2, radius), pad.Centre, pad.Turn));
}

// Pad ['name'] [diameter] [shape] [orientation] [flags] ['name'] (x y), drilled by the last
// drill change.
bool ReadPad(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  PadWords pad;
  if (!ReadPadWords(cursor, settings, true, IsPadFlag, pad) || pad.Numbers.size() > 1) {
    return false;
  }
  const double drill = settings.DrillMils;
  double diameter =
      pad.Numbers.empty() ? settings.PadDiameterMils : std::fabs(ToMils(pad.Numbers[0], settings));
  if (diameter == 0) diameter = kAutomaticPadFactor * drill;
  const ShapePoint& c = pad.Centre;
  std::vector<Shape> made;
  if (!AddShape(made, kPadsLayer,
                PadOutline(pad.Shape.value_or(settings.Shape), diameter, c, pad.Turn))) {
    return false;
  }
  if (drill > 0 &&
      !AddShape(made, kDrillsLayer, CircleShape{c.X, c.Y, drill / 2, 0, CircleFill::kBackground})) {
    return false;
  }
  shapes.insert(shapes.end(), made.begin(), made.end());
  return true;
}

// Hole [drill] (x y): an unplated hole, drilled as the line says or by the last drill change.
bool ReadHole(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  double drill = settings.DrillMils;
  if (cursor.Is(TokenKind::kNumber)) drill = std::fabs(ToMils(cursor.Take().X, settings));
  if (!cursor.Is(TokenKind::kPoint)) return false;
  const ScriptToken& point = cursor.Take();
  if (!cursor.AtEnd() || !(drill > 0)) return false;
  return AddShape(shapes, kHolesLayer,
                  CircleShape{ToMils(point.X, settings), ToMils(point.Y, settings), drill / 2, 0,
                              CircleFill::kBackground});
}

}  // namespace tarvik
