// Geometry for the painter surface's curved lines and polygons: the circle of a curved side, and
// outlines cut to a window when their coordinates lie too far out for the painter.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

#include "core/surface/surface.h"
#include "qt/surface_clip.h"

namespace tarvik {

// The circle arc from one screen point to another turning by sweepDegrees, counterclockwise on
// the screen positive; nothing for a straight or empty side, or a turn of a whole circle or more.
struct ScreenArc {
  EllipseShape Circle;  // Rx == Ry
  double Start = 0;     // parameter of the first point, in [0, 2pi)
  double Sweep = 0;     // radians, counterclockwise positive
};
std::optional<ScreenArc> ScreenArcBetween(QPointF from, QPointF to, double sweepDegrees);

// Whether every corner of a closed outline lies in reach and each curved side, from the corner
// before it, is one that arcFits takes.
bool OutlineWithin(const std::vector<SurfacePoint>& points, const QRectF& reach,
                   const std::function<bool(const ScreenArc&)>& arcFits);

// The points between from and to on the arc that turns by sweepDegrees, such that the chords
// through them stray at most maxSagitta from the arc (but never more than kMaxChordsPerArc of
// them). Worked out along the chord, so that an arc of a huge circle keeps its course.
inline constexpr int kMaxChordsPerArc = 4096;
void AppendArcPoints(QPolygonF& points, QPointF from, QPointF to, double sweepDegrees,
                     double maxSagitta);

// The outline of a polygon with curved sides as straight segments, as AppendArcPoints cuts them.
QPolygonF FlattenOutline(const std::vector<SurfacePoint>& points, double maxSagitta);

// The part of a polygon that lies in window (every edge of the result that is not an edge of
// the polygon lies on window's border).
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& window);

}  // namespace tarvik
