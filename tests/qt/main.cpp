// The surface needs fonts and the palette, so the tests run inside a QGuiApplication.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "qt/glyph_cache.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // No screen is needed; CTest sets this too, but test discovery runs the binary bare.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tarvik::DrawGlyphsAfresh();
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
