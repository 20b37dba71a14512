// Layer and text-size commands, layer colours, and placing every text of the preview.
#pragma once

#include <string>
#include <string_view>

#include "core/classic/render_state.h"
#include "core/surface/colour.h"
#include "core/surface/surface.h"

namespace tarvik {

// Each reads or changes the given state of one drawing.
void SetLayer(RendererState& state, std::string_view line);
void SetTextSize(RendererState& state, std::string_view rest);
// Colour of the current layer; black for layers below 0.
Colour LayerColour(const RendererState& state);

enum TextAlign : int { kAlignStart = 0, kAlignEnd = 1 };

void PlaceText(Surface& surface, std::string_view text, int x, int y, int angle, int height,
               int align);

}  // namespace tarvik
