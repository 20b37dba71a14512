// Geometry that keeps the painter surface exact and quick with coordinates anywhere in the int
// range: shapes are cut to a window a little larger than the paint device, and ellipses too large
// for the painter's curve approximation are flattened here, only where they can be seen.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace tarvik {

inline constexpr double kTwoPi = 6.283185307179586;

// Cuts the segment p0-p1 to window, keeping its line. False when nothing of it lies inside.
bool ClipSegment(QPointF& p0, QPointF& p1, const QRectF& window);

// The rectangle with corners (x1, y1) and (x2, y2), in any order, limited to window. Cutting
// moves only edges that lie outside window; nothing when the two do not meet.
std::optional<QRectF> ClampBox(double x1, double y1, double x2, double y2, const QRectF& window);

// An axis-aligned ellipse in device coordinates (y down).
struct EllipseShape {
  QPointF Centre;
  double Rx = 0;  // half width
  double Ry = 0;  // half height

  // The point of parameter t; t grows counterclockwise on the screen, 0 at 3 o'clock.
  QPointF At(double t) const;
  // The parameter where the ray from the centre through p meets the ellipse, in [0, 2pi).
  // A ray of no direction (p at the centre) gives 0.
  double RayParameter(QPointF p) const;
  bool Contains(QPointF p) const;
};

// The counterclockwise sweep from the start ray to the end ray, in (0, 2pi]; rays that coincide
// give the whole turn.
double CounterclockwiseSweep(double start, double end);

// The parts of the arc from parameter start over sweep (counterclockwise) that lie in window,
// as polylines whose chords stray from the curve by well under a pixel.
std::vector<QPolygonF> FlattenVisibleArc(const EllipseShape& ellipse, double start, double sweep,
                                         const QRectF& window);

// The part of the ellipse's interior that lies in window, as a convex polygon (empty when none).
QPolygonF VisibleEllipseArea(const EllipseShape& ellipse, const QRectF& window);

}  // namespace tarvik
