// One routine per drawing command, in the state of the drawing it belongs to; each draws nothing
// when its line has the wrong count.
#pragma once

#include <string_view>

#include "core/classic/render_state.h"
#include "core/surface/surface.h"

namespace tarvik {

struct PixPoint {
  int X = 0;
  int Y = 0;
};

void SwapPoints(PixPoint& a, PixPoint& b);
// Turn two points in script units into the corners of the box of the circle through them
// (ArcBox: the points are the ends of a diameter; CircleBox: centre and a point on the circle).
void ArcBox(float& x1, float& y1, float& x2, float& y2);
void CircleBox(float& x1, float& y1, float& x2, float& y2);

void DrawWire(Surface& surface, const RendererState& state, std::string_view line);
void DrawArc(Surface& surface, const RendererState& state, std::string_view line);
void DrawCircle(Surface& surface, const RendererState& state, std::string_view line);
void DrawRect(Surface& surface, const RendererState& state, std::string_view line);
void DrawTextCmd(Surface& surface, const RendererState& state, std::string_view line);
void DrawSmd(Surface& surface, const RendererState& state, std::string_view line);
void DrawPad(Surface& surface, const RendererState& state, std::string_view rest);

}  // namespace tarvik
