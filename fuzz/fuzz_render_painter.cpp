// Rendering arbitrary text onto the painter surface over the 500 by 500 preview image, in the
// classic and in the complete drawing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "complete_input.h"
#include "qt/painter_surface.h"
#include "render_input.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QImage image(500, 500, QImage::Format_RGB32);
  QPainter painter(&image);
  tarvik::PainterSurface surface(painter);
  tarvik::fuzzing::RenderInput(data, size, surface, [] {});
  tarvik::fuzzing::DrawCompleteInput(data, size, surface, [] {});
  return 0;
}
