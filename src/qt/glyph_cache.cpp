/*
 * Sets QT_NO_FT_CACHE to 1 when it is unset or empty.
 */
#include "qt/glyph_cache.h"

#include <QByteArray>
#include <QtGlobal>

namespace tarvik {

void DrawGlyphsAfresh() {
  if (qEnvironmentVariableIsEmpty("QT_NO_FT_CACHE")) qputenv("QT_NO_FT_CACHE", QByteArray("1"));
}

}  // namespace tarvik
