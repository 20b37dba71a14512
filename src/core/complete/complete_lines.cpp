// Wires, arcs, circles, rectangles and polygons.
#include <cmath>
#include <optional>
#include <utility>

#include "core/complete/complete_forms.h"

namespace tarvik {
namespace {

constexpr double kWholeTurn = 360;

// A width written on the line, in the unit in force.
std::optional<ScriptLength> WidthOf(TokenCursor& cursor, const CarriedSettings& settings) {
  if (!cursor.Is(TokenKind::kNumber)) return std::nullopt;
  return ScriptLength{cursor.Take().X, settings.GridUnit};
}

// Exactly count points, then the end of the command.
bool ReadPoints(TokenCursor& cursor, std::size_t count, std::vector<ModelPoint>& points) {
  while (cursor.Is(TokenKind::kPoint)) points.push_back(PointOf(cursor.Take()));
  return cursor.AtEnd() && points.size() == count;
}

}  // namespace

bool ReadCurvedPoints(TokenCursor& cursor, std::vector<ModelPoint>& points) {
  std::optional<float> curve;
  while (!cursor.AtEnd()) {
    if (cursor.Is(TokenKind::kNumber)) {
      if (points.empty() || curve) return false;
      curve = cursor.Take().X;
      if (!(std::fabs(*curve) < kWholeTurn)) return false;
      continue;
    }
    if (!cursor.Is(TokenKind::kPoint)) return false;
    ModelPoint point = PointOf(cursor.Take());
    point.Curve = curve.value_or(0);
    points.push_back(point);
    curve.reset();
  }
  return !curve;
}

// Wire ['signal'] [width] (x y) [curve] (x y) ...
std::optional<Wire> ReadWire(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  if (cursor.Is(TokenKind::kText)) cursor.Take();
  Wire wire;
  wire.Layer = settings.Layer;
  wire.Width = WidthOf(cursor, settings).value_or(InMils(settings.WireWidthMils));
  if (!cursor.Is(TokenKind::kPoint) || !ReadCurvedPoints(cursor, wire.Points)) {
    return std::nullopt;
  }
  if (wire.Points.size() < 2) return std::nullopt;
  return wire;
}

// Arc [CW|CCW] [ROUND|FLAT] [width] (start) (opposite point on the diameter) (end direction)
std::optional<Arc> ReadArc(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Arc arc;
  arc.Layer = settings.Layer;
  std::optional<ScriptLength> width;
  bool signal = false;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kNumber) && !width) {
      width = WidthOf(cursor, settings);
      continue;
    }
    if (cursor.Is(TokenKind::kText) && !signal) {
      signal = true;
      cursor.Take();
      continue;
    }
    const std::string word = cursor.Word();
    if (word == "ccw" || word == "cw") {
      arc.Counterclockwise = word == "ccw";
    } else if (word == "round" || word == "flat") {
      arc.Cap = word == "flat" ? LineCap::kFlat : LineCap::kRound;
    } else {
      return std::nullopt;
    }
    cursor.Take();
  }
  std::vector<ModelPoint> p;
  if (!ReadPoints(cursor, 3, p)) return std::nullopt;
  arc.Width = width.value_or(InMils(settings.WireWidthMils));
  arc.Start = p[0];
  arc.Opposite = p[1];
  arc.End = p[2];
  return arc;
}

// Circle [width] (centre) (point on the circle); width 0 is a filled disc.
std::optional<Circle> ReadCircle(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Circle circle;
  circle.Layer = settings.Layer;
  circle.Width = WidthOf(cursor, settings).value_or(InMils(settings.WireWidthMils));
  std::vector<ModelPoint> p;
  if (!ReadPoints(cursor, 2, p)) return std::nullopt;
  circle.Centre = p[0];
  circle.OnCircle = p[1];
  return circle;
}

// Rect [orientation] (corner) (corner): filled, turned about its centre.
std::optional<Rect> ReadRect(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Rect rect;
  rect.Layer = settings.Layer;
  if (cursor.Is(TokenKind::kWord)) {
    const std::optional<Orientation> read = ReadOrientation(cursor.Take().Source);
    if (!read) return std::nullopt;
    rect.Turn = *read;
  }
  std::vector<ModelPoint> p;
  if (!ReadPoints(cursor, 2, p)) return std::nullopt;
  rect.Corner1 = p[0];
  rect.Corner2 = p[1];
  return rect;
}

// Polygon ['signal'] [width] [words] (x y) [curve] (x y) ...: the closed outline through the
// points, filled.
std::optional<Polygon> ReadPolygon(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  if (cursor.Is(TokenKind::kText)) cursor.Take();
  Polygon polygon;
  polygon.Layer = settings.Layer;
  polygon.Width = WidthOf(cursor, settings).value_or(InMils(settings.WireWidthMils));
  // Words of the pour (and the numbers they take) say nothing about the outline.
  while (cursor.Is(TokenKind::kWord) || cursor.Is(TokenKind::kNumber)) cursor.Take();
  if (!cursor.Is(TokenKind::kPoint) || !ReadCurvedPoints(cursor, polygon.Points)) {
    return std::nullopt;
  }
  return polygon;
}

}  // namespace tarvik
