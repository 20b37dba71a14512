// The preview on a high-density screen: drawn at the screen's density, in the same logical
// geometry as on a plain screen. The HighDensity tests need the screen scaled from the start of
// the process; CTest runs them on their own with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/preview_picture.h"
#include "app_test_support.h"
#include "core/classic/render_state.h"
#include "core/script/line_list.h"
#include "core/script/section_index.h"
#include "qt/preview_image.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ModalWatcher;
using testing::Row;
using testing::ScopedEnv;
using testing::WriteBytes;

constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kSilverPixel = 0xFFC0C0C0;
constexpr QRgb kGrayPixel = 0xFF808080;
constexpr QRgb kBlackPixel = 0xFF000000;

// Fitted at 2.5 pixels per mil with the origin at pixel (125, 100); every shape lies along the
// axes or away from column 275 (x = 60) and row 225 (y = -50), which cross the shapes of the
// first kind: wires 1, 2 and 3 pixels wide, a filled box.
const QByteArray kShapesMil =
    "Grid mil;\n"
    "Edit 'A.pac';\n"
    "Layer 21;\n"
    "Wire 0 (0 0) (10 0);\n"
    "Edit 'W.pac';\n"
    "Layer 21;\n"
    "Wire 0 (0 0) (100 0);\n"
    "Wire 1.2 (0 -20) (100 -20);\n"
    "Wire 0.8 (100 -30) (100 -80);\n"
    "Wire 0.4 (0 -30) (0 -80);\n"
    "Rect (10 -70) (40 -40);\n"
    "Circle 2 (80 -65) (88 -65);\n"
    "Wire 0.4 (10 -80) (40 -75);\n"
    "Arc CCW 1.2 (50 -60) (70 -80) (50 -80);\n"
    "Edit 'T.pac';\n"
    "Layer 21;\n"
    "Wire 0 (0 0) (100 0);\n"
    "Text 'Tarvik 42' R0 (10 -30);\n";

constexpr int kCleanColumn = 275;
constexpr int kCleanRow = 225;

LineList LinesOf(const QString& text) {
  LineList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

// The device pixels of a dense picture that lie in one logical pixel.
bool BlockIs(const QImage& dense, int ratio, int x, int y, QRgb colour) {
  for (int dy = 0; dy < ratio; ++dy) {
    for (int dx = 0; dx < ratio; ++dx) {
      if (dense.pixel(ratio * x + dx, ratio * y + dy) != colour) return false;
    }
  }
  return true;
}

// Logical pixels whose device pixels are not all the plain picture's pixel there.
int PixelsUnlikePlain(const QImage& dense, const QImage& plain, int ratio) {
  int unlike = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (!BlockIs(dense, ratio, x, y, plain.pixel(x, y))) ++unlike;
    }
  }
  return unlike;
}

// The smallest rectangle holding every pixel that is neither background, grid nor wire.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel != kWhitePixel && pixel != kSilverPixel && pixel != kGrayPixel) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

class PictureWindowTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("shapes_mil.scr", kShapesMil);
    OpenOn("shapes_mil.scr");
    ASSERT_EQ(form_->LST->Count(), 3);
  }

  // Shows a section, and draws it the same way into a plain picture: from the preview's state
  // the window had before.
  QImage ShowSection(int row) {
    RendererState before = form_->PreviewState();
    ClickItem(form_->LST, row);
    QImage plain = NewPreviewImage();
    RenderSection(LinesOf(form_->PacMemo->toPlainText()), plain, before);
    return plain;
  }
};

class HighDensityScreenTest : public PictureWindowTest {
 protected:
  void SetUp() override {
    if (qgetenv("QT_SCALE_FACTOR") != "2") {
      GTEST_SKIP() << "needs the screen scaled from the start: QT_SCALE_FACTOR=2";
    }
    PictureWindowTest::SetUp();
    ASSERT_EQ(form_->I->devicePixelRatioF(), 2.0);
  }
};

TEST_F(HighDensityScreenTest, ThePictureHasTheScreensDensityAndTheSameLogicalSize) {
  ShowSection(1);
  const QImage& shown = form_->I->Shown();
  EXPECT_EQ(shown.size(), QSize(1000, 1000));
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(500, 500));
  EXPECT_EQ(form_->I->size(), QSize(500, 500));
  EXPECT_EQ(form_->I->pos(), QPoint(0, -4));
}

TEST_F(HighDensityScreenTest, LinesAndBoxesCoverTheSameLogicalPixelsAtTwiceTheDensity) {
  const QImage plain = ShowSection(1);
  const QImage& dense = form_->I->Shown();
  ASSERT_EQ(dense.size(), QSize(1000, 1000));
  // The plain picture holds what the column and row are meant to cross.
  ASSERT_EQ(plain.pixel(kCleanColumn, 100), kGrayPixel);
  ASSERT_EQ(plain.pixel(kCleanColumn, 151), kGrayPixel);
  ASSERT_EQ(plain.pixel(kCleanColumn, 152), kWhitePixel);
  ASSERT_EQ(plain.pixel(374, kCleanRow), kGrayPixel);
  ASSERT_EQ(plain.pixel(200, kCleanRow), kBlackPixel);
  for (int y = 0; y < 500; ++y) {
    EXPECT_TRUE(BlockIs(dense, 2, kCleanColumn, y, plain.pixel(kCleanColumn, y))) << "row " << y;
  }
  for (int x = 0; x < 500; ++x) {
    EXPECT_TRUE(BlockIs(dense, 2, x, kCleanRow, plain.pixel(x, kCleanRow))) << "column " << x;
  }
  // Curves and slopes are finer, not elsewhere: only pixels along their edges differ.
  EXPECT_LT(PixelsUnlikePlain(dense, plain, 2), 500 * 500 / 200);
}

TEST_F(HighDensityScreenTest, IsCrispNotScaledUp) {
  const QImage plain = ShowSection(1);
  const QImage& dense = form_->I->Shown();
  // No colour but those drawn: nothing was blended, by scaling or otherwise.
  std::set<QRgb> drawn;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) drawn.insert(plain.pixel(x, y));
  }
  int halfCovered = 0;
  for (int y = 0; y < dense.height(); ++y) {
    for (int x = 0; x < dense.width(); ++x) {
      ASSERT_TRUE(drawn.count(dense.pixel(x, y))) << x << ", " << y;
    }
  }
  // The slope and the circle use the finer pixels: some logical pixels are partly covered.
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb first = dense.pixel(2 * x, 2 * y);
      if (!BlockIs(dense, 2, x, y, first)) ++halfCovered;
    }
  }
  EXPECT_GT(halfCovered, 100);
  // The widget shows the picture pixel for pixel.
  const QImage seen = form_->I->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(seen.size(), QSize(1000, 1000));
  EXPECT_TRUE(seen == dense.convertToFormat(QImage::Format_RGB32));
}

TEST_F(HighDensityScreenTest, TextKeepsItsPlaceAndSize) {
  const QImage plain = ShowSection(2);
  const QImage& dense = form_->I->Shown();
  const QRect plainInk = InkBounds(plain);
  const QRect denseInk = InkBounds(dense);
  ASSERT_FALSE(plainInk.isNull());
  ASSERT_FALSE(denseInk.isNull());
  const QRectF logicalInk(denseInk.x() / 2.0, denseInk.y() / 2.0, denseInk.width() / 2.0,
                          denseInk.height() / 2.0);
  EXPECT_NEAR(logicalInk.left(), plainInk.left(), 1.5);
  EXPECT_NEAR(logicalInk.top(), plainInk.top(), 1.5);
  EXPECT_NEAR(logicalInk.width(), plainInk.width(), 3);
  EXPECT_NEAR(logicalInk.height(), plainInk.height(), 2);
}

TEST_F(HighDensityScreenTest, TheCursorReadsLogicalPixels) {
  ShowSection(1);
  testing::HoverAt(form_->I, QPointF(125, 100));
  EXPECT_EQ(form_->CursorLbl->text(), "X 0.0  Y 0.0 mil");
  // Half a logical pixel on is one device pixel on, still the same logical pixel.
  testing::HoverAt(form_->I, QPointF(125.5, 100.5));
  EXPECT_EQ(form_->CursorLbl->text(), "X 0.0  Y 0.0 mil");
  testing::HoverAt(form_->I, QPointF(375, 150));
  EXPECT_EQ(form_->CursorLbl->text(), "X 100.0  Y -20.0 mil");
}

// Drawing into a dense picture needs no dense screen: every stroke width, odd or even, covers
// the logical pixels it covers in a plain picture.
TEST(DenseRenderTest, StrokesOfEveryWidthCoverThePlainPixels) {
  for (int pixels = 1; pixels <= 6; ++pixels) {
    // 2.5 pixels per mil, as in kShapesMil's W.pac.
    const std::string width = QString::number(pixels / 2.5, 'f', 1).toStdString();
    const LineList lines{"Edit 'S.pac';", "Layer 21;", "Wire 0 (0 0) (0 -80);",
                         "Wire " + width + " (0 -20) (100 -20);",
                         "Wire " + width + " (100 -30) (100 -80);"};
    RendererState fresh;
    fresh.ViewDefaults = LoadedViewDefaults(kUnitMil, 0.5f);
    RendererState again = fresh;
    QImage plain = NewPreviewImage();
    QImage dense = NewPreviewImage(2);
    RenderSection(lines, plain, fresh);
    RenderSection(lines, dense, again);
    ASSERT_EQ(dense.size(), QSize(1000, 1000));
    ASSERT_EQ(plain.pixel(kCleanColumn, 150), kGrayPixel) << pixels;
    ASSERT_EQ(plain.pixel(375, kCleanRow), kGrayPixel) << pixels;
    for (int i = 0; i < 500; ++i) {
      EXPECT_TRUE(BlockIs(dense, 2, kCleanColumn, i, plain.pixel(kCleanColumn, i)))
          << pixels << " pixels wide, row " << i;
      EXPECT_TRUE(BlockIs(dense, 2, i, kCleanRow, plain.pixel(i, kCleanRow)))
          << pixels << " pixels wide, column " << i;
    }
  }
}

// On a plain screen: a picture made on a dense one, before the window moved, is shown at its
// logical size until the next drawing makes it anew at this screen's density.
TEST_F(PictureWindowTest, APictureOfAnotherDensityIsShownWholeThenMadeAnew) {
  ASSERT_EQ(form_->I->devicePixelRatioF(), 1.0) << "runs on a plain screen";
  QImage& canvas = form_->I->Canvas();
  canvas = NewPreviewImage(2);
  {
    QPainter painter(&canvas);
    painter.fillRect(QRect(400, 400, 50, 50), Qt::red);
  }
  const QImage seen = form_->I->grab().toImage();
  ASSERT_EQ(seen.size(), QSize(500, 500));
  EXPECT_EQ(seen.pixel(425, 425), 0xFFFF0000);
  EXPECT_EQ(seen.pixel(200, 200), kWhitePixel);

  const QImage plain = ShowSection(1);
  EXPECT_EQ(form_->I->Shown().size(), QSize(500, 500));
  EXPECT_EQ(form_->I->Shown().devicePixelRatio(), 1.0);
  EXPECT_TRUE(form_->I->Shown() == plain);
}

}  // namespace
}  // namespace tarvik
