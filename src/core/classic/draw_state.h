// Layer and text-size commands, layer colours, and placing every text of the preview.
#pragma once

#include <string>
#include <string_view>

#include "core/surface/colour.h"
#include "core/surface/surface.h"

namespace tarvik {

void SetLayer(std::string_view line);
void SetTextSize(std::string_view rest);
// Colour of the current layer; black for layers below 0.
Colour LayerColour();

enum TextAlign : int { kAlignStart = 0, kAlignEnd = 1 };

void PlaceText(Surface& surface, std::string_view text, int x, int y, int angle, int height,
               int align);

}  // namespace tarvik
