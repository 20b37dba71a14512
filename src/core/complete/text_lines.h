// How a text breaks into lines and where its bars lie, the same for every font: "\n" in the text
// starts a new line, and "!" starts and ends a bar over the letters between, taking no room.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/part_settings.h"

namespace tarvik {

// From one baseline to the next, in text sizes.
inline constexpr double kTextLinePitch = 1.5;
// The bar over letters lies this far above the baseline, in text sizes.
inline constexpr double kOverbarHeight = 1.25;

std::vector<std::string_view> TextLines(std::string_view text);

// A line as its letters show, the "!" marks taken out, and the letters each bar covers as
// [First, End) offsets into those letters.
struct BarredLine {
  struct Bar {
    std::size_t First = 0;
    std::size_t End = 0;
  };
  std::string Letters;
  std::vector<Bar> Bars;
};
BarredLine BarsOf(std::string_view line);

// How far the baseline of line `index` (of `count`) lies above the anchor, in text sizes: the last
// line on the anchor, the first line's capitals' top on it, or the middle between them, as the
// alignment says.
double BaselineAbove(VerticalAlign vertical, std::size_t index, std::size_t count);

}  // namespace tarvik
