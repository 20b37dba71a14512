// Texts in the vector font: stroked, capitals as high as the size, strokes the ratio of it wide,
// lines broken at "\n", bars over "!" marks, and read the right way up without spin.
#include "core/complete/stroke_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/complete/complete_part.h"
#include "core/complete/stroke_font.h"

namespace tarvik {
namespace {

std::vector<Shape> ShapesOf(const std::vector<std::string>& lines) {
  LineList section{"Edit 'T.pac';", "Change Font Vector; Change Size 21;"};
  for (const std::string& line : lines) section.push_back(line);
  CarriedSettings start;
  start.GridUnit = kUnitMil;
  start.Layer = 25;
  return ReadCompletePart(section, start).Shapes;
}

// The box the strokes' middle lines span, and the widths they are drawn with.
struct Strokes {
  double MinX = std::numeric_limits<double>::infinity();
  double MaxX = -MinX;
  double MinY = MinX;
  double MaxY = -MinX;
  std::vector<double> Widths;
  std::size_t Count = 0;
};

Strokes StrokesOf(const std::vector<Shape>& shapes) {
  Strokes strokes;
  for (const Shape& shape : shapes) {
    const auto* path = std::get_if<PathShape>(&shape.Geometry);
    if (!path) continue;
    ++strokes.Count;
    strokes.Widths.push_back(path->Width);
    for (const ShapePoint& p : path->Points) {
      strokes.MinX = std::min(strokes.MinX, p.X);
      strokes.MaxX = std::max(strokes.MaxX, p.X);
      strokes.MinY = std::min(strokes.MinY, p.Y);
      strokes.MaxY = std::max(strokes.MaxY, p.Y);
    }
  }
  return strokes;
}

double AdvanceOf(const std::string& text) {
  double advance = 0;
  for (const char c : text) advance += StrokeGlyphOf(static_cast<unsigned char>(c)).Advance;
  return advance;
}

TEST(StrokeText, CapitalsAsHighAsTheSizeStrokesTheRatioWide) {
  // Size 21 mils: a font unit is a mil. "H" stands on the baseline and reaches the size.
  const Strokes h = StrokesOf(ShapesOf({"Text 'H' (0 0);"}));
  EXPECT_EQ(h.Count, 3u);
  EXPECT_NEAR(h.MinY, 0, 1e-9);
  EXPECT_NEAR(h.MaxY, 21, 1e-9);
  EXPECT_GT(h.MinX, 0);
  EXPECT_LT(h.MaxX, AdvanceOf("H"));
  for (const double width : h.Widths) EXPECT_NEAR(width, 21 * 0.08, 1e-9);
  const Strokes thick = StrokesOf(ShapesOf({"Change Ratio 20; Text 'H' (0 0);"}));
  for (const double width : thick.Widths) EXPECT_NEAR(width, 21 * 0.2, 1e-9);
  // Twice the letters, twice the room; right aligned, the text ends on the anchor.
  const Strokes right = StrokesOf(ShapesOf({"Change Align right; Text 'HH' (0 0);"}));
  EXPECT_NEAR(right.MaxX, h.MaxX - AdvanceOf("H"), 1e-9);
  EXPECT_NEAR(right.MinX, h.MinX - 2 * AdvanceOf("H"), 1e-9);
  // The widths of the font match its size: a capital is about as wide as it is high.
  EXPECT_GT(AdvanceOf("H"), 0.7 * kStrokeCapHeight);
  EXPECT_LT(AdvanceOf("H"), 1.2 * kStrokeCapHeight);
}

TEST(StrokeText, LineBreaksAndOverbars) {
  // Bottom aligned, the last line stands on the anchor and the first one a pitch above it.
  const Strokes two = StrokesOf(ShapesOf({"Text 'H\\nH' (0 0);"}));
  EXPECT_NEAR(two.MinY, 0, 1e-9);
  EXPECT_NEAR(two.MaxY, 21 + kTextLinePitch * 21, 1e-9);
  // Top aligned, the first line's capitals reach up to the anchor.
  const Strokes top = StrokesOf(ShapesOf({"Change Align top left; Text 'H\\nH' (0 0);"}));
  EXPECT_NEAR(top.MaxY, 0, 1e-9);
  EXPECT_NEAR(top.MinY, -21 - kTextLinePitch * 21, 1e-9);
  // A bar over the letters after "!", the mark itself taking no room.
  const std::vector<Shape> barred = ShapesOf({"Text '!RST' (0 0);"});
  const std::vector<Shape> plain = ShapesOf({"Text 'RST' (0 0);"});
  ASSERT_EQ(barred.size(), plain.size() + 1);
  const auto& bar = std::get<PathShape>(barred.back().Geometry);
  ASSERT_EQ(bar.Points.size(), 2u);
  EXPECT_NEAR(bar.Points[0].X, 0, 1e-9);
  EXPECT_NEAR(bar.Points[1].X, AdvanceOf("RST"), 1e-9);
  EXPECT_NEAR(bar.Points[0].Y, kOverbarHeight * 21, 1e-9);
  EXPECT_NEAR(bar.Points[1].Y, kOverbarHeight * 21, 1e-9);
  // A second "!" ends the bar.
  const std::vector<Shape> ended = ShapesOf({"Text '!R!ST' (0 0);"});
  ASSERT_EQ(ended.size(), plain.size() + 1);
  const Strokes endedStrokes = StrokesOf(ended);
  EXPECT_NEAR(endedStrokes.MaxY, kOverbarHeight * 21, 1e-9);
  std::vector<double> barEnds;
  for (const Shape& shape : ended) {
    const auto& path = std::get<PathShape>(shape.Geometry);
    if (path.Points.front().Y == endedStrokes.MaxY && path.Points.back().Y == endedStrokes.MaxY) {
      barEnds = {path.Points.front().X, path.Points.back().X};
    }
  }
  EXPECT_EQ(barEnds, (std::vector<double>{0, AdvanceOf("R")}));
}

TEST(StrokeText, ReadsTheRightWayUpWithoutSpin) {
  struct Case {
    const char* Turn;
    double MinX, MaxX, MinY, MaxY;  // of "H" at size 21 in the part's plane, sign by side
  };
  const Strokes upright = StrokesOf(ShapesOf({"Text 'H' (0 0);"}));
  const double a = upright.MinX;
  const double b = upright.MaxX;
  const double w = AdvanceOf("H");
  const Case cases[] = {
      // Without spin, R180 reads left to right below the anchor, ending on it.
      {"R180", a - w, b - w, -21, 0},
      // Spun, R180 is upside down at its angle: the same place, turned letters.
      {"SR180", -b, -a, -21, 0},
      {"R90", -21, 0, a, b},
      // Without spin, R270 reads bottom to top right of the anchor.
      {"R270", 0, 21, a - w, b - w},
      {"SR270", 0, 21, -b, -a},
  };
  for (const Case& c : cases) {
    const Strokes s = StrokesOf(ShapesOf({std::string("Text 'H' ") + c.Turn + " (0 0);"}));
    EXPECT_NEAR(s.MinX, c.MinX, 1e-9) << c.Turn;
    EXPECT_NEAR(s.MaxX, c.MaxX, 1e-9) << c.Turn;
    EXPECT_NEAR(s.MinY, c.MinY, 1e-9) << c.Turn;
    EXPECT_NEAR(s.MaxY, c.MaxY, 1e-9) << c.Turn;
  }
}

TEST(StrokeText, OtherFontsAndPinNamesAreTextsOfTheSurface) {
  const std::vector<Shape> proportional = ShapesOf({"Change Font Proportional; Text 'H' (0 0);"});
  ASSERT_EQ(proportional.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<TextShape>(proportional[0].Geometry));
  // A pin's name shows up to its "@".
  std::vector<std::string> names;
  for (const Shape& shape : ShapesOf({"Pin 'GND@11' (0 0);", "Pin 'VCC' (0 100);"})) {
    if (const auto* text = std::get_if<TextShape>(&shape.Geometry)) names.push_back(text->Text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"GND", "VCC"}));
}

}  // namespace
}  // namespace tarvik
