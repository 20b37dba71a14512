// Conversions between reals and integers that are defined for every input.
#pragma once

#include <cstdint>

namespace tarvik {

// Rounds to the nearest integer, halves to even. NaN gives 0; values beyond the 32-bit range,
// infinities included, are clamped to its ends.
std::int32_t RoundToInt(double v);

// Stores v as a single: values beyond the float range become infinite instead of undefined.
float ToSingle(double v);

// Halves an integer, truncating toward zero.
inline constexpr std::int32_t HalfOf(std::int32_t v) {
  return v / 2;
}

}  // namespace tarvik
