// Wires, arcs, circles, rectangles and polygons.
#include <cmath>
#include <optional>
#include <utility>

#include "core/complete_forms.h"

namespace tarvik {
namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr double kWholeTurn = 360;
// An arc whose end ray lies this close to its start ray is a whole circle.
constexpr double kSameRay = 1e-9;

// Converts script coordinates to mils in the unit in force; the third member, the curve, starts at
// 0.
ShapePoint PointOf(const ScriptToken& token, const CarriedSettings& settings) {
  return {ToMils(token.X, settings), ToMils(token.Y, settings), 0};
}

// Takes a number only when one stands at the cursor, so a missing width leaves the cursor in place
// for the caller's default; a negative width counts by its size.
std::optional<double> WidthOf(TokenCursor& cursor, const CarriedSettings& settings) {
  if (!cursor.Is(TokenKind::kNumber)) return std::nullopt;
  return std::fabs(ToMils(cursor.Take().X, settings));
}

// Exactly count points, then the end of the command.
bool ReadPoints(TokenCursor& cursor, const CarriedSettings& settings, std::size_t count,
                std::vector<ShapePoint>& points) {
  while (cursor.Is(TokenKind::kPoint)) points.push_back(PointOf(cursor.Take(), settings));
  // A token that is not a point, or a count other than count, fails the form; the points already
  // read stay appended to the caller's vector.
  return cursor.AtEnd() && points.size() == count;
}

double DirectionDegrees(const ShapePoint& from, const ShapePoint& to) {
  // Degrees in (-180, 180], counterclockwise from the positive x axis.
  return std::atan2(to.Y - from.Y, to.X - from.X) * kDegreesPerRadian;
}

// The turn from the start ray to the end ray: counterclockwise in (0, 360], clockwise in
// [-360, 0).
double SweepBetween(double startDegrees, double endDegrees, bool counterclockwise) {
  // Start 170 and end -170 give fmod -340, lifted to 20: counterclockwise returns 20, clockwise
  // returns -340. Equal rays give 0 and so a whole turn of 360 or -360.
  double turn = std::fmod(endDegrees - startDegrees, kWholeTurn);
  if (turn < 0) turn += kWholeTurn;
  const bool sameRay = turn < kSameRay || kWholeTurn - turn < kSameRay;
  if (counterclockwise) return sameRay ? kWholeTurn : turn;
  return sameRay ? -kWholeTurn : turn - kWholeTurn;
}

}  // namespace

bool ReadCurvedPoints(TokenCursor& cursor, const CarriedSettings& settings,
                      std::vector<ShapePoint>& points) {
  // Holds a number read since the last point; it attaches to the next point, so each point's curve
  // belongs to the segment ending there. For (0 0) 90 (10 0) the points carry curves 0 and 90.
  std::optional<double> curve;
  while (!cursor.AtEnd()) {
    if (cursor.Is(TokenKind::kNumber)) {
      // A number before the first point, or a second number in a row, fails.
      if (points.empty() || curve) return false;
      curve = cursor.Take().X;
      // The negated comparison also rejects a NaN curve.
      if (!(std::fabs(*curve) < kWholeTurn)) return false;
      continue;
    }
    if (!cursor.Is(TokenKind::kPoint)) return false;
    ShapePoint point = PointOf(cursor.Take(), settings);
    point.Curve = curve.value_or(0);
    points.push_back(point);
    curve.reset();
  }
  // A number left over after the last point has no segment to bend, so it fails.
  return !curve;
}

// Wire ['signal'] [width] (x y) [curve] (x y) ...
bool ReadWire(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  // The optional signal name is skipped; it does not change the shape.
  if (cursor.Is(TokenKind::kText)) cursor.Take();
  PathShape path;
  path.Width = WidthOf(cursor, settings).value_or(settings.WireWidthMils);
  if (!cursor.Is(TokenKind::kPoint) || !ReadCurvedPoints(cursor, settings, path.Points)) {
    return false;
  }
  // A single point has no segment and draws nothing.
  if (path.Points.size() < 2) return false;
  return AddShape(shapes, settings.Layer, std::move(path));
}

// Arc [CW|CCW] [ROUND|FLAT] [width] (start) (opposite point on the diameter) (end direction)
bool ReadArc(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  bool counterclockwise = false;
  std::optional<double> width;
  bool signal = false;
  // Width, signal name, direction and cap words come in any order before the first point. A second
  // number or second text falls through to Word, which gives empty for them, and so fails like any
  // unknown word. Without a direction word the arc runs clockwise.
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
      counterclockwise = word == "ccw";
    } else if (word != "round" && word != "flat") {
      return false;
    }
    cursor.Take();
  }
  std::vector<ShapePoint> p;
  if (!ReadPoints(cursor, settings, 3, p)) return false;
  // The first two points are the ends of a diameter: (0 0) and (10 0) give centre (5 0) and radius
  // 5.
  const ShapePoint centre{(p[0].X + p[1].X) / 2, (p[0].Y + p[1].Y) / 2, 0};
  const double radius = std::hypot(p[0].X - p[1].X, p[0].Y - p[1].Y) / 2;
  // The third point only gives the end direction, so it must not sit on the centre; the negated
  // test also rejects a zero or NaN radius.
  if (!(radius > 0) || (p[2].X == centre.X && p[2].Y == centre.Y)) return false;
  const double lineWidth = width.value_or(settings.WireWidthMils);
  const double start = DirectionDegrees(centre, p[0]);
  const double end = DirectionDegrees(centre, p[2]);
  // Start at (0 0) and end towards (10 0) about centre (5 0) give rays 180 and 0, so
  // counterclockwise sweeps 180.
  const double sweep = SweepBetween(start, end, counterclockwise);
  // An end ray on the start ray gives a whole turn, drawn as an unfilled circle rather than a
  // path.
  if (std::fabs(sweep) == kWholeTurn) {
    return AddShape(shapes, settings.Layer,
                    CircleShape{centre.X, centre.Y, radius, lineWidth, CircleFill::kNone});
  }
  PathShape path;
  path.Width = lineWidth;
  path.Points.push_back(p[0]);
  // The last point lies on the circle along the end ray, not at the third point, and carries the
  // signed sweep of the segment from the start point.
  ShapePoint last = Placed(centre.X, centre.Y, radius, 0, end, false);
  last.Curve = sweep;
  path.Points.push_back(last);
  return AddShape(shapes, settings.Layer, std::move(path));
}

// Circle [width] (centre) (point on the circle); width 0 is a filled disc.
bool ReadCircle(const ScriptCommand& command, const CarriedSettings& settings,
                std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  const double width = WidthOf(cursor, settings).value_or(settings.WireWidthMils);
  std::vector<ShapePoint> p;
  if (!ReadPoints(cursor, settings, 2, p)) return false;
  const double radius = std::hypot(p[1].X - p[0].X, p[1].Y - p[0].Y);
  // A point on the centre gives radius 0 and fails, as does a NaN radius.
  if (!(radius > 0)) return false;
  // Width is compared after unit conversion; only an exact zero fills the disc with the layer.
  const CircleFill fill = width == 0 ? CircleFill::kLayer : CircleFill::kNone;
  return AddShape(shapes, settings.Layer, CircleShape{p[0].X, p[0].Y, radius, width, fill});
}

// Rect [orientation] (corner) (corner): filled, turned about its centre.
bool ReadRect(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  Orientation orientation;
  // Only a word can stand for the orientation here; a bad one fails, and without one the default
  // Orientation applies.
  if (cursor.Is(TokenKind::kWord)) {
    const std::optional<Orientation> read = ReadOrientation(cursor.Take().Source);
    if (!read) return false;
    orientation = *read;
  }
  std::vector<ShapePoint> p;
  if (!ReadPoints(cursor, settings, 2, p)) return false;
  const double cx = (p[0].X + p[1].X) / 2;
  const double cy = (p[0].Y + p[1].Y) / 2;
  // Corners (0 0) and (4 2) give centre (2 1) and half sizes 2 and 1, so the corner order does not
  // matter.
  const double hw = std::fabs(p[1].X - p[0].X) / 2;
  const double hh = std::fabs(p[1].Y - p[0].Y) / 2;
  PathShape path;
  path.Closed = true;
  // The four corners go counterclockwise from the lower left, each mirrored and turned about the
  // centre.
  for (const auto& [x, y] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
    path.Points.push_back(Placed(cx, cy, x, y, orientation.Angle, orientation.Mirror));
  }
  return AddShape(shapes, settings.Layer, std::move(path));
}

// Polygon ['signal'] [width] [words] (x y) [curve] (x y) ...: the closed outline through the
// points, filled. A last point on the first closes the outline there.
bool ReadPolygon(const ScriptCommand& command, const CarriedSettings& settings,
                 std::vector<Shape>& shapes) {
  TokenCursor cursor(command);
  if (cursor.Is(TokenKind::kText)) cursor.Take();
  PathShape path;
  path.Closed = true;
  path.Width = WidthOf(cursor, settings).value_or(settings.WireWidthMils);
  // Words of the pour (and the numbers they take) say nothing about the outline.
  while (cursor.Is(TokenKind::kWord) || cursor.Is(TokenKind::kNumber)) cursor.Take();
  if (!cursor.Is(TokenKind::kPoint) || !ReadCurvedPoints(cursor, settings, path.Points)) {
    return false;
  }
  std::vector<ShapePoint>& points = path.Points;
  // An outline written back to its first point is closed explicitly: the curve written before that
  // repeated point moves onto the first point and the duplicate goes. At least three points are
  // needed, so two points never shrink to one.
  if (points.size() > 2 && points.back().X == points.front().X &&
      points.back().Y == points.front().Y) {
    points.front().Curve = points.back().Curve;
    points.pop_back();
  }
  // (0 0) (10 0) (0 0) becomes two points, which still pass.
  if (points.size() < 2) return false;
  return AddShape(shapes, settings.Layer, std::move(path));
}

}  // namespace tarvik
