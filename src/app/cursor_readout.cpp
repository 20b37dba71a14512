/*
 * Turns a point of the picture into the status line's coordinate text. The point is mapped back to
 * script coordinates and always shown in mils; for any other grid unit, that unit's values come
 * first.
 */
#include "app/cursor_readout.h"

#include <optional>

#include "app/unit_text.h"
#include "core/classic/view_inverse.h"
#include "core/script/script_words.h"

namespace tarvik {
namespace {

constexpr int kMilDecimals = 1;

QString Fixed(double value, int decimals) {
  // Fixed(-0.04, 1) gives "-0.0", which the next step turns into "0.0".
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
  const QString mils = Pair(script->MilsX, script->MilsY, kMilDecimals, UnitText(kUnitMil));
  if (gridUnit == kUnitMil) return mils;
  // The grid unit's decimals come from the view's unit factor rather than a fixed count.
  const int decimals = DecimalsFor(view.UnitFactor);
  return Pair(script->UnitsX, script->UnitsY, decimals, UnitText(gridUnit)) +
         QStringLiteral("   (") + mils + QLatin1Char(')');
}

}  // namespace tarvik
