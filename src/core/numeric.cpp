#include "core/numeric.h"

#include <cmath>
#include <limits>

namespace tarvik {

std::int32_t RoundToInt(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  const double r = std::nearbyint(v);  // default rounding mode: nearest, halves to even
  if (r <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (r >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

float ToSingle(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);  // NaN and in-range values convert as they are
}

}  // namespace tarvik
