// Shared set-up for the renderer tests: a fresh state of one drawing and a recording surface.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/classic/render_state.h"
#include "core/surface/recording_surface.h"

namespace tarvik::render_test {

using Calls = std::vector<std::string>;

class RenderTest : public ::testing::Test {
 protected:
  // Sets the working view directly, with the 500 by 400 frame every preview is fitted into.
  void UseView(float unitFactor, float scale, std::int32_t offsetX, std::int32_t offsetY) {
    RViewParams& view = state_.View;
    view.UnitFactor = unitFactor;
    view.Scale = scale;
    view.OffsetX = offsetX;
    view.OffsetY = offsetY;
    view.ViewWidth = 500;
    view.ViewHeight = 400;
  }

  const Calls& Drawn() const { return surface_.Calls(); }

  RendererState state_;
  RecordingSurface surface_;
};

// The two calls that draw one straight line.
inline void AppendLine(Calls& calls, int x1, int y1, int x2, int y2) {
  calls.push_back("moveto " + std::to_string(x1) + " " + std::to_string(y1));
  calls.push_back("lineto " + std::to_string(x2) + " " + std::to_string(y2));
}

// Calls that begin with the given word.
inline int CountCalls(const Calls& calls, const std::string& word) {
  int count = 0;
  for (const std::string& call : calls) {
    if (call.rfind(word + " ", 0) == 0) ++count;
  }
  return count;
}

}  // namespace tarvik::render_test
