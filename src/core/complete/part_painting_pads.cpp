// Painting SMD pads, through-hole pads and holes.
#include <algorithm>
#include <cmath>
#include <variant>

#include "core/complete/part_painting.h"

namespace tarvik {
namespace {

// A pad of diameter 0 takes its drill and a ring of a quarter of the drill, kept between 10 and
// 20 mil, on either side.
constexpr double kRingPerDrill = 0.25;
constexpr double kLeastRingMils = 10;
constexpr double kMostRingMils = 20;
constexpr double kHalfTurn = 180;
constexpr double kQuarterTurn = 90;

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
  const double corner = diameter / 2 / std::cos(kPi / 8);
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

bool PaintSmd(const Smd& smd, MilsScale scale, std::vector<Shape>& shapes) {
  const double dx = std::fabs(smd.Dx.Mils());
  const double dy = std::fabs(smd.Dy.Mils());
  if (!(dx > 0) || !(dy > 0)) return false;
  const double radius = std::min(dx, dy) / 2 * smd.Roundness / 100;
  return AddShape(
      shapes, SmdLayer(smd),
      PlacedOutline(RoundedRectangle(dx / 2, dy / 2, radius), scale.Point(smd.At), smd.Turn));
}

double PadDiameterMils(const Pad& pad) {
  const double diameter = std::fabs(pad.Diameter.Mils());
  if (diameter != 0) return diameter;
  const double drill = std::fabs(pad.Drill.Mils());
  return drill + 2 * std::clamp(kRingPerDrill * drill, kLeastRingMils, kMostRingMils);
}

// The pad on the pads layer, its drill on the drills layer.
bool PaintPad(const Pad& pad, MilsScale scale, std::vector<Shape>& shapes) {
  const double drill = pad.Drill.Mils();
  const double diameter = PadDiameterMils(pad);
  const ShapePoint c = scale.Point(pad.At);
  if (!AddShape(shapes, kPadsLayer, PadOutline(pad.Shape, diameter, c, pad.Turn))) return false;
  return !(drill > 0) || AddShape(shapes, kDrillsLayer,
                                  CircleShape{c.X, c.Y, drill / 2, 0, CircleFill::kBackground});
}

bool PaintHole(const Hole& hole, MilsScale scale, std::vector<Shape>& shapes) {
  const double drill = std::fabs(hole.Drill.Mils());
  if (!(drill > 0)) return false;
  const ShapePoint c = scale.Point(hole.At);
  return AddShape(shapes, kHolesLayer,
                  CircleShape{c.X, c.Y, drill / 2, 0, CircleFill::kBackground});
}

}  // namespace tarvik
