#include "qt/path_geometry.h"

#include <cmath>
#include <functional>

namespace tarvik {
namespace {

constexpr double kRadiansPerDegree = kTwoPi / 360;

// Keeps the part of polygon on the inner side of one border line.
QPolygonF ClipAgainst(const QPolygonF& polygon, const std::function<double(QPointF)>& inside) {
  QPolygonF kept;
  const qsizetype count = polygon.size();
  for (qsizetype i = 0; i < count; ++i) {
    const QPointF a = polygon[i];
    const QPointF b = polygon[(i + 1) % count];
    const double da = inside(a);
    const double db = inside(b);
    if (da >= 0) kept << a;
    if ((da >= 0) != (db >= 0)) kept << a + (b - a) * (da / (da - db));
  }
  return kept;
}

}  // namespace

std::optional<ScreenArc> ScreenArcBetween(QPointF from, QPointF to, double sweepDegrees) {
  if (sweepDegrees == 0 || !(std::fabs(sweepDegrees) < 360)) return std::nullopt;
  // In y-up coordinates a counterclockwise turn keeps the centre left of the chord (for less
  // than half a circle).
  const double dx = to.x() - from.x();
  const double dy = -(to.y() - from.y());
  const double chord = std::hypot(dx, dy);
  if (!(chord > 0)) return std::nullopt;
  const double half = sweepDegrees * kRadiansPerDegree / 2;
  const double towardsCentre = chord / 2 / std::tan(half);
  const double cx = (from.x() + to.x()) / 2 - dy / chord * towardsCentre;
  const double cyUp = -(from.y() + to.y()) / 2 + dx / chord * towardsCentre;
  const double radius = chord / 2 / std::fabs(std::sin(half));
  ScreenArc arc;
  arc.Circle = EllipseShape{QPointF(cx, -cyUp), radius, radius};
  double start = std::atan2(-from.y() - cyUp, from.x() - cx);
  if (start < 0) start += kTwoPi;
  arc.Start = start >= kTwoPi ? 0 : start;
  arc.Sweep = 2 * half;
  return arc;
}

QPolygonF FlattenOutline(const std::vector<SurfacePoint>& points, int segmentsPerTurn) {
  QPolygonF outline;
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const SurfacePoint& to = points[(i + 1) % count];
    const QPointF from(points[i].X, points[i].Y);
    outline << from;
    if (count < 2) break;
    const std::optional<ScreenArc> arc = ScreenArcBetween(from, QPointF(to.X, to.Y), to.Sweep);
    if (!arc) continue;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::fabs(arc->Sweep) / kTwoPi * segmentsPerTurn)));
    for (int k = 1; k < steps; ++k) outline << arc->Circle.At(arc->Start + arc->Sweep * k / steps);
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
