#include "core/kicad/kicad_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/kicad/kicad_text.h"
#include "core/script/script_words.h"

namespace tarvik {
namespace {

constexpr double kCurveToleranceMils = 0.001 / kMmPerMil;

// The centre of the arc from a to b turning by curve degrees counterclockwise: off the chord's
// middle, to its left for a counterclockwise turn of less than half a circle.
ShapePoint ArcCentre(const ShapePoint& a, const ShapePoint& b, double curve) {
  const double chordX = b.X - a.X;
  const double chordY = b.Y - a.Y;
  const double chord = std::hypot(chordX, chordY);
  const double offset = chord / 2 / std::tan(DegreesToRadians(curve) / 2);
  return {(a.X + b.X) / 2 - chordY / chord * offset, (a.Y + b.Y) / 2 + chordX / chord * offset, 0};
}

// The point of that arc turned by the given share of its curve from a.
ShapePoint AlongArc(const ShapePoint& a, const ShapePoint& centre, double curve, double share) {
  const double turn = DegreesToRadians(curve) * share;
  const double rx = a.X - centre.X;
  const double ry = a.Y - centre.Y;
  return {centre.X + rx * std::cos(turn) - ry * std::sin(turn),
          centre.Y + rx * std::sin(turn) + ry * std::cos(turn), 0};
}

}  // namespace

ShapePoint ArcMiddle(const ShapePoint& a, const ShapePoint& b, double curve) {
  return AlongArc(a, ArcCentre(a, b, curve), curve, 0.5);
}

// The points of the curve from a to b, b included, a left out.
std::vector<ShapePoint> Flattened(const ShapePoint& a, const ShapePoint& b, double curve) {
  const ShapePoint centre = ArcCentre(a, b, curve);
  const double radius = std::hypot(a.X - centre.X, a.Y - centre.Y);
  const double turn = DegreesToRadians(std::fabs(curve));
  const double step =
      radius > kCurveToleranceMils ? 2 * std::acos(1 - kCurveToleranceMils / radius) : turn;
  const int count = std::clamp(static_cast<int>(std::ceil(turn / step)), 1, 360);
  std::vector<ShapePoint> points;
  for (int i = 1; i < count; ++i) {
    points.push_back(AlongArc(a, centre, curve, static_cast<double>(i) / count));
  }
  points.push_back(b);
  return points;
}

}  // namespace tarvik
