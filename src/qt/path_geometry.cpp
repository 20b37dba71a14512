/*
 * Turns polygons with curved sides into circle arcs and chord points, and cuts polygons to a
 * rectangle. ScreenArcBetween finds a side's circle from its two ends and signed turn, and
 * OutlineWithin tests each corner and curved side with it. FlattenOutline walks the closed
 * outline, asking AppendArcPoints for each curved side's inner points, and ClipPolygon cuts the
 * flat result in four passes of ClipAgainst. Screen y grows downward, so the arc maths negates y
 * to work in y-up coordinates.
 */
#include "qt/path_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/script/script_words.h"

namespace tarvik {
namespace {

// Keeps the part of polygon on the inner side of one border line.
QPolygonF ClipAgainst(const QPolygonF& polygon, const std::function<double(QPointF)>& inside) {
  // inside gives a signed distance from the border, kept when not negative. The last corner pairs
  // with the first, so the polygon stays closed, and an empty polygon gives an empty one.
  QPolygonF kept;
  const qsizetype count = polygon.size();
  for (qsizetype i = 0; i < count; ++i) {
    const QPointF a = polygon[i];
    const QPointF b = polygon[(i + 1) % count];
    const double da = inside(a);
    const double db = inside(b);
    if (da >= 0) kept << a;
    // The signs differ, so da - db is never zero; da = 2, db = -2 puts the crossing halfway from a
    // to b.
    if ((da >= 0) != (db >= 0)) kept << a + (b - a) * (da / (da - db));
  }
  return kept;
}

}  // namespace

std::optional<ScreenArc> ScreenArcBetween(QPointF from, QPointF to, double sweepDegrees) {
  // The negated test also turns away a NaN turn.
  if (sweepDegrees == 0 || !(std::fabs(sweepDegrees) < 360)) return std::nullopt;
  // In y-up coordinates a counterclockwise turn keeps the centre left of the chord (for less
  // than half a circle).
  const double dx = to.x() - from.x();
  const double dy = -(to.y() - from.y());
  const double chord = std::hypot(dx, dy);
  // Coincident ends have no circle.
  if (!(chord > 0)) return std::nullopt;
  const double half = sweepDegrees * kRadiansPerDegree / 2;
  // A turn of more than half a circle makes tan negative and puts the centre on the chord's other
  // side. From (0,0) to (2,0) turning 90: towardsCentre 1, centre (1,-1) on screen, radius √2.
  const double towardsCentre = chord / 2 / std::tan(half);
  const double cx = (from.x() + to.x()) / 2 - dy / chord * towardsCentre;
  const double cyUp = -(from.y() + to.y()) / 2 + dx / chord * towardsCentre;
  const double radius = chord / 2 / std::fabs(std::sin(half));
  ScreenArc arc;
  arc.Circle = EllipseShape{QPointF(cx, -cyUp), radius, radius};
  // For the example, atan2(-1,-1) = -3π/4 becomes 5π/4, and a sweep of π/2 ends at 7π/4, which is
  // (2,0). Adding 2π to a tiny negative angle can round to 2π, hence the reset to 0.
  double start = std::atan2(-from.y() - cyUp, from.x() - cx);
  if (start < 0) start += kTwoPi;
  arc.Start = start >= kTwoPi ? 0 : start;
  arc.Sweep = 2 * half;
  return arc;
}

bool OutlineWithin(const std::vector<SurfacePoint>& points, const QRectF& reach,
                   const std::function<bool(const ScreenArc&)>& arcFits) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SurfacePoint& to = points[i];
    // A side's Curve belongs to the corner it ends at, so corner 0's side comes from the last
    // corner.
    const SurfacePoint& from = points[(i + points.size() - 1) % points.size()];
    if (!reach.contains(QPointF(to.X, to.Y))) return false;
    const auto arc = ScreenArcBetween(QPointF(from.X, from.Y), QPointF(to.X, to.Y), to.Curve);
    if (arc && !arcFits(*arc)) return false;
  }
  return true;
}

void AppendArcPoints(QPolygonF& points, QPointF from, QPointF to, double sweepDegrees,
                     double maxSagitta) {
  if (sweepDegrees == 0 || !(std::fabs(sweepDegrees) < 360)) return;
  // In y-up coordinates: the chord to the point a part alpha of the way round leaves from at
  // the tangent's direction turned by alpha / 2, and is 2 r sin(alpha / 2) long.
  const double dx = to.x() - from.x();
  const double dy = -(to.y() - from.y());
  const double chord = std::hypot(dx, dy);
  if (!(chord > 0)) return;
  const double sweep = sweepDegrees * kRadiansPerDegree;
  const double halfSine = std::sin(sweep / 2);
  const double radius = chord / 2 / std::fabs(halfSine);
  // A chord of angle a strays r (1 - cos(a / 2)), about r a^2 / 8, from its arc.
  const double chordAngle = std::sqrt(8 * maxSagitta / radius);
  const double chords = std::ceil(std::fabs(sweep) / chordAngle);
  // A small circle can need under one chord, which still counts as one and appends nothing; a zero
  // tolerance makes the count infinite, clamped to kMaxChordsPerArc.
  const int steps = static_cast<int>(std::clamp(chords, 1.0, double{kMaxChordsPerArc}));
  // The chord leaves the tangent at half the sweep.
  const double tangent = std::atan2(dy, dx) - sweep / 2;
  // Neither end is appended: the caller adds from, and to is the next corner.
  for (int k = 1; k < steps; ++k) {
    const double alpha = sweep * k / steps;
    // chord / halfSine is 2r, signed like sin(alpha / 2), so the length stays positive for either
    // turn.
    const double length = chord * std::sin(alpha / 2) / halfSine;
    const double direction = tangent + alpha / 2;
    points << QPointF(from.x() + length * std::cos(direction),
                      from.y() - length * std::sin(direction));
  }
}

QPolygonF FlattenOutline(const std::vector<SurfacePoint>& points, double maxSagitta) {
  QPolygonF outline;
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const SurfacePoint& to = points[(i + 1) % count];
    const QPointF from(points[i].X, points[i].Y);
    outline << from;
    // A lone corner has no side to curve.
    if (count > 1) AppendArcPoints(outline, from, QPointF(to.X, to.Y), to.Curve, maxSagitta);
  }
  return outline;
}

QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& window) {
  QPolygonF clipped = polygon;
  clipped = ClipAgainst(clipped, [&](QPointF p) { return p.x() - window.left(); });
  clipped = ClipAgainst(clipped, [&](QPointF p) { return window.right() - p.x(); });
  clipped = ClipAgainst(clipped, [&](QPointF p) { return p.y() - window.top(); });
  clipped = ClipAgainst(clipped, [&](QPointF p) { return window.bottom() - p.y(); });
  return clipped;
}

}  // namespace tarvik
