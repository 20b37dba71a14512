/*
 * Names a unit code for the user and picks how many decimals a length in that unit needs.
 */
#include "app/unit_text.h"

#include <cmath>
#include <string_view>

#include "core/script/script_words.h"

namespace tarvik {

QString UnitText(std::uint8_t unit) {
  const std::string_view name = UnitName(unit);
  if (name.empty()) return QStringLiteral("units");
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

int DecimalsFor(double milsPerUnit) {
  constexpr int kMaxDecimals = 6;
  // A hair above a tenth, so a step that lands on a tenth only through rounding still stops there.
  constexpr double kTenthMil = 0.1 * (1 + 1e-6);
  int decimals = 0;
  double step = std::abs(milsPerUnit);
  while (decimals < kMaxDecimals && step > kTenthMil) {
    step /= 10;
    ++decimals;
  }
  return decimals;
}

}  // namespace tarvik
