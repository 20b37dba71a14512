// Repaints the whole picture from the lines of one section.
#pragma once

#include <string_view>

#include "core/classic/render_state.h"
#include "core/drawing_progress.h"
#include "core/script/line_list.h"
#include "core/surface/surface.h"

namespace tarvik {

inline constexpr int kPictureSize = 500;

// Draws in the preview's renderer state, Renderer(), which carries the layer and text size from
// one section to the next. A progress, when given, counts the lines and may stop the drawing
// between two of them; false when it did.
bool DrawPacLines(const LineList& lines, Surface& surface, DrawingProgress* progress = nullptr);

// The same in a renderer state of the caller's own, swapped in for this one drawing only: the
// preview's state is neither read nor changed, and what the drawing leaves is kept in state.
void DrawPacLines(const LineList& lines, Surface& surface, RendererState& state);

// DrawPacLines in its three steps, for a caller that keeps a picture of the grid: FitPacView sets
// the preview renderer's view for the lines, DrawPacGrid draws the grid of that view, DrawPacShapes
// draws the lines over it.
void FitPacView(const LineList& lines);
void DrawPacGrid(Surface& surface);
bool DrawPacShapes(const LineList& lines, Surface& surface, DrawingProgress* progress = nullptr);

// Draws one line of a section as DrawPacLines does, in the preview's renderer state as it
// stands; a caller with a state of its own puts it in place with ScopedRendererState first.
void DrawPacLine(Surface& surface, std::string_view line);

}  // namespace tarvik
