/*
 * Checks RecordingSurface, which writes each drawing call as one line of text and, when built
 * around an inner surface, passes every call on to it. The tests fix the log format of every call.
 * They also check that text extents are answered but never logged, and that the log can be
 * emptied. Without an inner surface, extents come from fixed metrics that follow the last font
 * height. With an inner surface, the extents come from that surface instead.
 */
#include "core/surface/recording_surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace tarvik {
namespace {

// One drawing call and the single log line it must produce; What names the case in failure
// messages.
struct LoggedCall {
  const char* What;
  std::function<void(Surface&)> Call;
  std::string Logged;
};

TEST(RecordingSurfaceTest, LogsEveryDrawingCallInItsOwnFormat) {
  const std::vector<LoggedCall> cases = {
      {"pen colour", [](Surface& s) { s.SetPenColour(0xABCDEF); }, "pencolor #abcdef"},
      {"pen width", [](Surface& s) { s.SetPenWidth(25); }, "penwidth 25"},
      {"fill colour", [](Surface& s) { s.SetFillColour(0x00FF08); }, "fillcolor #00ff08"},
      {"clear fill", [](Surface& s) { s.ClearFill(); }, "fillclear"},
      {"font", [](Surface& s) { s.SetFont(-11, "Courier New"); }, "font -11 Courier New"},
      {"move", [](Surface& s) { s.MoveTo(-5, 7); }, "moveto -5 7"},
      {"line", [](Surface& s) { s.LineTo(2147483647, -2147483647 - 1); },
       "lineto 2147483647 -2147483648"},
      {"rectangle", [](Surface& s) { s.Rectangle(1, 2, 3, 4); }, "rect 1 2 3 4"},
      {"ellipse", [](Surface& s) { s.Ellipse(4, 3, 2, 1); }, "ellipse 4 3 2 1"},
      {"arc", [](Surface& s) { s.Arc(1, 2, 3, 4, 5, 6, 7, -8); }, "arc 1 2 3 4 5 6 7 -8"},
      {"text keeps its bytes", [](Surface& s) { s.TextOut(10, 20, 90, " a  b\xE9 "); },
       "textout 10 20 90  a  b\xE9 "},
      {"empty text", [](Surface& s) { s.TextOut(0, 0, 0, ""); }, "textout 0 0 0 "},
      {"curve", [](Surface& s) { s.CurveTo(-3, 4, -180); }, "curveto -3 4 -180"},
      {"curve of a fraction of a degree", [](Surface& s) { s.CurveTo(0, 0, 45.5); },
       "curveto 0 0 45.5"},
      {"straight polygon",
       [](Surface& s) {
         // Points given with only two values have no bend, so the log holds just the coordinates
         // in order.
         s.Polygon({{0, 0}, {10, 0}, {10, 10}});
       },
       "polygon 0 0 10 0 10 10"},
      {"curves before the corner they end at, the closing one last",
       [](Surface& s) {
         // A point's third value bends the side that ends at it. The 90 of (10, 10) is written
         // just before that corner. The first point's 45 belongs to the closing side back to it,
         // so it comes last. A bend of zero writes nothing.
         s.Polygon({{0, 0, 45}, {10, 0, 0}, {10, 10, 90}});
       },
       "polygon 0 0 10 0 curve 90 10 10 curve 45"},
      {"empty polygon", [](Surface& s) { s.Polygon({}); }, "polygon"},
      {"text colour", [](Surface& s) { s.SetTextColour(0x8E24AA); }, "textcolor #8e24aa"},
      {"mirrored text", [](Surface& s) { s.MirroredTextOut(5, 6, 270, "BOT"); },
       "textoutmirrored 5 6 270 BOT"},
  };
  for (const LoggedCall& c : cases) {
    // A fresh surface for each case, so the log holds only that case's line.
    RecordingSurface surface;
    c.Call(surface);
    EXPECT_EQ(surface.Calls(), std::vector<std::string>{c.Logged}) << c.What;
  }
}

TEST(RecordingSurfaceTest, TextExtentsAreNotLoggedAndCallsCanBeCleared) {
  RecordingSurface surface;
  surface.SetPenWidth(3);
  surface.TextWidth("abc");
  surface.TextHeight("abc");
  EXPECT_EQ(surface.Calls(), std::vector<std::string>{"penwidth 3"});
  surface.ClearCalls();
  EXPECT_TRUE(surface.Calls().empty());
}

// A font height to set, a text, and the width and height the fixed metrics must return for them.
struct MetricCase {
  int FontHeight;
  const char* Text;
  int Width;
  int Height;
};

class FixedMetricTest : public ::testing::TestWithParam<MetricCase> {};

TEST_P(FixedMetricTest, FollowsTheLastFontHeight) {
  const MetricCase& c = GetParam();
  RecordingSurface surface;
  surface.SetFont(c.FontHeight, "Arial");
  EXPECT_EQ(surface.TextWidth(c.Text), c.Width);
  EXPECT_EQ(surface.TextHeight(c.Text), c.Height);
}

// Height -20 counts as 20, so three bytes give 3 * 10 * 20 / 16 = 37. Height 0 falls back to the
// cell of 16. INT_MIN, whose magnitude no int can hold, must give INT_MAX for both extents.
INSTANTIATE_TEST_SUITE_P(
    Heights, FixedMetricTest,
    ::testing::Values(MetricCase{0, "abc", 30, 16},    // default cell of 16
                      MetricCase{16, "abcd", 40, 16},  // 10 pixels a byte at 16
                      MetricCase{-20, "abc", 37, 20},  // 600 / 16 truncated
                      MetricCase{20, "", 0, 20},       // an empty text still has a height
                      MetricCase{INT_MIN, "ab", INT_MAX, INT_MAX}));  // clamped, not overflowed

// Before any SetFont the surface measures as if height 0 had been set: 10 pixels a byte and 16
// high.
TEST(FixedMetricTest, DefaultsToTheDefaultCellBeforeAnyFont) {
  RecordingSurface surface;
  EXPECT_EQ(surface.TextWidth("ab"), 20);
  EXPECT_EQ(surface.TextHeight("ab"), 16);
}

// An inner surface with extents of its own, to tell where the outer one takes them from.
class OwnMetricSurface : public RecordingSurface {
 public:
  // Four bytes give 28 wide and 3 high here, while the outer surface's own metrics at the font
  // height of 30 set below would give 75 and 30, so the results show which surface answered.
  int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
  int TextHeight(std::string_view) override { return 3; }
};

TEST(RecordingSurfaceTest, PassesEveryCallToTheInnerSurfaceAndTakesItsExtents) {
  OwnMetricSurface inner;
  // inner is declared first, so it is destroyed after the outer surface that points at it.
  RecordingSurface outer(&inner);
  outer.SetPenColour(0x123456);
  outer.SetPenWidth(2);
  outer.SetFillColour(0x654321);
  outer.ClearFill();
  outer.SetFont(30, "Arial");
  outer.MoveTo(1, 2);
  outer.LineTo(3, 4);
  outer.Rectangle(5, 6, 7, 8);
  outer.Ellipse(9, 10, 11, 12);
  outer.Arc(1, 2, 3, 4, 5, 6, 7, 8);
  outer.TextOut(1, 2, 45, "hi");
  outer.CurveTo(5, 6, 90);
  outer.Polygon({{1, 1, 0}, {2, 2, -45}});
  outer.SetTextColour(0xFF0000);
  outer.MirroredTextOut(3, 4, 0, "ho");
  EXPECT_EQ(outer.Calls().size(), 15u);
  // Fifteen calls were made, and the inner log matches line for line, so each call was passed on
  // exactly once, unchanged and in order.
  EXPECT_EQ(inner.Calls(), outer.Calls());
  EXPECT_EQ(outer.TextWidth("abcd"), 28);
  EXPECT_EQ(outer.TextHeight("abcd"), 3);
}

}  // namespace
}  // namespace tarvik
