// The SVG writer: written as it is drawn, one path for each line of connected segments, and the
// same picture as the PNG.
#include "qt/svg_surface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>

#include "core/complete/complete_renderer.h"
#include "core/complete/layer_roles.h"
#include "core/script/section_index.h"
#include "qt/display_text.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

// Everything SvgSurface sends through the sink is gathered into one string, so the text can be
// checked between drawing calls. The lambda captures this, so a Written must outlive any surface
// that uses its sink.
struct Written {
  std::string Text;
  ByteSink Sink() {
    return [this](std::string_view piece) { Text.append(piece); };
  }
};

// The paths of the document with the given stroke colour, by their d attribute.
QStringList PathsOf(const QString& svg, const QString& stroke) {
  QXmlStreamReader xml(svg);
  QStringList paths;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("path") &&
        xml.attributes().value("stroke") == stroke) {
      paths << xml.attributes().value("d").toString();
    }
  }
  // A parse error fails the calling test, because a broken document would otherwise just yield
  // fewer paths.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return paths;
}

// Parts start on a mil grid in layer 21, so the wires are stroked in layer 21's colour.
CarriedSettings MilPart() {
  CarriedSettings start;
  start.GridUnit = kUnitMil;
  start.Layer = 21;
  return start;
}

// A wire of 1000 points must come out as a single path with one M and 999 L commands. The +90
// turns the second wire's first segment into an arc, written as A within the same path as its
// straight segment.
TEST(SvgSurface, AWireOfManyPointsIsOnePath) {
  std::string wire = "Wire 1";
  for (int i = 0; i < 1000; ++i) {
    wire += " (" + std::to_string(i % 100) + " " + std::to_string(i * 7 % 97) + ")";
  }
  wire += ";";
  const LineList section{"Edit 'W.pac';", wire, "Wire 2 (0 0) +90 (50 50) (0 90);"};
  const PartReading part = ReadCompletePart(section, MilPart());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("w.svg"));
  ASSERT_EQ(
      WriteSvgDrawing([&](Surface& surface) { PaintCompletePart(part, surface); }, LocalPath(path)),
      "");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  const QStringList paths =
      PathsOf(svg, QString::fromStdString(ColourToHex(CompleteLayerColour(21))));
  ASSERT_EQ(paths.size(), 2) << "one path for each wire";
  EXPECT_EQ(paths[0].count(QRegularExpression(" L ")), 999);
  EXPECT_EQ(paths[0].count(QRegularExpression("M ")), 1);
  // The curved wire goes on in one path: its arc, then its straight segment.
  EXPECT_EQ(paths[1].count(QRegularExpression(" A ")), 1);
  EXPECT_EQ(paths[1].count(QRegularExpression(" L ")), 1);
  EXPECT_EQ(svg.count(QStringLiteral("<g")), 0) << "no styled groups, texts aside";
}

TEST(SvgSurface, ShapesAreWrittenAsTheyAreDrawnNotAtTheEnd) {
  Written out;
  SvgSurface svg(out.Sink(), 500, "T");
  // The header is already written when the surface is built, and start marks its end so that the
  // searches below find only what came after it.
  const std::size_t start = out.Text.size();
  EXPECT_NE(out.Text.find("<svg"), std::string::npos);
  svg.SetPenColour(kRed);
  svg.MoveTo(0, 0);
  svg.LineTo(10, 10);
  svg.LineTo(20, 0);
  // Another pen ends the red line: it is out before anything else is drawn.
  svg.SetPenColour(kGreen);
  EXPECT_NE(out.Text.find("stroke=\"#ff0000\"", start), std::string::npos);
  EXPECT_NE(out.Text.find("d=\"M 0 0 L 10 10 L 20 0\"/>", start), std::string::npos);
  svg.SetFillColour(kWhite);
  svg.Rectangle(0, 0, 5, 5);
  EXPECT_NE(out.Text.find("<rect x=\"0\" y=\"0\" width=\"4\" height=\"4\""), std::string::npos);
  // The closing tag appears only after Finish, and the whole text must then parse as XML.
  EXPECT_EQ(out.Text.find("</svg>"), std::string::npos);
  svg.Finish();
  QXmlStreamReader xml(QString::fromStdString(out.Text));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// The same part is drawn into a PNG through RenderDrawing and into an SVG file. QSvgRenderer then
// rasterises the SVG onto a white 500 by 500 image, and the two are compared pixel by pixel.
TEST(SvgSurface, DrawsThePictureThePngHas) {
  const LineList section{"Edit 'P.pac';",
                         "Layer 21;",
                         "Wire 8 (-200 -200) (200 -150) +120 (150 150);",
                         "Layer 1;",
                         "Smd 80 60 R30 -40 (-100 100);",
                         "Pad 70 Octagon (100 -50);",
                         "Layer 51;",
                         "Circle 5 (0 0) (60 0);",
                         "Arc CCW 6 (120 0) (-120 0) (0 30);",
                         "Rect (-150 -150) (-100 -120);",
                         "Polygon 4 (0 100) +90 (100 100) (100 200);"};
  const PartReading part = ReadCompletePart(section, MilPart());
  const PictureDrawing draw = [&](Surface& surface) { PaintCompletePart(part, surface); };
  QImage png = NewPreviewImage();
  RenderDrawing(draw, png);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.svg"));
  ASSERT_EQ(WriteSvgDrawing(draw, LocalPath(path)), "");
  QSvgRenderer renderer(path);
  ASSERT_TRUE(renderer.isValid());
  QImage svg(500, 500, QImage::Format_RGB32);
  svg.fill(Qt::white);
  {
    QPainter painter(&svg);
    renderer.render(&painter);
  }
  // The SVG is smoothed where the PNG is not: the pixels may differ along edges, nowhere else.
  int differing = 0;
  int inked = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      const QColor a = png.pixelColor(x, y);
      const QColor b = svg.pixelColor(x, y);
      if (a != QColor(Qt::white)) ++inked;
      // The distance sums the three channel differences, up to 765, and anything above 96 counts
      // as differing. More than 20000 inked pixels ensures real content, and fewer than 2500
      // differing pixels leaves room for smoothed edges only.
      const int distance = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                           std::abs(a.blue() - b.blue());
      if (distance > 96) ++differing;
    }
  }
  EXPECT_GT(inked, 20000);
  EXPECT_LT(differing, 2500) << "of " << inked << " inked pixels";
}

}  // namespace
}  // namespace tarvik
