/*
 * Splits a text into lines at each two-character backslash-n mark, takes the "!" bar marks out of
 * one line while recording the letter ranges they enclose, and places a line's baseline for a
 * vertical alignment. TextLines returns views into the caller's text, so that text must outlive
 * them.
 */
#include "core/complete/text_lines.h"

namespace tarvik {

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t found = text.find("\\n"); found != std::string_view::npos;
       found = text.find("\\n", start)) {
    // start skips both mark characters: "a\nb" gives "a" and "b", a text ending in the mark gives
    // a last empty line, and an empty text gives one empty line.
    lines.push_back(text.substr(start, found - start));
    start = found + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

BarredLine BarsOf(std::string_view line) {
  BarredLine barred;
  barred.Letters.reserve(line.size());
  bool open = false;
  for (const char c : line) {
    if (c != '!') {
      barred.Letters.push_back(c);
      continue;
    }
    // Two marks with no letters between them make no bar, so the bar pushed at the opening mark is
    // dropped.
    if (open && barred.Letters.size() > barred.Bars.back().First) {
      barred.Bars.back().End = barred.Letters.size();
    } else if (open) {
      barred.Bars.pop_back();
    } else {
      barred.Bars.push_back({barred.Letters.size(), barred.Letters.size()});
    }
    open = !open;
  }
  // A bar left open runs to the line's end.
  if (open) {
    if (barred.Letters.size() > barred.Bars.back().First) {
      barred.Bars.back().End = barred.Letters.size();
    } else {
      barred.Bars.pop_back();
    }
  }
  return barred;
}

double BaselineAbove(VerticalAlign vertical, std::size_t index, std::size_t count) {
  const double below = static_cast<double>(count - 1) * kTextLinePitch;
  // With count 3, below is 3: bottom gives baselines 3, 1.5 and 0; top gives -1, -2.5 and -4;
  // center gives 1, -0.5 and -2.
  const double first = vertical == VerticalAlign::kBottom   ? below
                       : vertical == VerticalAlign::kCenter ? (below - 1) / 2
                                                            : -1;
  return first - static_cast<double>(index) * kTextLinePitch;
}

}  // namespace tarvik
