/*
 * Tests for PainterSurface, drawn onto a Canvas from raster_support and read back from the
 * finished image with Rgb, InkNear, ColourNear, InkIn and InkBounds. Each test sets pen, fill,
 * font or text colour on the surface, draws, and then checks which pixels were inked and in what
 * colour. Settings and the current position stay on the surface from one call to the next, so the
 * order of calls within a test matters. Two parameterised suites, ArcCase and TurnCase, list the
 * expected quadrants of an arc and the expected cell of turned text for each case.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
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
using raster_test::kGreenPixel;
using raster_test::kRedPixel;
using raster_test::kWhitePixel;
using raster_test::Rgb;

TEST(PainterSurfaceShapes, RectangleTakesCornersInAnyOrderAndCoversUpToTheSecondCorner) {
  // QRect keeps the two points as given, so the second case hands over (300, 300, 100, 100) and
  // the third (300, 100, 100, 300), which are both reversed corner orders.
  for (const QRect corners :
       {QRect(QPoint(100, 100), QPoint(300, 300)), QRect(QPoint(300, 300), QPoint(100, 100)),
        QRect(QPoint(300, 100), QPoint(100, 300))}) {
    Canvas canvas;
    PainterSurface& surface = canvas.Surface();
    surface.SetPenColour(kBlack);
    surface.SetFillColour(kRed);
    surface.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
    const QImage& image = canvas.Finished();
    // Whatever the order, the box spans columns and rows 100 to 299: the outline inks 100 and 299,
    // while 99 and the second corner's own 300 stay white.
    EXPECT_EQ(Rgb(image, 200, 200), kRedPixel);
    EXPECT_EQ(Rgb(image, 100, 200), kBlackPixel);
    EXPECT_EQ(Rgb(image, 299, 200), kBlackPixel);
    EXPECT_EQ(Rgb(image, 200, 299), kBlackPixel);
    EXPECT_EQ(Rgb(image, 99, 200), kWhitePixel);
    EXPECT_EQ(Rgb(image, 300, 200), kWhitePixel);
    EXPECT_EQ(Rgb(image, 200, 300), kWhitePixel);
  }
}

TEST(PainterSurfaceShapes, ClearFillLeavesTheInteriorAndAFillColourMakesItSolidAgain) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kBlack);
  surface.SetFillColour(kGreen);
  // Clearing after setting a fill leaves the fill clear until the next SetFillColour, so the
  // rectangle and the first ellipse are outlines only.
  surface.ClearFill();
  surface.Rectangle(10, 10, 100, 100);
  surface.Ellipse(200, 10, 300, 100);
  surface.SetFillColour(kRed);
  surface.Ellipse(10, 200, 110, 300);
  const QImage& image = canvas.Finished();
  EXPECT_EQ(Rgb(image, 55, 55), kWhitePixel);
  EXPECT_EQ(Rgb(image, 250, 55), kWhitePixel);
  // The left end of the clear ellipse still gets its outline, within one pixel of the box edge at
  // x = 200.
  EXPECT_TRUE(InkNear(image, 200, 55, 1));
  // SetFillColour alone makes the fill solid again, with no separate call needed to undo
  // ClearFill.
  EXPECT_EQ(Rgb(image, 60, 250), kRedPixel);
  EXPECT_TRUE(ColourNear(image, 10, 250, kBlack, 1));
}

TEST(PainterSurfaceShapes, PenWidthAndColourPersistBetweenLines) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kGreen);
  surface.SetPenWidth(7);
  surface.MoveTo(50, 100);
  surface.LineTo(450, 100);
  surface.LineTo(450, 400);
  const QImage& image = canvas.Finished();
  // A 7-pixel pen centred on y = 100 covers rows 97 to 103, so rows 94 and 106 stay white. The
  // second line, down x = 450, keeps the same width and colour and reaches column 453.
  EXPECT_EQ(Rgb(image, 250, 97), kGreenPixel);
  EXPECT_EQ(Rgb(image, 250, 103), kGreenPixel);
  EXPECT_EQ(Rgb(image, 250, 106), kWhitePixel);
  EXPECT_EQ(Rgb(image, 250, 94), kWhitePixel);
  EXPECT_EQ(Rgb(image, 453, 250), kGreenPixel);
  EXPECT_EQ(Rgb(image, 457, 250), kWhitePixel);
}

TEST(PainterSurfaceShapes, PenWidthBelowOneDrawsOnePixelWide) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  // Widths below one are drawn as one pixel: a column 1 wide and 20 tall across the line holds
  // exactly one inked pixel.
  surface.SetPenWidth(0);
  surface.MoveTo(10, 50);
  surface.LineTo(100, 50);
  const QImage& image = canvas.Finished();
  EXPECT_EQ(InkIn(image, QRect(50, 40, 1, 20)), 1);
}

TEST(PainterSurfaceShapes, ThinLinesAlongAnAxisCoverWhatThePainterWouldCover) {
  // Such lines are filled rather than stroked; the pixels must be the painter's own.
  const QLine lines[] = {{5, 5, 5, 20},    {5, 20, 5, 5},    {3, 7, 30, 7}, {30, 7, 3, 7},
                         {-10, 8, 100, 8}, {8, -5, 8, 60},   {6, 6, 6, 6},  {39, 0, 39, 39},
                         {0, 39, 39, 39},  {-5, -5, -5, 50}, {12, 3, 25, 9}};
  for (const QLine& line : lines) {
    // The canvas must be 40 by 40 for the exact image comparison below, and several lines start or
    // end outside it to check clipping.
    Canvas canvas(40);
    canvas.Surface().SetPenColour(kRed);
    canvas.Surface().MoveTo(line.x1(), line.y1());
    canvas.Surface().LineTo(line.x2(), line.y2());
    QImage expected(40, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      // The reference is a 1-pixel red pen with round caps and joins. The single-point line (6, 6)
      // and the diagonal (12, 3, 25, 9) must match it too, pixel for pixel.
      painter.setPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawLine(line);
    }
    EXPECT_EQ(canvas.Finished(), expected)
        << line.x1() << "," << line.y1() << " " << line.x2() << "," << line.y2();
  }
}

// An arc of the circle in the box (100, 100, 301, 301): centre (200, 200), radius 100.
struct ArcCase {
  const char* Name;
  QPoint Start;
  QPoint End;
  // Whether ink lies near the circle's point at 45, 135, 225 and 315 degrees, in that order.
  bool UpperRight, UpperLeft, LowerLeft, LowerRight;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const ArcCase& c, std::ostream* os) {
  *os << c.Name;
}

class PainterSurfaceArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(PainterSurfaceArc, RunsCounterclockwiseFromTheStartRayToTheEndRay) {
  const ArcCase& arc = GetParam();
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  // The fill is solid red so that the white centre checked at the end shows the arc ignores the
  // fill.
  surface.SetFillColour(kRed);
  surface.Arc(100, 100, 301, 301, arc.Start.x(), arc.Start.y(), arc.End.x(), arc.End.y());
  const QImage& image = canvas.Finished();
  // Points of the circle at 45, 135, 225 and 315 degrees.
  EXPECT_EQ(InkNear(image, 271, 129), arc.UpperRight);
  // The probes sit 71 pixels from the centre on both axes, which is 100 divided by the square root
  // of two.
  EXPECT_EQ(InkNear(image, 129, 129), arc.UpperLeft);
  EXPECT_EQ(InkNear(image, 129, 271), arc.LowerLeft);
  EXPECT_EQ(InkNear(image, 271, 271), arc.LowerRight);
  EXPECT_EQ(Rgb(image, 200, 200), kWhitePixel) << "an arc is never filled";
}

// Screen y grows downward, so (200, 100) is north of the centre. Counterclockwise from east to
// north covers the upper right only, and north to east covers the other three quadrants. Only the
// direction of each ray from the centre counts, so far-out points act like near ones. Equal rays,
// or both points at the centre, give the whole circle.
INSTANTIATE_TEST_SUITE_P(
    Rays, PainterSurfaceArc,
    ::testing::Values(
        ArcCase{"EastToNorth", {300, 200}, {200, 100}, true, false, false, false},
        ArcCase{"NorthToEast", {200, 100}, {300, 200}, false, true, true, true},
        ArcCase{"WestToEast", {100, 200}, {300, 200}, false, false, true, true},
        ArcCase{"PointsFarOutOnTheRays", {900, 200}, {200, -500}, true, false, false, false},
        ArcCase{"EqualPointsGiveTheWholeCircle", {250, 180}, {250, 180}, true, true, true, true},
        ArcCase{
            "BothAtTheCentreGiveTheWholeCircle", {200, 200}, {200, 200}, true, true, true, true}),
    [](const ::testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.Name); });

TEST(PainterSurfaceShapes, ArcOfAnEllipseStartsWhereTheRayMeetsIt) {
  // Ellipse centred at (250, 200), 150 by 50 half axes. The ray up and to the right at 45
  // degrees meets it at parameter atan(3), near (297, 153); the arc runs from there over the
  // top to the left end.
  Canvas canvas;
  // The box gives centre (250, 200) with half axes 150 and 50. The start ray points towards (350,
  // 100), up and to the right, and the end ray towards (0, 200), due left.
  canvas.Surface().Arc(100, 150, 401, 251, 350, 100, 0, 200);
  const QImage& image = canvas.Finished();
  EXPECT_TRUE(InkNear(image, 297, 153, 1));
  EXPECT_TRUE(InkNear(image, 276, 151, 1)) << "parameter 80 degrees";
  EXPECT_TRUE(InkNear(image, 250, 150, 1));
  EXPECT_TRUE(InkNear(image, 100, 200, 1));
  // Parameters 65 and 45 degrees come before the start; an arc measured in the ellipse's own
  // angles would start at the latter.
  EXPECT_FALSE(InkNear(image, 313, 155));
  EXPECT_FALSE(InkNear(image, 356, 165));
  // The bottom of the ellipse lies outside an arc that runs counterclockwise over the top to the
  // left end.
  EXPECT_FALSE(InkNear(image, 250, 250));
}

TEST(PainterSurfaceFonts, PositiveHeightIsTheWholeCell) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  // A positive height gives a cell of that height or one pixel less, across sizes from 6 to 257.
  for (const int height : {6, 10, 13, 16, 20, 33, 64, 100, 257}) {
    surface.SetFont(height, "Arial");
    const int cell = surface.TextHeight("Hg");
    EXPECT_LE(cell, height) << height;
    EXPECT_GE(cell, height - 1) << height;
  }
}

TEST(PainterSurfaceFonts, NegativeHeightIsTheCharacterHeightWithoutLeading) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  for (const int height : {10, 20, 50}) {
    // A negative height sets the character height, so the full cell with internal leading comes
    // out taller and the text wider than at the same positive height.
    surface.SetFont(-height, "Arial");
    const int emCell = surface.TextHeight("H");
    const int emWidth = surface.TextWidth("HHHH");
    surface.SetFont(height, "Arial");
    EXPECT_GT(emCell, height) << "the cell adds the internal leading";
    EXPECT_GT(emWidth, surface.TextWidth("HHHH"));
    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(height);
    // The cell must equal what QFontMetrics gives for Liberation Sans at that pixel size, so this
    // holds only where "Arial" is drawn with Liberation Sans metrics.
    EXPECT_EQ(emCell, QFontMetrics(reference).height());
  }
}

TEST(PainterSurfaceFonts, ZeroHeightIsTheDefaultCell) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  // A height of 0 must measure exactly like kDefaultFontCell, both in width and in cell height.
  surface.SetFont(kDefaultFontCell, "Arial");
  const int width = surface.TextWidth("Default");
  const int cell = surface.TextHeight("Default");
  surface.SetFont(0, "Arial");
  EXPECT_EQ(surface.TextWidth("Default"), width);
  EXPECT_EQ(surface.TextHeight("Default"), cell);
}

TEST(PainterSurfaceFonts, CourierNewIsMonospacedAndArialIsNot) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFont(20, "Courier New");
  EXPECT_EQ(surface.TextWidth("iiiiiiii"), surface.TextWidth("WWWWWWWW"));
  surface.SetFont(20, "Arial");
  // In Arial, eight i are less than half as wide as eight W.
  EXPECT_LT(surface.TextWidth("iiiiiiii") * 2, surface.TextWidth("WWWWWWWW"));
}

TEST(PainterSurfaceFonts, WidthGrowsWithTextAndHeight) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFont(20, "Arial");
  const int one = surface.TextWidth("M");
  // Ten M may stray up to 10 pixels from ten times one M, since advances are rounded; an empty
  // text is 0 wide.
  EXPECT_NEAR(surface.TextWidth("MMMMMMMMMM"), 10 * one, 10);
  EXPECT_EQ(surface.TextWidth(""), 0);
  surface.SetFont(40, "Arial");
  // Doubling the height roughly doubles the width, within 3 pixels.
  EXPECT_NEAR(surface.TextWidth("M"), 2 * one, 3);
}

TEST(PainterSurfaceFonts, ScriptBytesAreDecodedForMeasuring) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFont(30, "Arial");
  // "é" in UTF-8 and in Latin-1 is one character of the same width.
  EXPECT_EQ(surface.TextWidth("\xC3\xA9"), surface.TextWidth("\xE9"));
  // The mixed string counts as two characters, so a lone Latin-1 byte after valid UTF-8 is still
  // decoded on its own.
  EXPECT_LT(surface.TextWidth("\xC3\xA9"), surface.TextWidth("\xC3\xA9\xE9"));
}

// A text of four W at (250, 250); where its ink may lie for each angle.
struct TurnCase {
  // Degrees counterclockwise on the screen; 450 behaves as 90.
  int Angle;
  // The cell after turning, in multiples of the text width w and the cell height h, from the
  // anchor: x from x0 to x1, y from y0 to y1.
  double X0w, X0h, X1w, X1h, Y0w, Y0h, Y1w, Y1h;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.Angle << " degrees";
}

class PainterSurfaceText : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PainterSurfaceText, InkLiesInTheCellTurnedAboutItsTopLeftCorner) {
  const TurnCase& turn = GetParam();
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFont(24, "Arial");
  // With the fill clear no background cell is drawn, so InkBounds finds only the glyphs.
  surface.ClearFill();
  // Measured after SetFont, so w and h match the text drawn below.
  const int w = surface.TextWidth("WWWW");
  const int h = surface.TextHeight("WWWW");
  surface.TextOut(250, 250, turn.Angle, "WWWW");
  const QImage& image = canvas.Finished();
  // For 90 degrees, for example, the row {0, 0, 0, 1, -1, 0, 0, 0} gives x from 250 to 250 + h and
  // y from 250 − w to 250: the text runs upward, with its cell to the right of the anchor.
  const QRect cell(QPoint(250 + static_cast<int>(turn.X0w * w + turn.X0h * h),
                          250 + static_cast<int>(turn.Y0w * w + turn.Y0h * h)),
                   QPoint(250 + static_cast<int>(turn.X1w * w + turn.X1h * h),
                          250 + static_cast<int>(turn.Y1w * w + turn.Y1h * h)));
  const QRect ink = InkBounds(image);
  ASSERT_FALSE(ink.isNull());
  // Two pixels of slack around the cell allow for antialiasing and rounding.
  EXPECT_TRUE(cell.adjusted(-2, -2, 2, 2).contains(ink))
      << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // The ink fills most of the cell along the text.
  EXPECT_GT(std::max(ink.width(), ink.height()), std::max(cell.width(), cell.height()) * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Angles, PainterSurfaceText,
                         ::testing::Values(TurnCase{0, 0, 0, 1, 0, 0, 0, 0, 1},
                                           TurnCase{90, 0, 0, 0, 1, -1, 0, 0, 0},
                                           TurnCase{180, -1, 0, 0, 0, 0, -1, 0, 0},
                                           TurnCase{270, 0, -1, 0, 0, 0, 0, 1, 0},
                                           TurnCase{450, 0, 0, 0, 1, -1, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                           // Names the cases Angle0, Angle90 and so on.
                           return "Angle" + std::to_string(info.param.Angle);
                         });

TEST(PainterSurfaceTextColour, TextTakesTheSurfaceColourAndABackgroundOnlyWithAFill) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // Built straight on a QPainter with blue as the surface colour, which texts use when no text
    // colour has been set.
    PainterSurface surface(painter, QColor(0, 0, 255));
    surface.SetFont(30, "Arial");
    surface.ClearFill();
    surface.TextOut(10, 10, 0, "I");
    surface.SetFillColour(kRed);
    surface.TextOut(100, 10, 0, "I");
  }
  bool blueInk = false;
  // Row 30 is scanned from x = 10 to 39 for a pure blue pixel, because the edges of the glyph are
  // antialiased and only its stem is exact.
  for (int x = 10; x < 40; ++x) blueInk = blueInk || Rgb(image, x, 30) == 0xFF0000FF;
  EXPECT_TRUE(blueInk);
  // With a clear fill, the top-left corner of the first cell stays white.
  EXPECT_EQ(Rgb(image, 11, 11), kWhitePixel);
  // With a solid fill, the cell is painted red before the glyph, so a pixel just inside its corner
  // is red.
  EXPECT_EQ(Rgb(image, 101, 11), kRedPixel) << "with a solid fill the cell is filled first";
}

TEST(PainterSurfaceTextColour, DefaultTextColourIsThePalettesWindowText) {
  QImage image(100, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // Without a colour argument, text takes the application palette's WindowText colour, checked
    // with a tolerance of 12 for antialiasing.
    PainterSurface surface(painter);
    surface.SetFont(40, "Arial");
    surface.ClearFill();
    surface.TextOut(5, 5, 0, "HH");
  }
  const QRgb expected = QGuiApplication::palette().color(QPalette::WindowText).rgb();
  EXPECT_TRUE(ColourNear(image, 20, 25, expected, 12));
}

TEST(PainterSurfaceCurves, CurveRunsCounterclockwiseForAPositiveSweep) {
  for (const double sweep : {180.0, -180.0}) {
    Canvas canvas;
    PainterSurface& surface = canvas.Surface();
    surface.SetPenWidth(3);
    surface.MoveTo(350, 250);
    // The ends lie 200 apart, so a sweep of 180 degrees is a half circle about (250, 250) with
    // radius 100.
    surface.CurveTo(150, 250, sweep);
    const QImage& image = canvas.Finished();
    // Counterclockwise from the right to the left goes over the top.
    const int through = sweep > 0 ? 150 : 350;
    const int away = sweep > 0 ? 350 : 150;
    EXPECT_TRUE(InkNear(image, 250, through, 2)) << sweep;
    // The side the curve must not take has no ink within 10 pixels of its midpoint.
    EXPECT_FALSE(InkNear(image, 250, away, 10)) << sweep;
    // On the circle at 135 or 225 degrees.
    EXPECT_TRUE(InkNear(image, 179, sweep > 0 ? 179 : 321, 2)) << sweep;
  }
}

TEST(PainterSurfaceCurves, CurveSetsTheCurrentPositionAndAZeroSweepIsALine) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.MoveTo(100, 100);
  // A zero sweep draws a straight line and leaves the position at (200, 100), where the next
  // LineTo starts.
  surface.CurveTo(200, 100, 0);
  surface.LineTo(200, 200);
  const QImage& image = canvas.Finished();
  EXPECT_TRUE(InkNear(image, 150, 100, 0));
  EXPECT_TRUE(InkNear(image, 200, 150, 0));
  // No ink near (150, 150), so the second line did not start back at (100, 100).
  EXPECT_FALSE(InkNear(image, 150, 150, 20));
}

TEST(PainterSurfaceCurves, PolygonIsFilledAndOutlinedWithACurvedSide) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetPenColour(kBlack);
  surface.SetFillColour(kRed);
  // A square whose right side is a half circle bulging out to x = 250.
  surface.Polygon({{100, 100, 0}, {100, 200, 0}, {200, 200, 0}, {200, 100, 180}});
  const QImage& image = canvas.Finished();
  EXPECT_EQ(Rgb(image, 150, 150), kRedPixel);
  EXPECT_EQ(Rgb(image, 240, 150), kRedPixel);
  EXPECT_EQ(Rgb(image, 255, 150), kWhitePixel);
  EXPECT_EQ(Rgb(image, 100, 150), kBlackPixel);
  EXPECT_EQ(Rgb(image, 150, 100), kBlackPixel);
  // The far point of the curved side carries the outline, within a pixel.
  EXPECT_TRUE(ColourNear(image, 250, 150, kBlack, 1));
  // Without a fill only the outline.
  Canvas outline;
  outline.Surface().ClearFill();
  // A triangle given by points alone; with the fill cleared, its interior at (200, 150) stays
  // white.
  outline.Surface().Polygon({{100, 100}, {300, 100}, {200, 300}});
  EXPECT_EQ(Rgb(outline.Finished(), 200, 150), kWhitePixel);
}

TEST(PainterSurfaceTextColour, SetTextColourColoursTheTextsAfterIt) {
  Canvas canvas;
  PainterSurface& surface = canvas.Surface();
  surface.SetFont(40, "Arial");
  surface.ClearFill();
  surface.SetTextColour(kRed);
  surface.TextOut(10, 10, 0, "HH");
  const QImage& image = canvas.Finished();
  EXPECT_TRUE(ColourNear(image, 25, 30, kRed, 12));
  // The text colour replaces the default one rather than mixing with it.
  EXPECT_FALSE(ColourNear(image, 25, 30, kBlack, 12));
}

TEST(PainterSurfaceText, MirroredTextIsTheTextReflectedAboutItsCorner) {
  auto inkOf = [](bool mirrored) {
    Canvas canvas;
    PainterSurface& surface = canvas.Surface();
    surface.SetFont(30, "Arial");
    surface.ClearFill();
    if (mirrored) {
      // Both texts start at the same anchor, so the mirrored one should lie to the left of x =
      // 250.
      surface.MirroredTextOut(250, 200, 0, "Fb");
    } else {
      surface.TextOut(250, 200, 0, "Fb");
    }
    return canvas.Finished().copy();
  };
  const QImage plain = inkOf(false);
  const QImage mirrored = inkOf(true);
  const QRect a = InkBounds(plain);
  const QRect b = InkBounds(mirrored);
  ASSERT_FALSE(a.isNull());
  EXPECT_LE(b.right(), 251);
  // Reflection about x = 250 maps a right edge at r to a left edge near 500 − r.
  EXPECT_NEAR(b.left(), 500 - a.right(), 2);
  EXPECT_NEAR(a.top(), b.top(), 1);
  EXPECT_NEAR(a.height(), b.height(), 1);
  // Pixel for pixel, within the antialiasing of the glyphs.
  int differing = 0;
  for (int y = a.top(); y <= a.bottom(); ++y) {
    for (int x = a.left(); x <= a.right(); ++x) {
      // Each plain pixel x is paired with mirrored pixel 499 − x, and the count rises wherever one
      // is white and the other is not.
      differing += (Rgb(plain, x, y) == kWhitePixel) != (Rgb(mirrored, 499 - x, y) == kWhitePixel);
    }
  }
  // Fewer than a tenth of the box's pixels may disagree, allowing for glyph antialiasing.
  EXPECT_LT(differing, a.width() * a.height() / 10);
}

}  // namespace
}  // namespace tarvik
