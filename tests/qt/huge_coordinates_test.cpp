// Shapes far beyond the picture, or far larger than it, as clamped pixel values from extreme
// script numbers produce them: the surface must finish quickly and draw what can be seen where it
// belongs.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <climits>
#include <cmath>
#include <string>

#include "core/surface/colour.h"
#include "qt/painter_surface.h"
#include "raster_support.h"

namespace tarvik {
namespace {

using raster_test::Canvas;
using raster_test::ColourNear;
using raster_test::InkBounds;
using raster_test::InkIn;
using raster_test::InkNear;
using raster_test::kBlackPixel;
using raster_test::kRedPixel;
using raster_test::kWhitePixel;
using raster_test::Rgb;

TEST(HugeCoordinates, LineAcrossTheWholeIntRangeKeepsItsCourse) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenWidth(3);
  surface.MoveTo(INT_MIN, INT_MIN);
  surface.LineTo(INT_MAX, INT_MAX);
  surface.MoveTo(-2000000000, 100);
  surface.LineTo(2000000000, 100);
  const QImage& image = canvas.Finished();
  for (const int at : {20, 250, 480}) {
    EXPECT_TRUE(InkNear(image, at, at, 1)) << at;
    EXPECT_FALSE(InkNear(image, at, at + 8, 2)) << at;
  }
  EXPECT_EQ(InkIn(image, QRect(0, 99, 500, 3)), 1500);
  EXPECT_EQ(Rgb(image, 300, 96), kWhitePixel);
}

TEST(HugeCoordinates, RectangleReachingToTheIntLimitsFillsUpToItsVisibleEdge) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kBlack);
  surface.SetFillColour(kRed);
  surface.Rectangle(INT_MIN, INT_MIN, INT_MAX, 301);
  const QImage& image = canvas.Finished();
  EXPECT_EQ(Rgb(image, 0, 0), kRedPixel);
  EXPECT_EQ(Rgb(image, 499, 299), kRedPixel);
  EXPECT_EQ(Rgb(image, 250, 300), kBlackPixel);
  EXPECT_EQ(Rgb(image, 250, 301), kWhitePixel);
}

TEST(HugeCoordinates, ShapesFarAwayDrawNothing) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFillColour(kRed);
  surface.SetPenWidth(1000);
  surface.Rectangle(INT_MAX - 10, 0, INT_MAX, 10);
  surface.Ellipse(1000000, 1000000, INT_MAX, INT_MAX);
  surface.Arc(INT_MIN, INT_MIN, -1000000, -1000000, 0, 0, 1, 1);
  surface.MoveTo(INT_MAX, INT_MIN);
  surface.LineTo(INT_MAX, INT_MAX);
  surface.SetFont(20, "Arial");
  surface.TextOut(INT_MAX, INT_MAX, 45, "far");
  surface.TextOut(INT_MIN, 250, 0, "far");
  EXPECT_TRUE(InkBounds(canvas.Finished()).isNull());
}

TEST(HugeCoordinates, PenWiderThanTheIntRangeCoversWhatItReaches) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kRed);
  surface.SetPenWidth(INT_MAX);
  surface.MoveTo(250, 250);
  surface.LineTo(260, 260);
  const QImage& image = canvas.Finished();
  EXPECT_EQ(Rgb(image, 0, 0), kRedPixel);
  EXPECT_EQ(Rgb(image, 499, 499), kRedPixel);
}

// A circle of the given radius whose border passes through (250, 250), where it lies at the
// given angle (counterclockwise, in degrees) seen from its centre, which is far away. The
// painter's own curves miss such borders by hundreds of pixels away from multiples of 45 degrees.
struct TangentCircle {
  TangentCircle(double radius, double degrees) : Radius(radius) {
    const double angle = degrees * M_PI / 180;
    Centre = QPointF(250 - radius * std::cos(angle), 250 + radius * std::sin(angle));
    // The box in the surface's convention, which leaves out its right and bottom edges.
    X1 = static_cast<int>(std::lround(Centre.x() - radius));
    Y1 = static_cast<int>(std::lround(Centre.y() - radius));
    X2 = static_cast<int>(std::lround(Centre.x() + radius)) + 1;
    Y2 = static_cast<int>(std::lround(Centre.y() + radius)) + 1;
  }

  // The point of the border on the ray from the centre through p, moved outwards by offset.
  QPoint Border(QPointF p, double offset = 0) const {
    const QPointF ray = p - Centre;
    const double length = std::hypot(ray.x(), ray.y());
    return (Centre + ray * ((Radius + offset) / length)).toPoint();
  }

  double Radius;
  QPointF Centre;
  int X1, Y1, X2, Y2;
};

struct CircleCase {
  double Radius;
  double Degrees;
};

void PrintTo(const CircleCase& c, std::ostream* os) {
  *os << "radius " << c.Radius << " at " << c.Degrees << " degrees";
}

class HugeEllipse : public ::testing::TestWithParam<CircleCase> {
 protected:
  TangentCircle Circle() const { return TangentCircle(GetParam().Radius, GetParam().Degrees); }
};

TEST_P(HugeEllipse, BorderAndFillStayWhereTheCircleIs) {
  const TangentCircle circle = Circle();
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kBlack);
  surface.SetFillColour(kRed);
  surface.Ellipse(circle.X1, circle.Y1, circle.X2, circle.Y2);
  const QImage& image = canvas.Finished();
  const QRect checkable = image.rect().adjusted(8, 8, -8, -8);
  int checked = 0;
  for (const int at : {20, 80, 125, 180, 250, 320, 375, 420, 480}) {
    const QPoint border = circle.Border(QPointF(at, at));
    if (!checkable.contains(border)) continue;
    const QPoint inside = circle.Border(QPointF(at, at), -6);
    const QPoint outside = circle.Border(QPointF(at, at), 6);
    EXPECT_TRUE(ColourNear(image, border.x(), border.y(), kBlack, 1)) << at;
    EXPECT_EQ(Rgb(image, inside.x(), inside.y()), kRedPixel) << at;
    EXPECT_EQ(Rgb(image, outside.x(), outside.y()), kWhitePixel) << at;
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

TEST_P(HugeEllipse, ArcKeepsToItsRays) {
  const TangentCircle circle = Circle();
  const QPoint before = circle.Border(QPointF(100, 100));
  const QPoint after = circle.Border(QPointF(400, 400));
  ASSERT_TRUE(QRect(2, 2, 496, 496).contains(before));
  ASSERT_TRUE(QRect(2, 2, 496, 496).contains(after));
  for (const bool reversed : {false, true}) {
    Canvas canvas;
    // Seen from the centre, (0, 0) lies counterclockwise of (250, 250).
    if (reversed) {
      canvas.Surface().Arc(circle.X1, circle.Y1, circle.X2, circle.Y2, 0, 0, 250, 250);
    } else {
      canvas.Surface().Arc(circle.X1, circle.Y1, circle.X2, circle.Y2, 250, 250, 0, 0);
    }
    const QImage& image = canvas.Finished();
    EXPECT_EQ(InkNear(image, before.x(), before.y(), 1), !reversed);
    EXPECT_EQ(InkNear(image, after.x(), after.y(), 1), reversed);
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, HugeEllipse,
                         ::testing::Values(CircleCase{3000, 45}, CircleCase{3000, 20},
                                           CircleCase{1.0e6, 45}, CircleCase{1.0e6, 20},
                                           CircleCase{1.0e9, 45}, CircleCase{1.0e9, 20}),
                         [](const ::testing::TestParamInfo<CircleCase>& info) {
                           return "Radius" + std::to_string(std::lround(info.param.Radius)) + "At" +
                                  std::to_string(std::lround(info.param.Degrees));
                         });

TEST(HugeCoordinates, HugeEllipseEnclosingThePictureFillsIt) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFillColour(kRed);
  surface.SetPenWidth(INT_MAX);
  surface.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  const QImage& image = canvas.Finished();
  EXPECT_EQ(Rgb(image, 0, 0), kRedPixel);
  EXPECT_EQ(Rgb(image, 250, 250), kRedPixel);
  EXPECT_EQ(Rgb(image, 499, 499), kRedPixel);
}

// A font far beyond what the font engine renders: the bar of a letter I centred on the picture
// covers all of it.
TEST(HugeCoordinates, HugeFontsKeepTheirMetricsAndInk) {
  for (const int cell : {100000, 50000000, INT_MAX}) {
    Canvas canvas;
    PainterSurface& surface = canvas.Surface();
    surface.SetFont(cell, "Arial");
    EXPECT_NEAR(surface.TextHeight("I"), cell, cell * 1e-3 + 1) << cell;
    const double em = cell / 1.1172;
    EXPECT_GT(surface.TextWidth("II"), em * 0.4) << cell;
    surface.ClearFill();

    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(1024);
    const QFontMetricsF metrics(reference);
    const QRectF bar = metrics.boundingRect(QChar('I'));
    const double scale = surface.TextHeight("I") / (metrics.ascent() + metrics.descent());
    const double barX = bar.center().x() * scale;
    const double barY = (metrics.ascent() + bar.center().y()) * scale;
    surface.TextOut(static_cast<int>(250 - barX), static_cast<int>(250 - barY), 0, "I");
    const QImage& image = canvas.Finished();
    EXPECT_EQ(InkIn(image, image.rect()), 500 * 500) << cell;
  }
}

TEST(HugeCoordinates, LowestFontHeightDoesNotOverflow) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFont(INT_MIN, "Arial");
  EXPECT_GT(surface.TextHeight("x"), 1000000000);
  surface.TextOut(0, 0, 0, "x");
  canvas.Finished();
}

// Around the size where the surface stops asking the font engine and scales outlines instead,
// the two ways must agree.
TEST(HugeCoordinates, ScaledOutlinesMatchRenderedGlyphs) {
  QImage images[2];
  int i = 0;
  for (const int em : {4096, 4097}) {
    Canvas canvas(200);
    PainterSurface& surface = canvas.Surface();
    surface.SetFont(-em, "Arial");
    surface.ClearFill();
    // The upper left of the E, where its top bar meets its stem.
    surface.TextOut(-200, -800, 0, "E");
    images[i++] = canvas.Finished();
  }
  int differ = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool ink0 = qGray(images[0].pixel(x, y)) < 128;
      const bool ink1 = qGray(images[1].pixel(x, y)) < 128;
      differ += ink0 != ink1;
    }
  }
  const int ink = InkIn(images[0], images[0].rect());
  EXPECT_GT(ink, 2000);
  EXPECT_LT(differ, 400);
}

TEST(HugeCoordinates, PolygonFarBeyondThePictureFillsWhatCanBeSeen) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kBlack);
  surface.SetFillColour(kRed);
  // The bottom side, 2^32 long, bows downwards by a millionth of a degree: 9.2 pixels in its
  // middle, and nearly as much all across the picture.
  surface.Polygon(
      {{INT_MIN, INT_MIN, 0}, {INT_MAX, INT_MIN, 0}, {INT_MAX, 300, 0}, {INT_MIN, 300, -1e-6}});
  const QImage& image = canvas.Finished();
  EXPECT_EQ(Rgb(image, 250, 100), kRedPixel);
  EXPECT_EQ(Rgb(image, 0, 0), kRedPixel);
  EXPECT_EQ(Rgb(image, 250, 305), kRedPixel);
  EXPECT_TRUE(ColourNear(image, 250, 309, kBlack, 1));
  EXPECT_EQ(Rgb(image, 250, 312), kWhitePixel);
}

TEST(HugeCoordinates, CurveOfAHugeCircleKeepsItsCourse) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenWidth(3);
  // A chord of 2000 turning 0.1146 degrees: a circle of radius a million whose top, half a
  // pixel above the chord, passes (250, 250).
  surface.MoveTo(1250, 251);
  surface.CurveTo(-750, 251, 2 * 0.001 * 180 / 3.14159265358979323846);
  surface.MoveTo(INT_MIN, 0);
  surface.CurveTo(INT_MAX, 0, 90);
  const QImage& image = canvas.Finished();
  for (const int x : {10, 250, 490}) EXPECT_TRUE(InkNear(image, x, 250, 1)) << x;
  EXPECT_FALSE(InkNear(image, 250, 240, 3));
}

}  // namespace
}  // namespace tarvik
