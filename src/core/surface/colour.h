// 24-bit RGB colours as 0xRRGGBB.
#pragma once

#include <cstdint>
#include <string>

namespace tarvik {

using Colour = std::uint32_t;

// Values are 0xRRGGBB; kGreen and kMaroon use the half-intensity channel 0x80.
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kSilver = 0xC0C0C0;
inline constexpr Colour kGray = 0x808080;
inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kMaroon = 0x800000;

// Each channel is shifted down and masked to 0..255, so bits above the 24th are dropped: kMaroon,
// 0x800000, gives red 128, green 0, blue 0.
inline constexpr int RedOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
inline constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}

// "#rrggbb" in lower case.
std::string ColourToHex(Colour c);

}  // namespace tarvik
