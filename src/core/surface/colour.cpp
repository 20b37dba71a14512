/*
 * Formats a colour as "#rrggbb": the seven characters and the NUL fill the eight-byte buffer.
 */
#include "core/surface/colour.h"

#include <cstdio>

namespace tarvik {

std::string ColourToHex(Colour c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return buffer;
}

}  // namespace tarvik
