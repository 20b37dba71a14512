#include "qt/preview_image.h"

#include <QBuffer>
#include <QPainter>
#include <filesystem>

#include "core/classic/section_renderer.h"
#include "core/numeric.h"
#include "core/script/whole_file.h"
#include "core/surface/recording_surface.h"
#include "qt/painter_surface.h"
#include "qt/png_encoding.h"
#include "qt/svg_surface.h"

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

QImage NewPreviewImage(double devicePixelRatio, const QRect& area) {
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  QImage image(area.size(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.setOffset(area.topLeft());
  image.fill(Qt::white);
  return image;
}

void FramePainter(QPainter& painter, const QImage& image) {
  const double ratio = image.devicePixelRatio();
  // A painter takes a ratio below one as one: a picture shown smaller than its size is scaled
  // down here, or only its top-left corner would be drawn.
  if (ratio < 1) painter.scale(ratio, ratio);
  if (image.offset().isNull()) return;
  painter.translate(-QPointF(image.offset()) / ratio);
}

void RenderSection(const LineList& lines, QImage& image, RendererState& state) {
  QPainter painter(&image);
  FramePainter(painter, image);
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
  FramePainter(painter, image);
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
  // Written as it is drawn, into the temporary file: a drawing of millions of shapes is never
  // held whole.
  const std::string reason = WriteWholeFileFrom(path, [&draw](const ByteSink& sink) {
    SvgSurface svg(sink, kPictureSize, "Tarvik preview");
    draw(svg);
    svg.Finish();
    return std::string();
  });
  return reason.empty() ? std::string() : WriteError(path, reason);
}

}  // namespace tarvik
