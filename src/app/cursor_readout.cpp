#include "app/cursor_readout.h"

#include <cmath>
#include <optional>

#include "core/classic/view_inverse.h"
#include "core/script/script_words.h"

namespace tarvik {
namespace {

constexpr int kMilDecimals = 1;
constexpr int kMaxDecimals = 6;

QString ShownUnitName(std::uint8_t gridUnit) {
  const std::string_view name = UnitName(gridUnit);
  if (name.empty()) return QStringLiteral("units");
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Enough decimals that the last one stands for a tenth of a mil or less: 3 for mm, 4 for inch,
// 1 for mil, none for micron.
int DecimalsFor(double milsPerUnit) {
  constexpr double kTenthMil = 0.1 * (1 + 1e-6);
  int decimals = 0;
  double step = std::abs(milsPerUnit);
  while (decimals < kMaxDecimals && step > kTenthMil) {
    step /= 10;
    ++decimals;
  }
  return decimals;
}

QString Fixed(double value, int decimals) {
  QString text = QString::number(value, 'f', decimals);
  // A value that rounds to zero reads 0, whichever side of it the pointer is.
  if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0) text.remove(0, 1);
  return text;
}

QString Pair(double x, double y, int decimals, const QString& unit) {
  return QStringLiteral("X %1  Y %2 %3").arg(Fixed(x, decimals), Fixed(y, decimals), unit);
}

}  // namespace

QString CursorReadout(const RViewParams& view, std::uint8_t gridUnit, QPointF point) {
  const std::optional<RScriptPoint> script = PixToScript(point.x(), point.y(), view);
  if (!script) return {};
  const QString mils = Pair(script->MilsX, script->MilsY, kMilDecimals, ShownUnitName(kUnitMil));
  if (gridUnit == kUnitMil) return mils;
  const int decimals = DecimalsFor(view.UnitFactor);
  return Pair(script->UnitsX, script->UnitsY, decimals, ShownUnitName(gridUnit)) +
         QStringLiteral("   (") + mils + QLatin1Char(')');
}

}  // namespace tarvik
