#include "core/complete/stroke_text.h"

#include <string>
#include <string_view>

#include "core/complete/complete_view.h"
#include "core/complete/part_painting.h"
#include "core/complete/stroke_font.h"

namespace tarvik {
namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t found = text.find("\\n"); found != std::string_view::npos;
       found = text.find("\\n", start)) {
    lines.push_back(text.substr(start, found - start));
    start = found + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The width of a line in font units; the "!" marks take no room.
double LineAdvance(std::string_view line) {
  double advance = 0;
  for (const char c : line) {
    if (c != '!') advance += StrokeGlyphOf(static_cast<unsigned char>(c)).Advance;
  }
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

void AddLine(const TextFrame& frame, std::string_view line, double x, double baseline, double scale,
             double width, std::vector<PathShape>& paths) {
  auto stroke = [&](std::vector<ShapePoint> points) {
    PathShape path;
    path.Width = width;
    for (const ShapePoint& p : points) path.Points.push_back(frame.Place(p.X, p.Y));
    paths.push_back(std::move(path));
  };
  const double barY = baseline + kOverbarHeight * frame.Text.Size;
  bool barred = false;
  double barStart = 0;
  for (const char c : line) {
    if (c == '!') {
      if (barred && x > barStart) stroke({{barStart, barY, 0}, {x, barY, 0}});
      barred = !barred;
      barStart = x;
      continue;
    }
    const StrokeGlyph& glyph = StrokeGlyphOf(static_cast<unsigned char>(c));
    for (const std::vector<ShapePoint>& points : glyph.Strokes) {
      std::vector<ShapePoint> placed;
      for (const ShapePoint& p : points) {
        placed.push_back({x + p.X * scale, baseline + p.Y * scale, 0});
      }
      stroke(std::move(placed));
    }
    x += glyph.Advance * scale;
  }
  if (barred && x > barStart) stroke({{barStart, barY, 0}, {x, barY, 0}});
}

}  // namespace

std::vector<PathShape> StrokeText(const TextShape& text, double strokeWidth) {
  const TextFrame frame{text, PlacementOf(text)};
  const double size = text.Size;
  const double scale = size / kStrokeCapHeight;
  const std::vector<std::string_view> lines = LinesOf(text.Text);
  const double pitch = kStrokeLinePitch * size;
  const double below = static_cast<double>(lines.size() - 1) * pitch;
  // The first line's baseline: the last one on the anchor, the first line's capitals' top on
  // it, or the middle between them.
  const VerticalAlign vertical = frame.Placement.Align.Vertical;
  const double first = vertical == VerticalAlign::kBottom   ? below
                       : vertical == VerticalAlign::kCenter ? (below - size) / 2
                                                            : -size;
  std::vector<PathShape> paths;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double width = LineAdvance(lines[i]) * scale;
    const HorizontalAlign horizontal = frame.Placement.Align.Horizontal;
    const double x = horizontal == HorizontalAlign::kLeft     ? 0
                     : horizontal == HorizontalAlign::kCenter ? -width / 2
                                                              : -width;
    AddLine(frame, lines[i], x, first - static_cast<double>(i) * pitch, scale, strokeWidth, paths);
  }
  return paths;
}

}  // namespace tarvik
