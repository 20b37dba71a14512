/*
 * Checks that ScopedRendererState puts a given RendererState in place of the process-wide
 * Renderer() for as long as it lives. Inside the scope, reads and writes reach only that state,
 * with its own defaults and ViewDefaults, and leaving the scope brings back the process's own
 * layer and text size.
 */
#include "core/classic/render_state.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ScopedRendererState, DrawingInsideNeitherSeesNorChangesTheProcessState) {
  Renderer().Reset();
  Renderer().CurLayer = 94;
  Renderer().TextSize = 7;
  RendererState own;
  own.ViewDefaults = LoadedViewDefaults(1, 0.5f);
  {
    const ScopedRendererState scoped(own);
    EXPECT_EQ(Renderer().CurLayer, 21) << "the process's state showed through";
    EXPECT_EQ(Renderer().ViewDefaults.UnitFactor, 39.37f);
    Renderer().CurLayer = 1;
    Renderer().TextSize = 40;
  }
  EXPECT_EQ(Renderer().CurLayer, 94);
  EXPECT_EQ(Renderer().TextSize, 7);
  // What the drawing left is kept with its own state.
  EXPECT_EQ(own.CurLayer, 1);
  EXPECT_EQ(own.TextSize, 40);
  Renderer().Reset();
}

}  // namespace
}  // namespace tarvik
