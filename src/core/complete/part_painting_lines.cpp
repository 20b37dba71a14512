// Painting wires, arcs, circles, rectangles and polygons.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/complete/complete_view.h"
#include "core/complete/part_painting.h"

namespace tarvik {
namespace {

// Degrees in a full turn; SweepBetween returns exactly plus or minus this for a whole circle,
// which PaintArc tests with ==.
constexpr double kWholeTurn = 360;
// An arc whose end ray lies this close to its start ray is a whole circle.
constexpr double kSameRay = 1e-9;

// The direction of the ray from 'from' to 'to', counterclockwise from the positive x axis with y
// up, as atan2 measures it.
double DirectionDegrees(const ShapePoint& from, const ShapePoint& to) {
  return RadiansToDegrees(std::atan2(to.Y - from.Y, to.X - from.X));
}

// The turn from the start ray to the end ray: counterclockwise in (0, 360], clockwise in
// [-360, 0).
double SweepBetween(double startDegrees, double endDegrees, bool counterclockwise) {
  // fmod keeps the sign of its first argument, so a negative turn is lifted by a whole turn: start
  // 350, end 10 gives fmod(-340) = -340, then 20; counterclockwise that is 20, clockwise 20 - 360
  // = -340.
  double turn = std::fmod(endDegrees - startDegrees, kWholeTurn);
  if (turn < 0) turn += kWholeTurn;
  // Both ends are tested because rounding can leave a turn just under 360 rather than just over 0.
  const bool sameRay = turn < kSameRay || kWholeTurn - turn < kSameRay;
  if (counterclockwise) return sameRay ? kWholeTurn : turn;
  return sameRay ? -kWholeTurn : turn - kWholeTurn;
}

std::vector<ShapePoint> PointsInMils(const std::vector<ModelPoint>& points, MilsScale scale) {
  std::vector<ShapePoint> inMils;
  inMils.reserve(points.size());
  for (const ModelPoint& p : points) inMils.push_back(scale.Point(p));
  return inMils;
}

// The point on the ray from the centre through p at share times p's distance: share 1 gives p, 0
// the centre, 1.1 a tenth farther out.
ShapePoint Towards(double centreX, double centreY, const ShapePoint& p, double share) {
  return {centreX + (p.X - centreX) * share, centreY + (p.Y - centreY) * share, 0};
}

// What a segment of the given width covers when its ends are cut square at its points: a band
// along a straight segment, a ring's sector along a curved one. Nothing for a segment of no
// length.
std::optional<PathShape> FlatEndedSegment(const ShapePoint& from, const ShapePoint& to,
                                          double width) {
  PathShape outline;
  outline.Closed = true;
  const double half = width / 2;
  if (const std::optional<ArcGeometry> arc = ArcBetween(from, to)) {
    // The ratios scale the segment's ends out to the outer edge and in to the inner edge: radius
    // 100, width 20 gives 1.1 and 0.9.
    const double outer = (arc->Radius + half) / arc->Radius;
    // A width wider than the arc's diameter would put the inner edge past the centre, so it stops
    // there at ratio 0.
    const double inner = std::max(0.0, arc->Radius - half) / arc->Radius;
    ShapePoint outerEnd = Towards(arc->CentreX, arc->CentreY, to, outer);
    // The outer edge bends by the same sweep as the segment, from the outer start to the outer
    // end.
    outerEnd.Curve = arc->Sweep;
    outline.Points = {Towards(arc->CentreX, arc->CentreY, from, outer), outerEnd,
                      Towards(arc->CentreX, arc->CentreY, to, inner)};
    // With an inner edge of radius 0, the third point is the centre itself and the outline closes
    // straight back to the outer start, a pie slice.
    if (inner > 0) {
      ShapePoint innerStart = Towards(arc->CentreX, arc->CentreY, from, inner);
      // The inner edge runs back from the 'to' end to the 'from' end, so its sweep has the
      // opposite sign.
      innerStart.Curve = -arc->Sweep;
      outline.Points.push_back(innerStart);
    }
    return outline;
  }
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  // Written with negation so that a NaN length is also rejected.
  if (!(length > 0)) return std::nullopt;
  // The unit normal to the left of the direction, scaled to half the width: from (0,0) to (10,0)
  // with width 4 it is (0,2), giving corners (0,2), (10,2), (10,-2), (0,-2).
  const double acrossX = -(to.Y - from.Y) / length * half;
  const double acrossY = (to.X - from.X) / length * half;
  outline.Points = {{from.X + acrossX, from.Y + acrossY, 0},
                    {to.X + acrossX, to.Y + acrossY, 0},
                    {to.X - acrossX, to.Y - acrossY, 0},
                    {from.X - acrossX, from.Y - acrossY, 0}};
  return outline;
}

// A flat-ended line of several segments is several lines, each cut square at both ends.
bool AddFlatEnded(const std::vector<ShapePoint>& points, double width, int layer,
                  std::vector<Shape>& shapes) {
  bool drawn = false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (std::optional<PathShape> outline = FlatEndedSegment(points[i - 1], points[i], width)) {
      // AddShape comes first so that every segment is added even after an earlier one succeeded;
      // the result is true when any segment was added.
      drawn = AddShape(shapes, layer, std::move(*outline)) || drawn;
    }
  }
  return drawn;
}

}  // namespace

bool PaintWire(const Wire& wire, MilsScale scale, std::vector<Shape>& shapes) {
  PathShape path;
  path.Width = std::fabs(wire.Width.Mils());
  path.Points = PointsInMils(wire.Points, scale);
  // Flat ends are cut only for a real width; a width of 0 stays the thinnest line, which has no
  // ends to cut.
  if (wire.Cap == LineCap::kFlat && path.Width > 0) {
    return AddFlatEnded(path.Points, path.Width, wire.Layer, shapes);
  }
  return AddShape(shapes, wire.Layer, std::move(path));
}

// Start and Opposite are the two ends of a diameter; End only gives the direction in which the arc
// stops.
bool PaintArc(const Arc& arc, MilsScale scale, std::vector<Shape>& shapes) {
  const ShapePoint p0 = scale.Point(arc.Start);
  const ShapePoint p1 = scale.Point(arc.Opposite);
  const ShapePoint p2 = scale.Point(arc.End);
  // Start (0,0) and Opposite (100,0) give centre (50,0) and radius 50.
  const ShapePoint centre{(p0.X + p1.X) / 2, (p0.Y + p1.Y) / 2, 0};
  const double radius = std::hypot(p0.X - p1.X, p0.Y - p1.Y) / 2;
  // An end point on the centre gives no direction to stop in.
  if (!(radius > 0) || (p2.X == centre.X && p2.Y == centre.Y)) return false;
  const double lineWidth = std::fabs(arc.Width.Mils());
  const double start = DirectionDegrees(centre, p0);
  const double end = DirectionDegrees(centre, p2);
  const double sweep = SweepBetween(start, end, arc.Counterclockwise);
  // An end on the start's ray makes a whole circle, drawn as a ring rather than as a path.
  if (std::fabs(sweep) == kWholeTurn) {
    return AddShape(shapes, arc.Layer,
                    CircleShape{centre.X, centre.Y, radius, lineWidth, CircleFill::kNone});
  }
  PathShape path;
  path.Width = lineWidth;
  path.Points.push_back({p0.X, p0.Y, 0});
  // The end point is put on the circle along End's direction, so an End off the circle still stops
  // the arc at the radius.
  ShapePoint last = Placed(centre.X, centre.Y, radius, 0, end, false);
  last.Curve = sweep;
  path.Points.push_back(last);
  if (arc.Cap == LineCap::kFlat && lineWidth > 0) {
    return AddFlatEnded(path.Points, lineWidth, arc.Layer, shapes);
  }
  return AddShape(shapes, arc.Layer, std::move(path));
}

bool PaintCircle(const Circle& circle, MilsScale scale, std::vector<Shape>& shapes) {
  const ShapePoint centre = scale.Point(circle.Centre);
  const ShapePoint on = scale.Point(circle.OnCircle);
  const double radius = std::hypot(on.X - centre.X, on.Y - centre.Y);
  if (!(radius > 0)) return false;
  const double width = std::fabs(circle.Width.Mils());
  // A circle of width 0 is filled as a disc in the layer's colour.
  const CircleFill fill = width == 0 ? CircleFill::kLayer : CircleFill::kNone;
  return AddShape(shapes, circle.Layer, CircleShape{centre.X, centre.Y, radius, width, fill});
}

bool PaintRect(const Rect& rect, MilsScale scale, std::vector<Shape>& shapes) {
  const ShapePoint p0 = scale.Point(rect.Corner1);
  const ShapePoint p1 = scale.Point(rect.Corner2);
  const double cx = (p0.X + p1.X) / 2;
  const double cy = (p0.Y + p1.Y) / 2;
  // Half the width and height, taken from the corners in either order, so the corners go around
  // the centre before it is turned.
  const double hw = std::fabs(p1.X - p0.X) / 2;
  const double hh = std::fabs(p1.Y - p0.Y) / 2;
  PathShape path;
  path.Closed = true;
  for (const auto& [x, y] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
    // Each corner is turned by the rect's angle and mirrored about the centre.
    path.Points.push_back(Placed(cx, cy, x, y, rect.Turn.Angle, rect.Turn.Mirror));
  }
  return AddShape(shapes, rect.Layer, std::move(path));
}

// A last point on the first closes the outline there.
bool PaintPolygon(const Polygon& polygon, MilsScale scale, std::vector<Shape>& shapes) {
  PathShape path;
  path.Closed = true;
  path.Width = std::fabs(polygon.Width.Mils());
  path.Points = PointsInMils(polygon.Points, scale);
  std::vector<ShapePoint>& points = path.Points;
  if (points.size() > 2 && points.back().X == points.front().X &&
      points.back().Y == points.front().Y) {
    // The dropped point's curve moves to the first point, which the closing edge now arrives at,
    // so a curved closing edge is kept.
    points.front().Curve = points.back().Curve;
    points.pop_back();
  }
  // More than two points are needed before the duplicate is dropped, so at least two always
  // remain; this rejects outlines that were given with fewer.
  if (points.size() < 2) return false;
  return AddShape(shapes, polygon.Layer, std::move(path));
}

}  // namespace tarvik
