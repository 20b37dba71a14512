// The colours a picture is shown in. Every drawing paints for a white background; on the dark
// palette a surface in between turns its greys over (white to near black, black to near white)
// and lifts dark colours, so that the same drawing reads on a dark background.
#pragma once

#include <cstdint>

#include "core/surface/forwarding_surface.h"

namespace tarvik {

enum class PicturePalette : std::uint8_t { kLight, kDark };

// The colour that a colour painted for the light palette takes on the given one.
Colour InPalette(Colour colour, PicturePalette palette);

// Draws onto another surface in a palette; on the light one it changes nothing.
class PaletteSurface final : public ForwardingSurface {
 public:
  PaletteSurface(Surface& inner, PicturePalette palette);

  void SetPenColour(Colour c) override;
  void SetFillColour(Colour c) override;
  void SetTextColour(Colour c) override;

 private:
  Colour Shown(Colour c) const { return InPalette(c, palette_); }

  PicturePalette palette_;
};

}  // namespace tarvik
