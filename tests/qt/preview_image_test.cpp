/*
 * Tests the preview functions on short script sections: RenderSection's pixels, TraceSection's
 * call log, WritePng and WriteSectionSvg. The PreviewTest fixture starts every test from a state
 * with millimetre view defaults. Drawing leaves its view in the state, and pixel positions are
 * then worked out with XToPix, YToPix and UnitsToPix on that view. File tests write into a
 * temporary folder and check replacement, leftovers and the error messages for paths that cannot
 * be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>

#include "core/classic/render_state.h"
#include "core/classic/view.h"
#include "core/script/section_index.h"
#include "qt/display_text.h"
#include "qt/preview_image.h"
#include "raster_support.h"

namespace tarvik {
namespace {

using raster_test::ColourNear;
using raster_test::kGrayPixel;
using raster_test::kGreenPixel;
using raster_test::kRedPixel;
using raster_test::kSilverPixel;
using raster_test::kWhitePixel;
using raster_test::Rgb;

// A fresh drawing state as after loading a millimetre script.
class PreviewTest : public ::testing::Test {
 protected:
  // Each test starts with the view defaults a loaded millimetre script would set.
  void SetUp() override { state_.ViewDefaults = LoadedViewDefaults(kUnitMm, 0.5f); }

  RendererState state_;
};

TEST_F(PreviewTest, MillimetreWireOnWhiteWithTheGridThroughTheOrigin) {
  // One millimetre of wire: fitted at 6.41 pixels per mil, origin at (125, 203), 25 pixels wide.
  const LineList section{"Edit 'W.pac';", "layer 21;", "wire 0.1 (0 0) (1 0);"};
  QImage image = NewPreviewImage();
  RenderSection(section, image, state_);
  EXPECT_EQ(Rgb(image, 60, 60), kWhitePixel);
  EXPECT_EQ(Rgb(image, 125, 60), kSilverPixel);
  // The grid lines through the origin run down column 125 and along row 203.
  EXPECT_EQ(Rgb(image, 60, 203), kSilverPixel);
  EXPECT_EQ(Rgb(image, 60, 450), kWhitePixel) << "the next grid line is 641 pixels away";
  // A 0.1 mm wire is 3.94 mil, which is about 25 pixels at 6.41 pixels per mil, so it covers rows
  // 191 to 215: 193 and 213 are inside, while 188 and 218 are outside.
  EXPECT_EQ(Rgb(image, 250, 203), kGrayPixel);
  EXPECT_EQ(Rgb(image, 250, 193), kGrayPixel);
  EXPECT_EQ(Rgb(image, 250, 213), kGrayPixel);
  EXPECT_EQ(Rgb(image, 250, 188), kWhitePixel);
  EXPECT_EQ(Rgb(image, 250, 218), kWhitePixel);
  // One millimetre is 39.37 mil, or about 252 pixels, so the wire ends near x = 377, and its round
  // cap reaches about 389.
  EXPECT_EQ(Rgb(image, 377, 203), kGrayPixel);
  EXPECT_EQ(Rgb(image, 395, 203), kSilverPixel) << "past the round end, back on the grid line";
}

TEST_F(PreviewTest, SmdIsRedAndPadIsGreenWithASilverHole) {
  const LineList section{"Edit 'P.pac';", "Layer 21;", "Wire 0.1 (-2 -2) (2 2);",
                         "Smd 1 1 -20 '1' (-1 1);", "Change Drill 0.4; Pad 0.8 Round '2' (1 -1);"};
  QImage image = NewPreviewImage();
  RenderSection(section, image, state_);
  // The view of the drawing is still in place: positions come from the same conversions.
  const int smdX = XToPix(state_.View, -1.0f);
  const int smdY = YToPix(state_.View, 1.0f);
  const int padX = XToPix(state_.View, 1.0f);
  const int padY = YToPix(state_.View, -1.0f);
  // The pad and drill sizes are diameters, so half of each in pixels gives the radius of the ring
  // and of the hole.
  const int padRadius = UnitsToPix(state_.View, 0.8f) / 2;
  const int holeRadius = UnitsToPix(state_.View, 0.4f) / 2;
  // The hole must be wide enough for the ring probes below to land clearly on green.
  ASSERT_GT(holeRadius, 4);
  EXPECT_EQ(Rgb(image, smdX, smdY), kRedPixel);
  EXPECT_EQ(Rgb(image, smdX + UnitsToPix(state_.View, 0.4f), smdY - UnitsToPix(state_.View, 0.4f)),
            kRedPixel);
  EXPECT_EQ(Rgb(image, padX, padY), kSilverPixel);
  // Halfway between the hole edge and the pad edge lies on the green ring, both to the right and
  // above.
  EXPECT_EQ(Rgb(image, padX + (padRadius + holeRadius) / 2, padY), kGreenPixel);
  EXPECT_EQ(Rgb(image, padX, padY - (padRadius + holeRadius) / 2), kGreenPixel);
  EXPECT_TRUE(ColourNear(image, padX + padRadius, padY, kBlack, 1)) << "black outline";
  // (1, 1) lies on the diagonal wire from (−2, −2) to (2, 2).
  EXPECT_EQ(Rgb(image, XToPix(state_.View, 1.0f), YToPix(state_.View, 1.0f)), kGrayPixel)
      << "the diagonal wire";
}

TEST_F(PreviewTest, TraceLogsTheCallsAndPaintsTheSamePicture) {
  const LineList section{"Edit 'T.pac';", "Layer 1;", "Wire 0.2 (0 0) (2 1);", "Change Size 1;",
                         "Text 'R1' R90 (1 1);"};
  QImage traced = NewPreviewImage();
  // Tracing works on a copy, and state_ is reset and given its defaults again, so the traced and
  // the painted pictures start from the same state.
  RendererState state = state_;
  const std::vector<std::string> calls = TraceSection(section, traced, state);
  state_.Reset();
  state_.ViewDefaults = LoadedViewDefaults(kUnitMm, 0.5f);
  QImage painted = NewPreviewImage();
  RenderSection(section, painted, state_);
  EXPECT_EQ(traced, painted);
  ASSERT_GE(calls.size(), 4u);
  // The log begins by setting the fill to white, and its fourth call fills the whole 500 by 500
  // picture.
  EXPECT_EQ(calls[0], "fillcolor #ffffff");
  EXPECT_EQ(calls[3], "rect 0 0 500 500");
  // rfind from position 0 returns 0 only if the last call starts with "textout ".
  EXPECT_EQ(calls.back().rfind("textout ", 0), 0u);
  // The R90 of the script shows up as angle 90 before the text.
  EXPECT_NE(calls.back().find(" 90 R1"), std::string::npos);
}

TEST_F(PreviewTest, PngRoundTripsAndAFailedWriteNamesTheFile) {
  const LineList section{"Edit 'W.pac';", "layer 21;", "wire 0.1 (0 0) (1 0);"};
  QImage image = NewPreviewImage();
  RenderSection(section, image, state_);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("w.png"));
  // An empty string means the PNG was written.
  EXPECT_EQ(WritePng(image, LocalPath(path)), "");
  const QImage back(path);
  EXPECT_EQ(back.size(), QSize(500, 500));
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);

  QImage other = NewPreviewImage();
  other.fill(Qt::red);
  EXPECT_EQ(WritePng(other, LocalPath(path)), "");
  // A second write to the same path replaces the file.
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), other) << "replaced";
  // Only w.png is in the folder, so no temporary file was left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("w.png")})
      << "nothing left beside it";

  const QString missing = dir.filePath(QStringLiteral("no/such/folder/w.png"));
  const std::string error = WritePng(image, LocalPath(missing));
  EXPECT_NE(error.find(missing.toStdString()), std::string::npos) << error;
  // The message must be at least 16 characters longer than the path, so it carries a reason and
  // not just the file name.
  EXPECT_GT(error.size(), missing.size() + 16) << "and gives a reason: " << error;
  const QString folder = dir.filePath(QStringLiteral("folder.png"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // A folder with a .png name cannot be written as a file, and the write fails without leaving any
  // file beside w.png.
  EXPECT_NE(WritePng(image, LocalPath(folder)), "") << "a folder is no file";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("w.png")});
}

TEST_F(PreviewTest, SvgIsWellFormedAndPictureSized) {
  const LineList section{"Edit 'S.pac';", "Layer 21;", "Wire 0.2 (0 0) (2 1);",
                         "Circle 0.1 (1 0) (1.5 0);", "Text '<&>' R0 (0 1);"};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("s.svg"));
  RendererState state = state_;
  ASSERT_EQ(WriteSectionSvg(section, state, LocalPath(path)), "");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  bool sawRoot = false;
  bool sawText = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("svg") && !sawRoot) {
      sawRoot = true;
      EXPECT_EQ(xml.attributes().value("viewBox").toString(), QStringLiteral("0 0 500 500"));
      // The size is written in millimetres: 500 pixels at 96 to the inch.
      const double expectedMm = 500.0 / 96 * 25.4;
      const QString width = xml.attributes().value("width").toString();
      const QString height = xml.attributes().value("height").toString();
      // chopped(2) drops the two-character unit after the number.
      EXPECT_NEAR(width.chopped(2).toDouble(), expectedMm, 0.01) << width.toStdString();
      EXPECT_EQ(width, height);
    }
    if (xml.name() == QLatin1String("text")) {
      // The reader unescapes entities, so finding "<&>" shows the text was escaped properly on
      // writing.
      sawText = sawText || xml.readElementText(QXmlStreamReader::IncludeChildElements)
                               .contains(QStringLiteral("<&>"));
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(sawRoot);
  EXPECT_TRUE(sawText);
}

TEST_F(PreviewTest, SvgIntoAMissingFolderFailsWithTheFileName) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("none/s.svg"));
  RendererState state = state_;
  // A section holding only its Edit line is enough: the write fails on the missing folder, and the
  // message must name the path.
  const std::string error = WriteSectionSvg({"Edit 'S.pac';"}, state, LocalPath(path));
  EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
}

}  // namespace
}  // namespace tarvik
