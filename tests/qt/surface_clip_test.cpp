/*
 * These tests check the geometry helpers that cut drawing down to a window around the picture, so
 * that coordinates up to the 32-bit range can still be drawn. Segments are cut on their own line,
 * boxes are clamped, and ellipse ray parameters and counterclockwise sweeps are checked. Arcs are
 * flattened into polylines only where they are visible, and the visible part of a filled ellipse
 * comes back as a polygon. Every test uses kWindow, and the expected values are worked by hand
 * from the geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qt/surface_clip.h"

namespace tarvik {
namespace {

// The window runs from (-10, -10) to (510, 510), so the clipped ends below fall on -10 or 510.
const QRectF kWindow(-10, -10, 520, 520);

// Distance of p from the line through a and b.
double OffLine(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  // The cross product of b - a with p - a is the parallelogram's area, and dividing it by the base
  // length |b - a| leaves the height.
  return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / std::hypot(d.x(), d.y());
}

// Visible is what ClipSegment should return. ClippedFrom and ClippedTo are checked only when it is
// true, and they keep the segment's direction, as VerticalReversed shows.
struct SegmentCase {
  const char* Name;
  QPointF From, To;
  bool Visible;
  QPointF ClippedFrom, ClippedTo;
};

void PrintTo(const SegmentCase& c, std::ostream* os) {
  *os << c.Name;
}

class ClipSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(ClipSegmentTest, CutsToTheWindowOnTheSameLine) {
  const SegmentCase& c = GetParam();
  QPointF from = c.From;
  QPointF to = c.To;
  // ClipSegment moves the endpoints in place and reports whether any part of the segment lies in
  // the window.
  ASSERT_EQ(ClipSegment(from, to, kWindow), c.Visible);
  if (!c.Visible) return;
  EXPECT_NEAR(from.x(), c.ClippedFrom.x(), 1e-6);
  EXPECT_NEAR(from.y(), c.ClippedFrom.y(), 1e-6);
  EXPECT_NEAR(to.x(), c.ClippedTo.x(), 1e-6);
  EXPECT_NEAR(to.y(), c.ClippedTo.y(), 1e-6);
}

// MissesTheCorner lies on x + y = 300, which meets x = -10 at y = 310 and y = -10 at x = 310.
// PassesTheCornerOutside lies on x + y = -500, which is below the nearest corner where x + y =
// -20, so it misses.
INSTANTIATE_TEST_SUITE_P(
    Segments, ClipSegmentTest,
    ::testing::Values(
        SegmentCase{"Inside", {0, 0}, {100, 50}, true, {0, 0}, {100, 50}},
        SegmentCase{"Horizontal", {-1e9, 5}, {2e9, 5}, true, {-10, 5}, {510, 5}},
        SegmentCase{"VerticalReversed", {7, 2e9}, {7, -2e9}, true, {7, 510}, {7, -10}},
        SegmentCase{"Diagonal",
                    {-2147483648.0, -2147483648.0},
                    {2147483647.0, 2147483647.0},
                    true,
                    {-10, -10},
                    {510, 510}},
        SegmentCase{"OneEndInside", {250, 250}, {250, 1e9}, true, {250, 250}, {250, 510}},
        SegmentCase{"Beside", {600, -1e9}, {600, 1e9}, false, {}, {}},
        SegmentCase{"MissesTheCorner", {-100, 400}, {400, -100}, true, {-10, 310}, {310, -10}},
        SegmentCase{"PassesTheCornerOutside", {-1000, 500}, {500, -1000}, false, {}, {}},
        SegmentCase{"PointOutside", {-50, -50}, {-50, -50}, false, {}, {}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.Name); });

// The slope is about 0.466 over a span of about 4.3e9. The cut ends must still lie within 1e-3 of
// the original line, so rounding must not turn the segment off its line.
TEST(ClipSegment, SteepHugeSegmentStaysOnItsLine) {
  const QPointF a(-2147483648.0, -1000000007.0);
  const QPointF b(2147483647.0, 1000000123.0);
  QPointF from = a;
  QPointF to = b;
  ASSERT_TRUE(ClipSegment(from, to, kWindow));
  EXPECT_LT(OffLine(from, a, b), 1e-3);
  EXPECT_LT(OffLine(to, a, b), 1e-3);
  EXPECT_NEAR(from.x(), -10, 1e-6);
  EXPECT_NEAR(to.x(), 510, 1e-6);
}

// The corners may come in either order: (300, 400, 100, 50) comes back as the box from (100, 50)
// to (300, 400). Only edges beyond the window move onto it, and a box wholly past one side, such
// as x from 600 or y up to -11, gives nothing.
TEST(ClampBox, MovesOnlyTheEdgesOutsideTheWindow) {
  const auto inside = ClampBox(300, 400, 100, 50, kWindow);
  ASSERT_TRUE(inside);
  EXPECT_EQ(*inside, QRectF(QPointF(100, 50), QPointF(300, 400)));
  const auto huge = ClampBox(-3e9, 20, 3e9, 3e9, kWindow);
  ASSERT_TRUE(huge);
  EXPECT_EQ(*huge, QRectF(QPointF(-10, 20), QPointF(510, 510)));
  const auto flat = ClampBox(5, 5, 5, 5, kWindow);
  ASSERT_TRUE(flat) << "a box of one point is still a box";
  EXPECT_FALSE(ClampBox(600, 0, 700, 100, kWindow));
  EXPECT_FALSE(ClampBox(0, -3e9, 100, -11, kWindow));
}

// With radii 300 across and 100 up, the point At(t) lies up and right at 45 degrees when 300 cos t
// = 100 sin t, that is when tan t = 3. Parameters grow upward on screen, so straight down is 1.5π.
TEST(EllipseShape, RayParameterFollowsTheRayNotTheEllipsesOwnAngle) {
  const EllipseShape wide{QPointF(100, 100), 300, 100};
  // Up and to the right at 45 degrees meets the ellipse where tan t = 3.
  const double t = wide.RayParameter(QPointF(150, 50));
  EXPECT_NEAR(t, std::atan(3.0), 1e-12);
  const QPointF met = wide.At(t);
  EXPECT_NEAR(met.x() - 100, 100 - met.y(), 1e-9) << "the point lies on the 45 degree ray";
  EXPECT_NEAR(wide.RayParameter(QPointF(100, 200)), 1.5 * M_PI, 1e-12) << "straight down";
  EXPECT_EQ(wide.RayParameter(QPointF(100, 100)), 0) << "no direction";
}

// The sweep lies in (0, 2π]. From 6 to 0.5 it wraps round to 0.5 + 2π - 6, and equal angles, or
// angles a whole turn apart, give a full turn rather than zero.
TEST(CounterclockwiseSweep, IsAlwaysAPositiveTurnUpToAWholeOne) {
  EXPECT_NEAR(CounterclockwiseSweep(0, M_PI / 2), M_PI / 2, 1e-12);
  EXPECT_NEAR(CounterclockwiseSweep(M_PI / 2, 0), 1.5 * M_PI, 1e-12);
  EXPECT_NEAR(CounterclockwiseSweep(6, 0.5), kTwoPi - 5.5, 1e-12);
  EXPECT_EQ(CounterclockwiseSweep(1, 1), kTwoPi);
  EXPECT_EQ(CounterclockwiseSweep(1, 1 + kTwoPi), kTwoPi);
}

// A circle of radius 1e9 whose border crosses the window along its diagonal.
EllipseShape HugeCircle() {
  // A centre offset by radius/√2 down and to the left puts the border through (250, 250), with its
  // tangent there along the window's diagonal from (-10, -10) to (510, 510).
  const double radius = 1e9;
  const double shift = radius / std::sqrt(2.0);
  return EllipseShape{QPointF(250 - shift, 250 + shift), radius, radius};
}

// The rays through (600, 600) and (-100, -100) meet the border just beyond opposite window
// corners, and the counterclockwise sweep between them is the short arc across the window. Fewer
// than 100 points for a circle of circumference about 6.3e9 shows that only the visible stretch is
// sampled.
TEST(FlattenVisibleArc, SamplesOnlyTheVisiblePartAndStayOnTheCurve) {
  const EllipseShape circle = HugeCircle();
  const double start = circle.RayParameter(QPointF(600, 600));
  const double end = circle.RayParameter(QPointF(-100, -100));
  const auto lines = FlattenVisibleArc(circle, start, CounterclockwiseSweep(start, end), kWindow);
  ASSERT_EQ(lines.size(), 1u);
  const QPolygonF& line = lines.front();
  EXPECT_LT(line.size(), 100);
  for (const QPointF& p : line) {
    EXPECT_NEAR(std::hypot(p.x() - circle.Centre.x(), p.y() - circle.Centre.y()), 1e9, 1e-3);
    EXPECT_TRUE(kWindow.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(p));
  }
  EXPECT_NEAR(line.front().x(), 510, 1e-3);
  EXPECT_NEAR(line.back().x(), -10, 1e-3);
}

// Swapping start and end gives the sweep of nearly a full turn round the far side, which never
// comes near the window.
TEST(FlattenVisibleArc, ArcTurnedAwayFromTheWindowGivesNothing) {
  const EllipseShape circle = HugeCircle();
  // From the ray through (-100, -100) on to the one through (600, 600): the long way round.
  const double start = circle.RayParameter(QPointF(-100, -100));
  const double end = circle.RayParameter(QPointF(600, 600));
  EXPECT_TRUE(FlattenVisibleArc(circle, start, CounterclockwiseSweep(start, end), kWindow).empty());
}

// Starting at parameter 1 shows that a full turn closes on its own start wherever it begins. A sag
// below 0.15 on radius 100 allows chords of at most about 0.11 radians, which is at least 58
// chords.
TEST(FlattenVisibleArc, SmallCircleInsideTheWindowIsOneClosedLineWithFineChords) {
  const EllipseShape circle{QPointF(250, 250), 100, 100};
  const auto lines = FlattenVisibleArc(circle, 1, kTwoPi, kWindow);
  ASSERT_EQ(lines.size(), 1u);
  const QPolygonF& line = lines.front();
  EXPECT_NEAR(line.front().x(), line.back().x(), 1e-9);
  EXPECT_NEAR(line.front().y(), line.back().y(), 1e-9);
  for (int i = 1; i < line.size(); ++i) {
    const QPointF middle = (line[i - 1] + line[i]) / 2;
    EXPECT_LT(100 - std::hypot(middle.x() - 250, middle.y() - 250), 0.15);
  }
}

TEST(FlattenVisibleArc, CircleOverhangingEverySideGivesOneLinePerCorner) {
  // Centred on the window, wider than it: the four arcs round the corners stay inside.
  const EllipseShape circle{QPointF(250, 250), 300, 300};
  const auto lines = FlattenVisibleArc(circle, 0, kTwoPi, kWindow);
  ASSERT_EQ(lines.size(), 4u);
  const auto onEdge = [](QPointF p) {
    return std::abs(p.x() + 10) < 1e-6 || std::abs(p.x() - 510) < 1e-6 ||
           std::abs(p.y() + 10) < 1e-6 || std::abs(p.y() - 510) < 1e-6;
  };
  for (const QPolygonF& line : lines) {
    EXPECT_TRUE(onEdge(line.first()));
    EXPECT_TRUE(onEdge(line.last()));
    for (const QPointF& p : line) {
      EXPECT_NEAR(std::hypot(p.x() - 250, p.y() - 250), 300, 1e-9);
    }
  }
}

// With radii 2e9 and 1e9 around the window's middle, every window corner lies inside the ellipse,
// so the area is just those four corners.
TEST(VisibleEllipseArea, IsTheWindowWhenTheEllipseEnclosesIt) {
  const EllipseShape huge{QPointF(250, 250), 2e9, 1e9};
  const QPolygonF area = VisibleEllipseArea(huge, kWindow);
  ASSERT_EQ(area.size(), 4);
  EXPECT_EQ(area.boundingRect(), kWindow);
}

// Only the part of the window inside the circle remains, below the diagonal through (250, 250),
// yet its bounding box still spans the full 520 across.
TEST(VisibleEllipseArea, HalfPlaneCutOffByAHugeCircle) {
  const EllipseShape circle = HugeCircle();
  const QPolygonF area = VisibleEllipseArea(circle, kWindow);
  ASSERT_GE(area.size(), 3);
  // The lower left half of the window, below the diagonal.
  EXPECT_TRUE(area.containsPoint(QPointF(100, 400), Qt::OddEvenFill));
  EXPECT_FALSE(area.containsPoint(QPointF(400, 100), Qt::OddEvenFill));
  EXPECT_NEAR(area.boundingRect().width(), 520, 1e-3);
}

TEST(VisibleEllipseArea, NothingWhenTheEllipseIsElsewhere) {
  // The centre lies 1e9 away with radius 1e5, so the ellipse never reaches the window.
  EXPECT_TRUE(VisibleEllipseArea(EllipseShape{QPointF(1e9, 0), 1e5, 1e5}, kWindow).isEmpty());
}

}  // namespace
}  // namespace tarvik
