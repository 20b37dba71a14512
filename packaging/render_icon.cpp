// Build-time tool: draws the scalable icon at one size, so the icon theme gets bitmaps that
// match the SVG without binary files in the source tree.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kMaxSize = 4096;

int Fail(const char* reason, const char* path) {
  std::fprintf(stderr, "render_icon: %s: %s\n", path, reason);
  return 1;
}

QImage Draw(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return image;
}

// A picture that parses but draws nothing (unsupported elements, a wrong view box) would
// otherwise install as an invisible icon.
bool HasVisiblePixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 0) return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUT.png SIZE\n");
    return 2;
  }
  const char* svg_path = argv[1];
  const char* png_path = argv[2];
  bool size_ok = false;
  const int size = QString::fromLocal8Bit(argv[3]).toInt(&size_ok);
  if (!size_ok || size < 1 || size > kMaxSize) return Fail("size must be 1 to 4096", argv[3]);

  QSvgRenderer renderer(QString::fromLocal8Bit(svg_path));
  if (!renderer.isValid()) return Fail("not a readable SVG picture", svg_path);
  const QImage image = Draw(renderer, size);
  if (!HasVisiblePixel(image)) return Fail("draws nothing", svg_path);
  if (!image.save(QString::fromLocal8Bit(png_path), "PNG")) {
    return Fail("cannot write the picture", png_path);
  }
  return 0;
}
