/*
 * Tests EncodePng by decoding its output with QImage::fromData and checking that the pixels, size
 * and density match the source image and a PNG written by Qt's own QImageWriter. The inputs are
 * the drawings of every section of the example scripts and of a generated library, a gradient with
 * thousands of colours, images with 1 to 257 colours around the palette limit, and images of other
 * formats, of double density and with alpha. EncodePng reports success with an empty string, and a
 * decoded Indexed8 image shows that a palette was written.
 */
#include "qt/png_encoding.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <string>

#include "../support/generated_library.h"
#include "core/classic/render_state.h"
#include "core/script/script_index.h"
#include "qt/preview_image.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

QImage Decoded(const QByteArray& png) {
  return QImage::fromData(png, "PNG");
}

// Decoded, the PNG gives exactly the pixels of the image, as decoding Qt's own PNG does.
void ExpectSamePixels(const QImage& image, const std::string& what) {
  QByteArray ours;
  // An empty string from EncodePng means success; any other text is an error.
  ASSERT_EQ(EncodePng(image, ours), "") << what;
  QByteArray qts;
  QBuffer buffer(&qts);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(QImageWriter(&buffer, "png").write(image));
  // Both decodings are converted to ARGB32, so a palette image and an RGB image compare by pixel
  // values rather than by format.
  const QImage fromOurs = Decoded(ours).convertToFormat(QImage::Format_ARGB32);
  const QImage fromQts = Decoded(qts).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(fromOurs.isNull()) << what;
  EXPECT_EQ(fromOurs.size(), image.size()) << what;
  EXPECT_TRUE(fromOurs == fromQts) << what << ": the pixels differ";
  // The encoding must carry the image's dots per metre as well.
  EXPECT_EQ(fromOurs.dotsPerMeterX(), image.dotsPerMeterX()) << what;
}

// Every section of the examples and of a generated library, drawn one after another as --all
// draws them.
TEST(EncodePng, PicturesOfEverySectionDecodeToTheirPixels) {
  std::vector<std::string> scripts = {testing::GenerateLibrary(12, 60)};
  for (const char* name : {"analog_inch", "logic_mil", "passives_mm", "power_no_grid"}) {
    QFile file(QStringLiteral(TARVIK_EXAMPLES_DIR "/%1.scr").arg(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    scripts.push_back(file.readAll().toStdString());
  }
  int palettes = 0;
  for (const std::string& text : scripts) {
    const ScriptIndex script(text);
    for (const int kind : {kPackages, kSymbols}) {
      PacNameList names;
      PacRecordList records;
      script.ListSections(kind, names, records);
      // One state and one image serve every section of a kind, so each picture is drawn over the
      // previous one with the state that drawing left behind.
      RendererState state = StartStateFor(script.GridUnit());
      QImage image = NewPreviewImage();
      for (const PacName& name : names) {
        RenderSection(script.SectionLines(*name.Record), image, state);
        ExpectSamePixels(image, name.Name);
        QByteArray png;
        ASSERT_EQ(EncodePng(image, png), "");
        // Counts the pictures written with a palette; the test needs at least one.
        if (Decoded(png).format() == QImage::Format_Indexed8) ++palettes;
      }
    }
  }
  EXPECT_GT(palettes, 0) << "drawings of few colours are written with a palette";
}

TEST(EncodePng, ManyColoursAreWrittenAsRgb) {
  QImage image(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    // The red, green and blue channels vary independently, giving far more than 256 colours, so a
    // palette cannot be used.
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y, (x * y) % 251));
  }
  ExpectSamePixels(image, "gradient");
  QByteArray png;
  ASSERT_EQ(EncodePng(image, png), "");
  EXPECT_NE(Decoded(png).format(), QImage::Format_Indexed8);
}

TEST(EncodePng, ExactlyTheLargestPaletteAndOneColourMore) {
  for (const int colours : {1, 2, 255, 256, 257}) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int i = 0; i < 64 * 64; ++i) {
      // The index i % colours is split into a red low byte and a green high byte, so there are
      // exactly `colours` different pixels. With 257 colours, i = 256 gives red 0 and green 1, one
      // more than a palette can hold.
      image.setPixel(i % 64, i / 64, qRgb((i % colours) & 0xFF, (i % colours) >> 8, 7));
    }
    ExpectSamePixels(image, std::to_string(colours) + " colours");
  }
}

TEST(EncodePng, OtherFormatsAndDensitiesKeepTheirPixels) {
  // A density-2 preview with red antialiased text and an ellipse tests a dense image of many
  // shades.
  QImage image = NewPreviewImage(2);
  {
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.drawText(QPointF(20, 40), QStringLiteral("Tarvik"));
    painter.drawEllipse(QRectF(100, 100, 200, 90));
  }
  ExpectSamePixels(image, "high density");
  ExpectSamePixels(image.convertToFormat(QImage::Format_RGB888), "RGB888");
  QImage transparent(40, 30, QImage::Format_ARGB32);
  // A uniform, partly transparent colour with alpha 100 must come back with its alpha unchanged.
  transparent.fill(qRgba(10, 20, 30, 100));
  ExpectSamePixels(transparent, "with alpha");
}

}  // namespace
}  // namespace tarvik
