// Rendering one section into the preview picture, and writing it out as PNG or SVG.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/classic/render_state.h"
#include "core/script/line_list.h"
#include "core/surface/surface.h"

namespace tarvik {

// A blank picture of the preview's size, 500 by 500 logical pixels, white. On a high-density
// screen it holds devicePixelRatio device pixels for each logical one.
QImage NewPreviewImage(double devicePixelRatio = 1);
// Only the area of that picture given in its device pixels: the image holds that area alone and
// keeps where it lies as its offset(). A drawing into it goes through a painter FramePainter set.
QImage NewPreviewImage(double devicePixelRatio, const QRect& area);
// Sets a painter of image to draw in the coordinates of the whole picture, whatever area of it
// the image holds.
void FramePainter(QPainter& painter, const QImage& image);

// Repaints image with the section's lines in the given state of the drawing, which keeps the
// layer and text size they leave for the next section drawn in it.
void RenderSection(const LineList& lines, QImage& image, RendererState& state);

// Draws as RenderSection does and returns every surface call in order, one line each, as
// RecordingSurface logs them.
std::vector<std::string> TraceSection(const LineList& lines, QImage& image, RendererState& state);

// Each returns an error naming the file and the reason, or an empty text on success. The file is
// written as WriteWholeFile writes it: one that cannot be written completely, or is read-only,
// is left as it was. The name is the file system's own bytes: one that is not valid UTF-8 is
// written as named.
std::string WritePng(const QImage& image, const std::filesystem::path& path);
std::string WriteSectionSvg(const LineList& lines, RendererState& state,
                            const std::filesystem::path& path);

// A drawing of the whole picture onto a surface, for the writers below that take any drawing.
using PictureDrawing = std::function<void(Surface&)>;

// Repaints image with the drawing.
void RenderDrawing(const PictureDrawing& draw, QImage& image);

// The same, returning every surface call in order, as TraceSection does.
std::vector<std::string> TraceDrawing(const PictureDrawing& draw, QImage& image);

// Writes the drawing as an SVG file, as WriteSectionSvg writes a section.
std::string WriteSvgDrawing(const PictureDrawing& draw, const std::filesystem::path& path);

}  // namespace tarvik
