#include "core/surface/picture_palette.h"

#include <algorithm>

namespace tarvik {
namespace {

// The dark palette's background and its brightest grey.
constexpr int kDarkest = 0x20;
constexpr int kLightest = 0xE0;
// Colours darker than this (of 255) are lifted towards white until they reach it.
constexpr int kLeastLuminance = 140;

Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r << 16) | (g << 8) | b);
}

int Luminance(int r, int g, int b) {
  return (299 * r + 587 * g + 114 * b) / 1000;
}

}  // namespace

Colour InPalette(Colour colour, PicturePalette palette) {
  if (palette == PicturePalette::kLight) return colour;
  const int r = RedOf(colour);
  const int g = GreenOf(colour);
  const int b = BlueOf(colour);
  if (r == g && g == b) {
    const int grey = kDarkest + (255 - r) * (kLightest - kDarkest) / 255;
    return Rgb(grey, grey, grey);
  }
  const int luminance = Luminance(r, g, b);
  if (luminance >= kLeastLuminance) return colour;
  // Mixed with white by the share that brings the luminance up to the least one.
  const int share = (kLeastLuminance - luminance) * 256 / (255 - luminance);
  auto lift = [share](int c) { return std::min(255, c + (255 - c) * share / 256); };
  return Rgb(lift(r), lift(g), lift(b));
}

PaletteSurface::PaletteSurface(Surface& inner, PicturePalette palette)
    : ForwardingSurface(inner), palette_(palette) {
  // Texts drawn before any text colour is set take the surface's default, which is black.
  if (palette_ != PicturePalette::kLight) Inner().SetTextColour(Shown(kBlack));
}

void PaletteSurface::SetPenColour(Colour c) {
  Inner().SetPenColour(Shown(c));
}
void PaletteSurface::SetFillColour(Colour c) {
  Inner().SetFillColour(Shown(c));
}
void PaletteSurface::SetTextColour(Colour c) {
  Inner().SetTextColour(Shown(c));
}

}  // namespace tarvik
