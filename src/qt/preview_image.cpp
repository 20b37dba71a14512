#include "qt/preview_image.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <filesystem>
#include <system_error>

#include "core/recording_surface.h"
#include "core/section_renderer.h"
#include "qt/painter_surface.h"

namespace tarvik {
namespace {

std::string WriteError(const QString& path, const QString& reason) {
  return "cannot write '" + path.toStdString() + "': " + reason.toStdString();
}

std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Writes bytes to a file beside path, then renames it over path, so that a failed write leaves
// whatever path held before. Unlike a save that syncs to disk, this costs next to nothing, which
// matters when a whole library is written.
std::string WriteWhole(const QString& path, const QByteArray& bytes) {
  const QString partial = path + QStringLiteral(".part");
  QFile file(partial);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return WriteError(path, file.errorString());
  }
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  const QString reason = file.errorString();
  file.close();
  if (!written) {
    QFile::remove(partial);
    return WriteError(path, reason);
  }
  std::error_code error;
  std::filesystem::rename(LocalPath(partial), LocalPath(path), error);
  if (error) {
    QFile::remove(partial);
    return WriteError(path, QString::fromStdString(error.message()));
  }
  return {};
}

}  // namespace

QImage NewPreviewImage() {
  QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void RenderSection(const LineList& lines, QImage& image) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  DrawPacLines(lines, surface);
}

std::vector<std::string> TraceSection(const LineList& lines, QImage& image) {
  QPainter painter(&image);
  PainterSurface surface(painter);
  RecordingSurface recorder(&surface);
  DrawPacLines(lines, recorder);
  return recorder.Calls();
}

std::string WritePng(const QImage& image, const QString& path) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return WriteError(path, writer.errorString());
  return WriteWhole(path, buffer.data());
}

std::string WriteSectionSvg(const LineList& lines, const QString& path) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kPictureSize, kPictureSize));
  svg.setViewBox(QRect(0, 0, kPictureSize, kPictureSize));
  {
    QPainter painter;
    if (!painter.begin(&svg))
      return WriteError(path, QStringLiteral("the SVG writer did not start"));
    PainterSurface surface(painter);
    DrawPacLines(lines, surface);
  }
  return WriteWhole(path, buffer.data());
}

}  // namespace tarvik
