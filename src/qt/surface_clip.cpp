/*
 * Clips segments, boxes and axis-aligned ellipses to a window. For an ellipse, the parameter turn
 * is cut wherever the curve crosses a line bounding the window. The pieces whose midpoints lie
 * inside become visible intervals, which are then met with the requested arc. Each result is
 * sampled with steps chosen from the local curvature, so chords stay close to the curve.
 * VisibleEllipseArea reuses the full-turn samples, adds the window corners inside the ellipse and
 * orders everything round the points' mean.
 */
#include "qt/surface_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvik {
namespace {

constexpr double kPi = kTwoPi / 2;
// Largest distance, in pixels, between a chord of a flattened arc and the curve.
constexpr double kMaxSagitta = 0.1;
// Upper bound in pixels on one chord, so even nearly straight stretches of a huge ellipse get a
// point at least every 256 pixels.
constexpr double kMaxChord = 256;
// Steps in parameter never shrink below this, so that sampling always advances.
constexpr double kMinParameterStep = 1e-13;
// Bounds the work for one piece: Sample stops after this many steps even short of its end.
constexpr int kMaxSamplesPerPiece = 1 << 20;

using Interval = std::pair<double, double>;

// Edges count as inside.
bool InWindow(QPointF p, const QRectF& window) {
  return p.x() >= window.left() && p.x() <= window.right() && p.y() >= window.top() &&
         p.y() <= window.bottom();
}

// Parameters where the ellipse crosses the lines that bound window.
std::vector<double> WindowCrossings(const EllipseShape& e, const QRectF& window) {
  // 0 and 2pi are always cuts, so the intervals cover the whole turn even with no crossings. x =
  // cx + rx cos t gives cos t = c, with roots t and 2pi - t. For a circle of radius 10 at the
  // origin and a left edge at 5, c = 0.5 cuts at pi/3 and 5pi/3.
  std::vector<double> cuts{0, kTwoPi};
  if (e.Rx > 0) {
    for (const double x : {window.left(), window.right()}) {
      const double c = (x - e.Centre.x()) / e.Rx;
      if (c < -1 || c > 1) continue;
      const double t = std::acos(c);
      cuts.push_back(t);
      cuts.push_back(kTwoPi - t);
    }
  }
  if (e.Ry > 0) {
    for (const double y : {window.top(), window.bottom()}) {
      const double s = (e.Centre.y() - y) / e.Ry;
      if (s < -1 || s > 1) continue;
      // y = cy - ry sin t gives sin t = s. asin lies in [-pi/2, pi/2], so a negative root is moved
      // up by 2pi, and the second root pi - t already lies in [pi/2, 3pi/2].
      const double t = std::asin(s);
      cuts.push_back(t < 0 ? t + kTwoPi : t);
      cuts.push_back(kPi - t);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// Parameter intervals of the whole ellipse that lie in window; one that runs through 3 o'clock
// ends beyond 2pi.
std::vector<Interval> VisibleIntervals(const EllipseShape& e, const QRectF& window) {
  const std::vector<double> cuts = WindowCrossings(e, window);
  std::vector<Interval> visible;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i];
    const double b = cuts[i + 1];
    // Between neighbouring cuts the curve crosses no bounding line, so the midpoint decides the
    // whole interval. Equal cuts give empty intervals, which are skipped.
    if (!(b > a) || !InWindow(e.At((a + b) / 2), window)) continue;
    // A cut by a line that lies outside the window leaves both sides visible, so they are merged.
    if (!visible.empty() && visible.back().second == a) {
      visible.back().second = b;
    } else {
      visible.emplace_back(a, b);
    }
  }
  // A run through 3 o'clock is split at 0 and 2pi, and its two ends are joined into one: [0, pi/3]
  // and [5pi/3, 2pi] become [5pi/3, 7pi/3].
  if (visible.size() >= 2 && visible.front().first == 0 && visible.back().second == kTwoPi) {
    visible.back().second = kTwoPi + visible.front().second;
    visible.erase(visible.begin());
  }
  return visible;
}

// The parameter step whose chord stays within kMaxSagitta of the curve around t.
double ParameterStep(const EllipseShape& e, double t) {
  const double speed = std::hypot(e.Rx * std::sin(t), e.Ry * std::cos(t));
  if (!(speed > 0)) return 0.05;
  // The ellipse's radius of curvature at t. A zero radius with nonzero speed makes it infinite,
  // and the chord is then held to kMaxChord.
  const double curvatureRadius = speed * speed * speed / (e.Rx * e.Ry);
  const double chord =
      std::clamp(std::sqrt(8 * kMaxSagitta * curvatureRadius), kMaxSagitta, kMaxChord);
  return std::clamp(chord / speed, kMinParameterStep, 0.05);
}

QPolygonF Sample(const EllipseShape& e, double from, double to) {
  QPolygonF points;
  points << e.At(from);
  double t = from;
  for (int i = 0; t < to && i < kMaxSamplesPerPiece; ++i) {
    t = std::min(to, t + ParameterStep(e, t));
    points << e.At(t);
  }
  return points;
}

}  // namespace

bool ClipSegment(QPointF& p0, QPointF& p1, const QRectF& window) {
  const double dx = p1.x() - p0.x();
  const double dy = p1.y() - p0.y();
  double t0 = 0;
  double t1 = 1;
  // Keeps the part of the segment where p * t <= q.
  const auto keep = [&t0, &t1](double p, double q) {
    // A zero p means the segment runs parallel to this edge, and it is kept whole or dropped by
    // the side p0 lies on.
    if (p == 0) return q >= 0;
    const double r = q / p;
    // A negative p marks where the segment enters past this edge and raises t0; a positive one
    // marks where it leaves and lowers t1. Bounds that cross mean nothing lies inside.
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!keep(-dx, p0.x() - window.left()) || !keep(dx, window.right() - p0.x()) ||
      !keep(-dy, p0.y() - window.top()) || !keep(dy, window.bottom() - p0.y())) {
    return false;
  }
  // Both ends are computed from the original p0. A zero-length segment keeps or drops its single
  // point.
  const QPointF start = p0;
  if (t1 < 1) p1 = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
  if (t0 > 0) p0 = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
  return true;
}

std::optional<QRectF> ClampBox(double x1, double y1, double x2, double y2, const QRectF& window) {
  const double left = std::max(std::min(x1, x2), window.left());
  const double right = std::min(std::max(x1, x2), window.right());
  const double top = std::max(std::min(y1, y2), window.top());
  const double bottom = std::min(std::max(y1, y2), window.bottom());
  // Touching edges still give a box of zero width or height; only disjoint ones give nothing.
  if (left > right || top > bottom) return std::nullopt;
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPointF EllipseShape::At(double t) const {
  // y is subtracted because device y grows downwards, which makes a growing t turn
  // counterclockwise on the screen.
  return QPointF(Centre.x() + Rx * std::cos(t), Centre.y() - Ry * std::sin(t));
}

double EllipseShape::RayParameter(QPointF p) const {
  const double dx = p.x() - Centre.x();
  const double dy = p.y() - Centre.y();
  if (dx == 0 && dy == 0) return 0;
  // The ray meets the ellipse where (rx cos t, ry sin t) points along (dx, -dy).
  const double t = Rx > 0 && Ry > 0 ? std::atan2(-dy * Rx, dx * Ry) : std::atan2(-dy, dx);
  return t < 0 ? t + kTwoPi : t;
}

bool EllipseShape::Contains(QPointF p) const {
  if (!(Rx > 0 && Ry > 0)) return false;
  const double u = (p.x() - Centre.x()) / Rx;
  const double v = (p.y() - Centre.y()) / Ry;
  return u * u + v * v <= 1;
}

double CounterclockwiseSweep(double start, double end) {
  constexpr double kSameRay = 1e-12;
  // fmod keeps the sign of end - start, so a negative result is wrapped: start 3pi/2 and end pi/2
  // give -pi, then pi.
  double sweep = std::fmod(end - start, kTwoPi);
  if (sweep < 0) sweep += kTwoPi;
  if (sweep <= kSameRay || sweep >= kTwoPi - kSameRay) return kTwoPi;
  return sweep;
}

std::vector<QPolygonF> FlattenVisibleArc(const EllipseShape& ellipse, double start, double sweep,
                                         const QRectF& window) {
  const double end = start + sweep;
  std::vector<Interval> pieces;
  for (const Interval& v : VisibleIntervals(ellipse, window)) {
    // Visible intervals can reach past 2pi and the arc can end past it too, so each interval is
    // tried one turn down, in place and one turn up, to catch every overlap.
    for (const double shift : {-kTwoPi, 0.0, kTwoPi}) {
      const double from = std::max(start, v.first + shift);
      const double to = std::min(end, v.second + shift);
      if (from < to) pieces.emplace_back(from, to);
    }
  }
  std::sort(pieces.begin(), pieces.end());
  std::vector<Interval> joined;
  for (const Interval& piece : pieces) {
    // Pieces that merely touch are joined, so one polyline crosses the seam between shifted
    // copies.
    if (!joined.empty() && joined.back().second >= piece.first) {
      joined.back().second = std::max(joined.back().second, piece.second);
    } else {
      joined.push_back(piece);
    }
  }
  std::vector<QPolygonF> lines;
  lines.reserve(joined.size());
  for (const Interval& piece : joined) lines.push_back(Sample(ellipse, piece.first, piece.second));
  return lines;
}

QPolygonF VisibleEllipseArea(const EllipseShape& ellipse, const QRectF& window) {
  // The area is convex, and every point gathered here lies on its border: the ellipse's own
  // border inside the window, and the window's corners inside the ellipse.
  QPolygonF points;
  for (const QPolygonF& line : FlattenVisibleArc(ellipse, 0, kTwoPi, window)) points << line;
  for (const QPointF corner :
       {window.topLeft(), window.topRight(), window.bottomRight(), window.bottomLeft()}) {
    if (ellipse.Contains(corner)) points << corner;
  }
  if (points.size() < 3) return QPolygonF();
  // The mean of points on a convex border lies inside it, so their angles about the mean give
  // border order.
  QPointF middle(0, 0);
  for (const QPointF& p : points) middle += p;
  middle /= static_cast<double>(points.size());
  const auto angleOf = [middle](QPointF p) {
    return std::atan2(p.y() - middle.y(), p.x() - middle.x());
  };
  std::sort(points.begin(), points.end(),
            [&angleOf](QPointF a, QPointF b) { return angleOf(a) < angleOf(b); });
  return points;
}

}  // namespace tarvik
