// Rendering one section into the preview picture, and writing it out as PNG or SVG.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/line_list.h"

namespace tarvik {

// A blank picture of the preview's size, 500 by 500 logical pixels, white. On a high-density
// screen it holds devicePixelRatio device pixels for each logical one.
QImage NewPreviewImage(double devicePixelRatio = 1);

// Repaints image with the section's lines, in the renderer's state as it stands.
void RenderSection(const LineList& lines, QImage& image);

// The same, returning every surface call in order, one line each, as RecordingSurface logs them.
std::vector<std::string> TraceSection(const LineList& lines, QImage& image);

// Each returns an error naming the file and the reason, or an empty text on success. A file that
// cannot be written completely is left as it was; a leftover "PATH.part" is removed.
std::string WritePng(const QImage& image, const QString& path);
std::string WriteSectionSvg(const LineList& lines, const QString& path);

// The same for a local file name given as the file system's own bytes. A name that is not valid
// UTF-8 cannot pass through a QString unchanged; these write to exactly the file named.
std::string WritePng(const QImage& image, const std::filesystem::path& path);
std::string WriteSectionSvg(const LineList& lines, const std::filesystem::path& path);

}  // namespace tarvik
