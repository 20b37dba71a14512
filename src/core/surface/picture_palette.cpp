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
    : inner_(inner), palette_(palette) {
  // Texts drawn before any text colour is set take the surface's default, which is black.
  if (palette_ != PicturePalette::kLight) inner_.SetTextColour(Shown(kBlack));
}

void PaletteSurface::SetPenColour(Colour c) {
  inner_.SetPenColour(Shown(c));
}
void PaletteSurface::SetPenWidth(int width) {
  inner_.SetPenWidth(width);
}
void PaletteSurface::SetFillColour(Colour c) {
  inner_.SetFillColour(Shown(c));
}
void PaletteSurface::ClearFill() {
  inner_.ClearFill();
}
void PaletteSurface::SetFont(int height, const std::string& name) {
  inner_.SetFont(height, name);
}
void PaletteSurface::MoveTo(int x, int y) {
  inner_.MoveTo(x, y);
}
void PaletteSurface::LineTo(int x, int y) {
  inner_.LineTo(x, y);
}
void PaletteSurface::Rectangle(int x1, int y1, int x2, int y2) {
  inner_.Rectangle(x1, y1, x2, y2);
}
void PaletteSurface::Ellipse(int x1, int y1, int x2, int y2) {
  inner_.Ellipse(x1, y1, x2, y2);
}
void PaletteSurface::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  inner_.Arc(x1, y1, x2, y2, sx, sy, ex, ey);
}
int PaletteSurface::TextWidth(std::string_view text) {
  return inner_.TextWidth(text);
}
int PaletteSurface::TextHeight(std::string_view text) {
  return inner_.TextHeight(text);
}
void PaletteSurface::TextOut(int x, int y, int angle, std::string_view text) {
  inner_.TextOut(x, y, angle, text);
}
void PaletteSurface::CurveTo(int x, int y, double sweep) {
  inner_.CurveTo(x, y, sweep);
}
void PaletteSurface::Polygon(const std::vector<SurfacePoint>& points) {
  inner_.Polygon(points);
}
void PaletteSurface::SetTextColour(Colour c) {
  inner_.SetTextColour(Shown(c));
}
void PaletteSurface::MirroredTextOut(int x, int y, int angle, std::string_view text) {
  inner_.MirroredTextOut(x, y, angle, text);
}

}  // namespace tarvik
