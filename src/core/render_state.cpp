/*
 * Keeps the renderer's process-wide state and builds the view settings used at start and after
 * loading a file. ScopedRendererState swaps a caller's state in for its lifetime, and the same
 * swap run again on destruction puts the old state back.
 */
#include "core/render_state.h"

#include <utility>

namespace tarvik {

RendererState::RendererState() {
  // Every layer starts black; only the two entries set next differ.
  LayerColours.fill(kBlack);
  LayerColours[21] = kGray;
  LayerColours[94] = kMaroon;
}

RendererState& Renderer() {
  // A function-local static is built once, on the first call, and every caller then gets the same
  // object.
  static RendererState state;
  return state;
}

ScopedRendererState::ScopedRendererState(RendererState& state) : state_(state) {
  // The old global state now sits in state_. The destructor's second swap restores it and hands
  // the caller's object back with any changes made meanwhile. Nested scopes therefore have to end
  // in the reverse order of their start.
  std::swap(Renderer(), state_);
}

ScopedRendererState::~ScopedRendererState() {
  std::swap(Renderer(), state_);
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

namespace {

// Mils per script unit for each unit code; 0 for a code that names no unit.
float UnitFactorOf(std::uint8_t gridUnit) {
  switch (gridUnit) {
    case 1:  // millimetre
      return 39.37f;
    case 2:  // inch
      return 1000.0f;
    case 3:  // mil
      return 1.0f;
    case 4:  // micron
      return 0.03937f;
    default:
      return 0.0f;
  }
}

}  // namespace

RViewParams LoadedViewDefaults(std::uint8_t gridUnit, float previousUnitFactor) {
  RViewParams view;
  const float factor = UnitFactorOf(gridUnit);
  // A code UnitFactorOf does not know gives 0, and the previous factor is kept. For example, code
  // 7 with a previous factor of 39.37 gives 39.37.
  view.UnitFactor = factor != 0.0f ? factor : previousUnitFactor;
  view.Scale = 1.0f;
  view.OffsetX = 275;
  view.OffsetY = 275;
  view.ViewWidth = 500;
  view.ViewHeight = 400;
  return view;
}

}  // namespace tarvik
