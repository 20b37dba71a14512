#include "core/classic/render_state.h"

namespace tarvik {

RendererState::RendererState() {
  LayerColours.fill(kBlack);
  LayerColours[kSilkscreenTopLayer] = kGray;
  LayerColours[kSymbolOutlineLayer] = kMaroon;
}

namespace {

// The origin sits 275 pixels in from the left and up from the bottom of a 500-pixel-wide frame.
RViewParams ViewAtHome(float unitFactor, float scale, std::int32_t viewHeight) {
  return RViewParams{.UnitFactor = unitFactor,
                     .Scale = scale,
                     .OffsetX = 275,
                     .OffsetY = 275,
                     .ViewWidth = 500,
                     .ViewHeight = viewHeight};
}

}  // namespace

RViewParams StartViewDefaults() {
  return ViewAtHome(0.5f, 0, 500);
}

RViewParams LoadedViewDefaults(std::uint8_t gridUnit, float previousUnitFactor) {
  const float factor = classic::MilsPerUnit(gridUnit);
  return ViewAtHome(factor != 0.0f ? factor : previousUnitFactor, 1.0f, 400);
}

}  // namespace tarvik
