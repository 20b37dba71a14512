#include "core/classic/draw_state.h"

#include <cstdint>

#include "core/classic/view.h"
#include "core/numeric.h"
#include "core/script/scanners.h"

namespace tarvik {

void SetLayer(RendererState& state, std::string_view line) {
  NumberList numbers{};
  std::string quoted;
  if (ScanNumbers(line, numbers, quoted) != 1) return;
  const std::int32_t layer = RoundToInt(numbers[1]);
  state.CurLayer = layer > kMaxLayer ? kMaxLayer : layer;
}

void SetTextSize(RendererState& state, std::string_view rest) {
  NumberList numbers{};
  std::string quoted;
  // Without a number there is no size to take; the previous one stays.
  if (ScanNumbers(rest, numbers, quoted) < 1) return;
  state.TextSize = UnitsToPix(state.View, ToSingle(numbers[1] * 1.5));
}

Colour LayerColour(const RendererState& state) {
  if (state.CurLayer < 0) return kBlack;
  const int layer = state.CurLayer > kMaxLayer ? kMaxLayer : state.CurLayer;
  return state.LayerColours[layer];
}

namespace {

struct Shift {
  std::int64_t Dx = 0;
  std::int64_t Dy = 0;
};

// Moves the anchor so that it becomes the top-left corner of the turned cell. Across the text
// the shift is the same for both senses of an axis; only the shift along the text turns round.
Shift AnchorShift(int angle, int along, int baseline) {
  switch (angle) {
    case 0:
      return {-std::int64_t{along}, -std::int64_t{baseline}};
    case 90:
      return {-std::int64_t{baseline}, along};
    case 180:
      return {along, -std::int64_t{baseline}};
    case 270:
      return {-std::int64_t{baseline}, -std::int64_t{along}};
    default:
      return {};
  }
}

}  // namespace

void PlaceText(Surface& surface, std::string_view text, int x, int y, int angle, int height,
               int align) {
  surface.SetFont(height, "Arial");
  const int cellHeight = surface.TextHeight(text);
  const int along = align == kAlignEnd ? surface.TextWidth(text) : 0;
  const int baseline = RoundToInt(0.8 * cellHeight);
  const Shift shift = AnchorShift(angle, along, baseline);
  surface.ClearFill();
  surface.TextOut(ClampToPix(x + shift.Dx), ClampToPix(y + shift.Dy), angle, text);
}

}  // namespace tarvik
