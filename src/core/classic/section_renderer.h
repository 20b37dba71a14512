// Repaints the whole picture from the lines of one section.
#pragma once

#include <string_view>

#include "core/classic/render_state.h"
#include "core/drawing_progress.h"
#include "core/script/line_list.h"
#include "core/surface/surface.h"

namespace tarvik {

inline constexpr int kPictureSize = 500;

// Draws in the state of the drawing, which the caller owns: its view defaults decide the frame,
// and the layer and text size the lines leave set stay in it for whatever is drawn next in the
// same state (the window's preview carries them from one section to the next). A progress, when
// given, counts the lines and may stop the drawing between two of them; false when it did.
bool DrawPacLines(const LineList& lines, Surface& surface, RendererState& state,
                  DrawingProgress* progress = nullptr);

// DrawPacLines in its three steps, for a caller that keeps a picture of the grid: FitPacView sets
// the state's working view for the lines, DrawPacGrid draws the grid of that view, DrawPacShapes
// draws the lines over it.
void FitPacView(const LineList& lines, RendererState& state);
void DrawPacGrid(Surface& surface, const RViewParams& view);
bool DrawPacShapes(const LineList& lines, Surface& surface, RendererState& state,
                   DrawingProgress* progress = nullptr);

// Draws one line of a section as DrawPacLines does, in the state as it stands.
void DrawPacLine(Surface& surface, RendererState& state, std::string_view line);

}  // namespace tarvik
