#include "core/complete_forms.h"

#include <cmath>

#include "core/utilit.h"

namespace tarvik {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

bool Finite(double v) {
  return std::isfinite(v);
}

bool FinitePath(const PathShape& path) {
  if (!Finite(path.Width)) return false;
  for (const ShapePoint& p : path.Points) {
    if (!Finite(p.X) || !Finite(p.Y) || !Finite(p.Curve)) return false;
  }
  return true;
}

}  // namespace

std::string TokenCursor::Word() const {
  return Is(TokenKind::kWord) ? LowerAscii(tokens_[position_].Source) : std::string();
}

ShapePoint Placed(double cx, double cy, double x, double y, double angle, bool mirror) {
  if (mirror) x = -x;
  const double radians = angle * kRadiansPerDegree;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  return {cx + x * c - y * s, cy + x * s + y * c, 0};
}

bool IsFiniteShape(const Shape& shape) {
  if (const auto* path = std::get_if<PathShape>(&shape.Geometry)) return FinitePath(*path);
  if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry)) {
    return Finite(circle->X) && Finite(circle->Y) && Finite(circle->Radius) &&
           Finite(circle->Width);
  }
  const auto& text = std::get<TextShape>(shape.Geometry);
  return Finite(text.X) && Finite(text.Y) && Finite(text.Size) && Finite(text.Angle);
}

}  // namespace tarvik
