#include "core/classic/render_state.h"

namespace tarvik {

RendererState::RendererState() {
  LayerColours.fill(kBlack);
  LayerColours[kSilkscreenTopLayer] = kGray;
  LayerColours[kSymbolOutlineLayer] = kMaroon;
}

RViewParams StartViewDefaults() {
  RViewParams view;
  view.UnitFactor = 0.5f;
  view.Scale = 0;
  view.OffsetX = 275;
  view.OffsetY = 275;
  view.ViewWidth = 500;
  view.ViewHeight = 500;
  return view;
}

RViewParams LoadedViewDefaults(std::uint8_t gridUnit, float previousUnitFactor) {
  RViewParams view;
  const float factor = classic::MilsPerUnit(gridUnit);
  view.UnitFactor = factor != 0.0f ? factor : previousUnitFactor;
  view.Scale = 1.0f;
  view.OffsetX = 275;
  view.OffsetY = 275;
  view.ViewWidth = 500;
  view.ViewHeight = 400;
  return view;
}

}  // namespace tarvik
