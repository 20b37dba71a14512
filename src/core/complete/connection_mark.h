// The mark of a device's connection over its picture: a ring about its pin on its gate and about
// each of its pads on the package, in a colour no layer has.
#pragma once

#include "core/complete/complete_view.h"
#include "core/complete/device_picture.h"
#include "core/surface/colour.h"
#include "core/surface/surface.h"

namespace tarvik {

inline constexpr Colour kConnectionMarkColour = 0xFF00FF;
// The ring's radius and pen, in pixels of the picture at any scale of the part.
inline constexpr int kConnectionMarkRadius = 9;
inline constexpr int kConnectionMarkPen = 3;

void PaintConnectionMark(const ConnectionPlace& connection, const CompleteView& view,
                         Surface& surface);

}  // namespace tarvik
