#include "core/complete/stroke_font.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik {

extern const std::string_view kStrokeFontText;

namespace {

constexpr unsigned char kFirstGlyph = ' ';
constexpr unsigned char kLastGlyph = '~';
constexpr std::size_t kGlyphCount = kLastGlyph - kFirstGlyph + 1;
// Font coordinates are letters counted from R, y downwards, with the baseline at 9.
constexpr int kOrigin = 'R';
constexpr double kBaseline = 9;
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kCountWidth = 3;

using GlyphTable = std::array<StrokeGlyph, kGlyphCount>;

// One record: a number, the count of coordinate pairs, the glyph's left and right edges as the
// first pair, then pen moves, " R" lifting the pen. Records may run over several lines.
GlyphTable ReadFont(std::string_view text) {
  std::string joined;
  for (const char c : text) {
    if (c != '\n' && c != '\r') joined += c;
  }
  GlyphTable glyphs;
  std::size_t at = 0;
  for (StrokeGlyph& glyph : glyphs) {
    if (at + kNumberWidth + kCountWidth > joined.size()) break;
    const int pairs = std::stoi(joined.substr(at + kNumberWidth, kCountWidth));
    at += kNumberWidth + kCountWidth;
    if (pairs < 1 || at + 2 * static_cast<std::size_t>(pairs) > joined.size()) break;
    const int left = joined[at] - kOrigin;
    const int right = joined[at + 1] - kOrigin;
    glyph.Advance = right - left;
    std::vector<ShapePoint> stroke;
    for (int k = 1; k < pairs; ++k) {
      const char x = joined[at + 2 * k];
      const char y = joined[at + 2 * k + 1];
      if (x == ' ' && y == 'R') {
        if (stroke.size() > 1) glyph.Strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({double(x - kOrigin - left), kBaseline - (y - kOrigin), 0});
    }
    if (stroke.size() > 1) glyph.Strokes.push_back(std::move(stroke));
    at += 2 * static_cast<std::size_t>(pairs);
  }
  return glyphs;
}

}  // namespace

const StrokeGlyph& StrokeGlyphOf(unsigned char byte) {
  static const GlyphTable kGlyphs = ReadFont(kStrokeFontText);
  if (byte < kFirstGlyph || byte > kLastGlyph) byte = '?';
  return kGlyphs[byte - kFirstGlyph];
}

}  // namespace tarvik
