// The schematic pin: stem, connection circle, label, dot and clock marks, and name.
#pragma once

#include <string_view>

#include "core/classic/render_state.h"
#include "core/surface/surface.h"

namespace tarvik {

// rest is the pin line after "pin ", drawn in the given working view.
void DrawPin(Surface& surface, const RViewParams& view, std::string_view rest);

}  // namespace tarvik
