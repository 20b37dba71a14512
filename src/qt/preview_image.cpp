#include "qt/preview_image.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <filesystem>

#include "core/numeric.h"
#include "core/recording_surface.h"
#include "core/section_renderer.h"
#include "core/whole_file.h"
#include "qt/painter_surface.h"
#include "qt/png_encoding.h"

namespace tarvik {
namespace {

std::string WriteError(const std::filesystem::path& path, const std::string& reason) {
  return "cannot write '" + path.string() + "': " + reason;
}

// A failed write leaves whatever path held before. Unlike a save that syncs to disk, this costs
// next to nothing, which matters when a whole library is written. The name stays in bytes all
// the way down, so the file written is the file named, whatever its encoding.
std::string WriteWhole(const std::filesystem::path& path, const QByteArray& bytes) {
  const std::string reason = WriteWholeFile(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return reason.empty() ? std::string() : WriteError(path, reason);
}

}  // namespace

QImage NewPreviewImage(double devicePixelRatio) {
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  const int side = RoundToInt(kPictureSize * ratio);
  QImage image(side, side, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

void RenderSection(const LineList& lines, QImage& image) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  DrawPacLines(lines, surface);
}

void RenderSection(const LineList& lines, QImage& image, RendererState& state) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  DrawPacLines(lines, surface, state);
}

std::vector<std::string> TraceSection(const LineList& lines, QImage& image, RendererState& state) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  RecordingSurface recorder(&surface);
  DrawPacLines(lines, recorder, state);
  return recorder.Calls();
}

std::string WritePng(const QImage& image, const std::filesystem::path& path) {
  QByteArray bytes;
  const std::string error = EncodePng(image, bytes);
  if (!error.empty()) return WriteError(path, error);
  return WriteWhole(path, bytes);
}

std::string WriteSectionSvg(const LineList& lines, RendererState& state,
                            const std::filesystem::path& path) {
  return WriteSvgDrawing([&](Surface& surface) { DrawPacLines(lines, surface, state); }, path);
}

void RenderDrawing(const PictureDrawing& draw, QImage& image) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  draw(surface);
}

std::vector<std::string> TraceDrawing(const PictureDrawing& draw, QImage& image) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  RecordingSurface recorder(&surface);
  draw(recorder);
  return recorder.Calls();
}

std::string WriteSvgDrawing(const PictureDrawing& draw, const std::filesystem::path& path) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setTitle(QStringLiteral("Tarvik preview"));
  // At 96 dots per inch the stated size is the picture's 500 CSS pixels.
  svg.setResolution(96);
  svg.setSize(QSize(kPictureSize, kPictureSize));
  svg.setViewBox(QRect(0, 0, kPictureSize, kPictureSize));
  {
    QPainter painter;
    if (!painter.begin(&svg)) return WriteError(path, "the SVG writer did not start");
    PainterSurface surface(painter);
    draw(surface);
  }
  return WriteWhole(path, buffer.data());
}

}  // namespace tarvik
