// Repaints the whole picture from the lines of one section.
#pragma once

#include "core/line_list.h"
#include "core/surface.h"

namespace tarvik {

inline constexpr int kPictureSize = 500;

void DrawPacLines(const LineList& lines, Surface& surface);

}  // namespace tarvik
