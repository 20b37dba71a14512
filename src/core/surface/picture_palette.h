// The colours a picture is shown in. Every drawing paints for a white background; on the dark
// palette a surface in between turns its greys over (white to near black, black to near white)
// and lifts dark colours, so that the same drawing reads on a dark background.
#pragma once

#include <cstdint>

#include "core/surface/surface.h"

namespace tarvik {

enum class PicturePalette : std::uint8_t { kLight, kDark };

// The colour that a colour painted for the light palette takes on the given one.
Colour InPalette(Colour colour, PicturePalette palette);

// Draws onto another surface in a palette; on the light one it changes nothing.
class PaletteSurface final : public Surface {
 public:
  PaletteSurface(Surface& inner, PicturePalette palette);

  void SetPenColour(Colour c) override;
  void SetPenWidth(int width) override;
  void SetFillColour(Colour c) override;
  void ClearFill() override;
  void SetFont(int height, const std::string& name) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void TextOut(int x, int y, int angle, std::string_view text) override;
  void CurveTo(int x, int y, double sweep) override;
  void Polygon(const std::vector<SurfacePoint>& points) override;
  void SetTextColour(Colour c) override;
  void MirroredTextOut(int x, int y, int angle, std::string_view text) override;

 private:
  Colour Shown(Colour c) const { return InPalette(c, palette_); }

  Surface& inner_;
  PicturePalette palette_;
};

}  // namespace tarvik
