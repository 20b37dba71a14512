// Zooming the preview: drawn afresh at every zoom, sharp, about the pointer, fitted to the pane,
// and read right under the pointer however far the pane has scrolled.
#include "app/picture_zoom.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <set>

#include "app/preview_picture.h"
#include "qt/preview_image.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ReadBytes;

constexpr QRgb kGrayPixel = 0xFF808080;

// W.pac is fitted at 2.5 pixels per mil with its origin at pixel (125, 100): its wires are 1, 3
// and 2 pixels wide at the actual size, its circle drawn with curved edges.
const QByteArray kWiresMil =
    "Grid mil;\n"
    "Edit 'W.pac';\n"
    "Layer 21;\n"
    "Wire 0 (0 0) (100 0);\n"
    "Wire 1.2 (0 -20) (100 -20);\n"
    "Wire 0.8 (100 -30) (100 -80);\n"
    "Circle 2 (80 -65) (88 -65);\n"
    "Edit 'V.pac';\n"
    "Layer 21;\n"
    "Wire 0.4 (0 0) (0 -100);\n";

// The length of the run of gray pixels down a column that holds row.
int GrayRunDown(const QImage& image, int column, int row) {
  int top = row;
  int bottom = row;
  while (top > 0 && image.pixel(column, top - 1) == kGrayPixel) --top;
  while (bottom + 1 < image.height() && image.pixel(column, bottom + 1) == kGrayPixel) ++bottom;
  return image.pixel(column, row) == kGrayPixel ? bottom - top + 1 : 0;
}

class PictureZoomTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("wires_mil.scr", kWiresMil);
    OpenOn("wires_mil.scr");
    ASSERT_EQ(form_->State().CurItemName, "'W.pac'");
  }

  PictureZoom& Zoom() { return *form_->Zoom; }
  QScrollBar* HBar() { return form_->SB->horizontalScrollBar(); }
  QScrollBar* VBar() { return form_->SB->verticalScrollBar(); }

  // The point of the 500 by 500 picture drawn under a point of the pane's viewport.
  QPointF PictureUnder(QPointF inViewport) {
    const QPointF scroll(HBar()->value(), VBar()->value());
    return (inViewport + scroll - QPointF(form_->I->pos())) / Zoom().Zoom();
  }

  void WheelOverPane(QPointF inViewport, int turn, Qt::KeyboardModifiers modifiers) {
    QWidget* viewport = form_->SB->viewport();
    QWheelEvent wheel(inViewport, viewport->mapToGlobal(inViewport), QPoint(), QPoint(0, turn),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
  }

  // The picture as the actual size draws it.
  QImage AtActualSize() {
    Zoom().ActualSize();
    return form_->I->Shown().copy();
  }
};

TEST_F(PictureZoomTest, TheKeysStepThroughTheZoomsAndBack) {
  EXPECT_EQ(Zoom().Zoom(), 1);
  EXPECT_EQ(form_->I->size(), QSize(500, 500));
  EXPECT_EQ(Zoom().ZoomLbl->text(), "100%");
  const QImage actual = form_->I->Shown().copy();

  for (const double expected : {1.25, 1.5, 2.0}) {
    QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Zoom().Zoom(), expected);
  }
  EXPECT_EQ(form_->I->size(), QSize(1000, 1000));
  EXPECT_EQ(form_->SB->widget()->size(), QSize(1000, 996));
  EXPECT_EQ(Zoom().ZoomLbl->text(), "200%");
  QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 1.5);
  // Ctrl with the key that has "+" on it, unshifted.
  QTest::keyClick(form_.get(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 2);

  QTest::keyClick(form_.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Zoom().Zoom(), 1);
  EXPECT_EQ(form_->I->size(), QSize(500, 500));
  EXPECT_TRUE(form_->I->Shown() == actual) << "the actual size is drawn otherwise than before";

  // The ends of the range stay put.
  for (int i = 0; i < 20; ++i) Zoom().ZoomIn();
  EXPECT_EQ(Zoom().Zoom(), PictureZoom::kMaxZoom);
  EXPECT_FALSE(Zoom().ZoomInAct->isEnabled());
  for (int i = 0; i < 20; ++i) Zoom().ZoomOut();
  EXPECT_EQ(Zoom().Zoom(), PictureZoom::kMinZoom);
  EXPECT_FALSE(Zoom().ZoomOutAct->isEnabled());
}

TEST_F(PictureZoomTest, TwoHundredPercentIsDrawnAfreshTwiceAsWideAndSharp) {
  const QImage actual = AtActualSize();
  ASSERT_EQ(GrayRunDown(actual, 275, 150), 3) << "the 3 pixel wire is not where expected";
  ASSERT_EQ(GrayRunDown(actual, 275, 100), 1);
  Zoom().ZoomTo(2);
  const QImage& zoomed = form_->I->Shown();
  ASSERT_EQ(zoomed.size(), QSize(1000, 1000));
  EXPECT_EQ(zoomed.devicePixelRatio(), 2);

  // Every wire twice as wide, where it was.
  EXPECT_EQ(GrayRunDown(zoomed, 550, 300), 6);
  EXPECT_EQ(GrayRunDown(zoomed, 551, 300), 6);
  EXPECT_EQ(GrayRunDown(zoomed, 550, 200), 2);
  for (int y = 0; y < 500; ++y) {
    for (const int x : {275, 300}) {
      const QRgb plain = actual.pixel(x, y);
      ASSERT_TRUE(zoomed.pixel(2 * x, 2 * y) == plain && zoomed.pixel(2 * x + 1, 2 * y) == plain &&
                  zoomed.pixel(2 * x, 2 * y + 1) == plain &&
                  zoomed.pixel(2 * x + 1, 2 * y + 1) == plain)
          << x << ", " << y;
    }
  }
  // Sharp: no colour but those the actual size has, so nothing was blended; and the circle's
  // edge is drawn finer than doubled pixels, so it was drawn afresh.
  std::set<QRgb> colours;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) colours.insert(actual.pixel(x, y));
  }
  int finer = 0;
  for (int y = 0; y < 1000; y += 2) {
    for (int x = 0; x < 1000; x += 2) {
      ASSERT_TRUE(colours.count(zoomed.pixel(x, y))) << x << ", " << y;
      if (zoomed.pixel(x, y) != zoomed.pixel(x + 1, y + 1)) ++finer;
    }
  }
  EXPECT_GT(finer, 20);
  // Shown pixel for pixel.
  const QImage seen = form_->I->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(seen == zoomed.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureZoomTest, CtrlWheelZoomsAboutThePointer) {
  form_->resize(500, 500);
  QApplication::processEvents();
  const QPointF pointer(120, 90);
  const QPointF before = PictureUnder(pointer);
  WheelOverPane(pointer, 120, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 1.25);
  WheelOverPane(pointer, 240, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 2);
  EXPECT_GT(HBar()->value(), 0);
  EXPECT_NEAR(PictureUnder(pointer).x(), before.x(), 0.5);
  EXPECT_NEAR(PictureUnder(pointer).y(), before.y(), 0.5);

  // A fine wheel's small turns add up to a step; back out about another point.
  const QPointF elsewhere(300, 200);
  const QPointF there = PictureUnder(elsewhere);
  WheelOverPane(elsewhere, -60, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 2);
  WheelOverPane(elsewhere, -60, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 1.5);
  EXPECT_NEAR(PictureUnder(elsewhere).x(), there.x(), 0.7);
  EXPECT_NEAR(PictureUnder(elsewhere).y(), there.y(), 0.7);

  // Without Ctrl the wheel scrolls.
  const int scrolled = VBar()->value();
  WheelOverPane(elsewhere, -120, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 1.5);
  EXPECT_GT(VBar()->value(), scrolled);
}

TEST_F(PictureZoomTest, FitToWindowShowsTheWholePictureAndFollowsResizes) {
  Zoom().FitAct->trigger();
  EXPECT_TRUE(Zoom().FitsWindow());
  for (const QSize size : {QSize(1100, 900), QSize(1200, 600), QSize(500, 800), QSize(900, 700)}) {
    form_->resize(size);
    QApplication::processEvents();
    const QSize room = form_->SB->maximumViewportSize();
    const int side = std::min(room.width(), room.height() + 4);
    EXPECT_EQ(form_->I->size(), QSize(side, side)) << size.width() << "x" << size.height();
    EXPECT_FALSE(HBar()->isVisible());
    EXPECT_FALSE(VBar()->isVisible());
    EXPECT_EQ(form_->I->visibleRegion().boundingRect(), QRect(0, 4, side, side - 4));
    EXPECT_EQ(form_->I->Shown().width(), side) << "not drawn afresh at the new size";
    EXPECT_EQ(Zoom().ZoomLbl->text(), QStringLiteral("Fit %1%").arg(qRound(side / 5.0)));
  }
  // Any other zoom leaves the fit.
  Zoom().ZoomInAct->trigger();
  EXPECT_FALSE(Zoom().FitsWindow());
  EXPECT_FALSE(Zoom().FitAct->isChecked());
  const QSize zoomed = form_->I->size();
  form_->resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(form_->I->size(), zoomed);
}

TEST_F(PictureZoomTest, TheCursorReadsTheScriptPointAtEveryZoomAndScroll) {
  form_->resize(560, 520);
  QApplication::processEvents();
  testing::HoverAt(form_->I, QPointF(125, 100));
  EXPECT_EQ(form_->CursorLbl->text(), "X 0.0  Y 0.0 mil");

  Zoom().ZoomTo(2);
  HBar()->setValue(0);
  VBar()->setValue(0);
  testing::HoverAt(form_->I, QPointF(250, 200));
  EXPECT_EQ(form_->CursorLbl->text(), "X 0.0  Y 0.0 mil");
  // Half a picture pixel on is a fifth of a mil at 2.5 pixels per mil.
  testing::HoverAt(form_->I, QPointF(251, 201));
  EXPECT_EQ(form_->CursorLbl->text(), "X 0.2  Y -0.2 mil");

  // The wheel scrolls the picture under the resting pointer: 40 pixels down at 200% are 20
  // picture pixels, 8 mils.
  testing::HoverAt(form_->I, QPointF(250, 200));
  const QPointF pointer = form_->I->mapToGlobal(QPointF(250, 200));
  VBar()->setValue(40);
  EXPECT_EQ(form_->CursorLbl->text(), "X 0.0  Y -8.0 mil");
  HBar()->setValue(50);
  EXPECT_EQ(form_->CursorLbl->text(), "X 10.0  Y -8.0 mil");

  // A zoom under the resting pointer is read anew as well, as a move there would read it.
  Zoom().ActualSize();
  const QString afterZoom = form_->CursorLbl->text();
  EXPECT_FALSE(afterZoom.isEmpty());
  testing::HoverAt(form_->I, form_->I->mapFromGlobal(pointer));
  EXPECT_EQ(form_->CursorLbl->text(), afterZoom);
}

TEST_F(PictureZoomTest, AnotherPartStartsInTheMiddleOfItsFrameNotWhereTheLastWasScrolled) {
  Zoom().ZoomTo(4);
  HBar()->setValue(HBar()->maximum());
  VBar()->setValue(VBar()->maximum());
  ClickItem(form_->LST, 1);
  ASSERT_EQ(form_->State().CurItemName, "'V.pac'");
  const QPointF middle = QRectF(form_->SB->viewport()->rect()).center();
  EXPECT_NEAR(PictureUnder(middle).x(), 250, 1);
  EXPECT_NEAR(PictureUnder(middle).y(), 200, 1);

  // The same part shown again keeps the place the user scrolled to.
  HBar()->setValue(10);
  ClickItem(form_->LST, 1);
  EXPECT_EQ(HBar()->value(), 10);
}

TEST_F(PictureZoomTest, TheZoomIsKeptForTheNextRun) {
  Zoom().ZoomTo(2);
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nZoom=200\n"));
  {
    TForm1& form = Open();
    EXPECT_EQ(form.Zoom->Zoom(), 2);
    EXPECT_EQ(form.I->size(), QSize(1000, 1000));
    form.Zoom->FitToWindow();
    Close();
  }
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nZoom=fit\n"));
  TForm1& form = Open();
  EXPECT_TRUE(form.Zoom->FitsWindow());
  EXPECT_EQ(form.I->visibleRegion().boundingRect(),
            QRect(0, 4, form.I->width(), form.I->height() - 4));
}

TEST(ZoomSettingTest, ReadsWhatItWritesAndClampsTheRest) {
  EXPECT_EQ(ZoomSetting(2, false), "200");
  EXPECT_EQ(ZoomSetting(1.0 / 3, false), "33");
  EXPECT_EQ(ZoomSetting(1.7, true), "fit");
  const struct {
    const char* Text;
    std::optional<double> Zoom;
    bool Fit;
  } cases[] = {{"200", 2, false},          {" 75 ", 0.75, false},       {"Fit", 1, true},
               {"5000", 8, false},         {"1", 0.25, false},          {"", std::nullopt, false},
               {"x", std::nullopt, false}, {"nan", std::nullopt, false}};
  for (const auto& c : cases) {
    const auto choice = ZoomFromSetting(QString::fromLatin1(c.Text));
    ASSERT_EQ(choice.has_value(), c.Zoom.has_value()) << c.Text;
    if (!choice) continue;
    EXPECT_DOUBLE_EQ(choice->Zoom, *c.Zoom) << c.Text;
    EXPECT_EQ(choice->Fit, c.Fit) << c.Text;
  }
}

}  // namespace
}  // namespace tarvik
