// The state of one classic drawing: the view parameters, the current layer, the text size and
// the layer colours. Whoever draws owns one and hands it to every step: the window's preview
// keeps its own, which carries the layer and text size from one part to the next, while an
// export, a thumbnail or a command-line run starts a fresh one.
#pragma once

#include <array>
#include <cstdint>

#include "core/script/script_words.h"
#include "core/surface/colour.h"

namespace tarvik {

struct RViewParams {
  float UnitFactor = 0;      // mils per script unit
  float Scale = 0;           // pixels per mil
  std::int32_t OffsetX = 0;  // pixel column of the script origin
  std::int32_t OffsetY = 0;  // pixels of the origin above the frame's bottom edge
  std::int32_t ViewWidth = 0;
  std::int32_t ViewHeight = 0;  // y is flipped about it
};

inline constexpr int kMaxLayer = 100;

struct RendererState {
  RViewParams View;          // working copy read by every conversion
  RViewParams ViewDefaults;  // written only by the window (or the command-line renderer)
  std::int32_t CurLayer = kSilkscreenTopLayer;
  std::int32_t TextSize = 0;
  std::array<Colour, kMaxLayer + 1> LayerColours{};

  RendererState();
  void Reset() { *this = RendererState(); }
};

// View defaults as the window sets them at start: unit 0.5, scale 0, offsets 275, 500 by 500.
RViewParams StartViewDefaults();
// View defaults after loading a file with the given unit code; previousUnitFactor is kept for
// a file without a grid line.
RViewParams LoadedViewDefaults(std::uint8_t gridUnit, float previousUnitFactor);

}  // namespace tarvik
