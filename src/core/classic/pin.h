// The schematic pin: stem, connection circle, label, dot and clock marks, and name.
#pragma once

#include <string_view>

#include "core/surface/surface.h"

namespace tarvik {

// rest is the pin line after "pin ".
void DrawPin(Surface& surface, std::string_view rest);

}  // namespace tarvik
