// The renderer's state for a whole run: the view parameters, the current layer, the text size
// and the layer colours. It is never reset between previews; a fresh run starts from Reset().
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

// The one renderer state of the process.
RendererState& Renderer();

// Puts a state of its own in place of the process's renderer state for as long as it lives, so
// that a drawing made meanwhile (a thumbnail, an exported picture) neither reads nor changes what
// the preview carries from one section to the next. What that drawing leaves behind is kept in
// the given state.
class ScopedRendererState {
 public:
  explicit ScopedRendererState(RendererState& state);
  ~ScopedRendererState();
  ScopedRendererState(const ScopedRendererState&) = delete;
  ScopedRendererState& operator=(const ScopedRendererState&) = delete;

 private:
  RendererState& state_;
};

// View defaults as the window sets them at start: unit 0.5, scale 0, offsets 275, 500 by 500.
RViewParams StartViewDefaults();
// View defaults after loading a file with the given unit code; previousUnitFactor is kept for
// a file without a grid line.
RViewParams LoadedViewDefaults(std::uint8_t gridUnit, float previousUnitFactor);

}  // namespace tarvik
