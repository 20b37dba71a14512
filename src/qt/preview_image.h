// Rendering one section into the preview picture, and writing it out as PNG or SVG.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "core/line_list.h"
#include "core/render_state.h"

namespace tarvik {

// A blank picture of the preview's size, 500 by 500 logical pixels, white. On a high-density
// screen it holds devicePixelRatio device pixels for each logical one.
QImage NewPreviewImage(double devicePixelRatio = 1);

// Repaints image with the section's lines in the preview's renderer state, which carries the
// layer and text size on to the next section.
void RenderSection(const LineList& lines, QImage& image);
// The same in a renderer state of the caller's own; the preview's is neither read nor changed.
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

}  // namespace tarvik
