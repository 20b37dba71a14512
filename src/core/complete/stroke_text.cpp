/*
 * Turns a TextShape into stroked paths in the vector font. The text is split into lines, and each
 * line's overbar markers are separated from its letters. Every glyph's strokes are scaled from
 * font units to mils and laid out left to right from an aligned start and a per-line baseline.
 * TextFrame then places each point on the part by the text's anchor, angle and mirror.
 */
#include "core/complete/stroke_text.h"

#include <string>
#include <string_view>

#include "core/complete/complete_view.h"
#include "core/complete/part_painting.h"
#include "core/complete/stroke_font.h"
#include "core/complete/text_lines.h"

namespace tarvik {
namespace {

// The width of letters in font units.
double Advance(std::string_view letters) {
  double advance = 0;
  // Bytes outside printable ASCII count with the advance of the "?" glyph, which StrokeGlyphOf
  // substitutes.
  for (const char c : letters) advance += StrokeGlyphOf(static_cast<unsigned char>(c)).Advance;
  return advance;
}

// Places points of the text's frame (x along the text, y up, in mils) on the part.
struct TextFrame {
  const TextShape& Text;
  TextPlacement Placement;
  ShapePoint Place(double x, double y) const {
    return Placed(Text.X, Text.Y, x, y, Placement.Angle, Text.Mirror);
  }
};

void AddLine(const TextFrame& frame, const BarredLine& line, double x, double baseline,
             double scale, double width, std::vector<PathShape>& paths) {
  auto stroke = [&](std::vector<ShapePoint> points) {
    PathShape path;
    path.Width = width;
    for (const ShapePoint& p : points) path.Points.push_back(frame.Place(p.X, p.Y));
    paths.push_back(std::move(path));
  };
  const std::string_view letters = line.Letters;
  double at = x;
  for (const char c : letters) {
    const StrokeGlyph& glyph = StrokeGlyphOf(static_cast<unsigned char>(c));
    for (const std::vector<ShapePoint>& points : glyph.Strokes) {
      std::vector<ShapePoint> placed;
      for (const ShapePoint& p : points) {
        // Glyph points are relative to the pen, so they are shifted by the pen's place along the
        // line and raised from this line's baseline.
        placed.push_back({at + p.X * scale, baseline + p.Y * scale, 0});
      }
      stroke(std::move(placed));
    }
    at += glyph.Advance * scale;
  }
  // Every bar of a line sits at one height above its baseline, in proportion to the text size, and
  // runs from the advance of the letters before First to that of the letters before End.
  const double barY = baseline + kOverbarHeight * frame.Text.Size;
  for (const BarredLine::Bar& bar : line.Bars) {
    stroke({{x + Advance(letters.substr(0, bar.First)) * scale, barY, 0},
            {x + Advance(letters.substr(0, bar.End)) * scale, barY, 0}});
  }
}

}  // namespace

std::vector<PathShape> StrokeText(const TextShape& text, double strokeWidth) {
  const TextFrame frame{text, PlacementOf(text)};
  const double size = text.Size;
  // Font units to mils: a size of 50 mils over a cap height of 21 units gives about 2.38 mils per
  // unit.
  const double scale = size / kStrokeCapHeight;
  const std::vector<std::string_view> lines = TextLines(text.Text);
  std::vector<PathShape> paths;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BarredLine line = BarsOf(lines[i]);
    const double width = Advance(line.Letters) * scale;
    const HorizontalAlign horizontal = frame.Placement.Align.Horizontal;
    const double x = horizontal == HorizontalAlign::kLeft     ? 0
                     : horizontal == HorizontalAlign::kCenter ? -width / 2
                                                              : -width;
    // BaselineAbove gives this line's baseline in units of the size; multiplying by the size turns
    // it into mils.
    const double baseline = BaselineAbove(frame.Placement.Align.Vertical, i, lines.size()) * size;
    AddLine(frame, line, x, baseline, scale, strokeWidth, paths);
  }
  return paths;
}

}  // namespace tarvik
