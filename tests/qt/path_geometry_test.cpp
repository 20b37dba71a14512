// The circle of a curved side, outlines made straight, and polygons cut to a window.
#include "qt/path_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

TEST(ScreenArcBetween, CounterclockwiseOnTheScreen) {
  // From 3 o'clock to 12 o'clock of a circle about (250, 250): a quarter turn.
  const std::optional<ScreenArc> quarter = ScreenArcBetween({300, 250}, {250, 200}, 90);
  ASSERT_TRUE(quarter.has_value());
  EXPECT_NEAR(quarter->Circle.Centre.x(), 250, 1e-9);
  EXPECT_NEAR(quarter->Circle.Centre.y(), 250, 1e-9);
  EXPECT_NEAR(quarter->Circle.Rx, 50, 1e-9);
  EXPECT_NEAR(quarter->Start, 0, 1e-9);
  EXPECT_NEAR(quarter->Sweep, kTwoPi / 4, 1e-9);
  // The same ends the other way round: three quarters of the same circle.
  const std::optional<ScreenArc> back = ScreenArcBetween({300, 250}, {250, 200}, -270);
  ASSERT_TRUE(back.has_value());
  EXPECT_NEAR(back->Circle.Centre.x(), 250, 1e-9);
  EXPECT_NEAR(back->Circle.Centre.y(), 250, 1e-9);
  EXPECT_NEAR(back->Sweep, -kTwoPi * 3 / 4, 1e-9);
  EXPECT_FALSE(ScreenArcBetween({0, 0}, {10, 0}, 0).has_value());
  EXPECT_FALSE(ScreenArcBetween({0, 0}, {0, 0}, 90).has_value());
  EXPECT_FALSE(ScreenArcBetween({0, 0}, {10, 0}, 360).has_value());
}

TEST(FlattenOutline, ArcsBecomeChordsOnTheCircle) {
  // Chords of a circle of radius 50 that stray 0.25 from it span 0.2 radians: 16 of them make
  // the half circle.
  const QPolygonF outline = FlattenOutline({{300, 250, 0}, {200, 250, 180}}, 0.25);
  ASSERT_EQ(outline.size(), 17);
  for (const QPointF p : outline) {
    EXPECT_NEAR(std::hypot(p.x() - 250, p.y() - 250), 50, 1e-9);
    EXPECT_LE(p.y(), 250 + 1e-9);
  }
}

TEST(ClipPolygon, KeepsThePartInsideTheWindow) {
  const QPolygonF square({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
  const QPolygonF cut = ClipPolygon(square, QRectF(0, 0, 50, 500));
  const QRectF bounds = cut.boundingRect();
  EXPECT_DOUBLE_EQ(bounds.left(), 0);
  EXPECT_DOUBLE_EQ(bounds.right(), 50);
  EXPECT_DOUBLE_EQ(bounds.top(), 0);
  EXPECT_DOUBLE_EQ(bounds.bottom(), 100);
  EXPECT_TRUE(ClipPolygon(square, QRectF(200, 200, 10, 10)).isEmpty());
}

}  // namespace
}  // namespace tarvik
