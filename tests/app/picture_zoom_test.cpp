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

#include "app/picture_pan.h"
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

  // The ends of the range, 5% and 3200%, stay put.
  EXPECT_EQ(PictureZoom::kMinZoom, 0.05);
  EXPECT_EQ(PictureZoom::kMaxZoom, 32);
  for (int i = 0; i < 30; ++i) Zoom().ZoomIn();
  EXPECT_EQ(Zoom().Zoom(), PictureZoom::kMaxZoom);
  EXPECT_EQ(Zoom().ZoomLbl->text(), "3200%");
  EXPECT_FALSE(Zoom().ZoomInAct->isEnabled());
  for (int i = 0; i < 30; ++i) Zoom().ZoomOut();
  EXPECT_EQ(Zoom().Zoom(), PictureZoom::kMinZoom);
  EXPECT_EQ(Zoom().ZoomLbl->text(), "5%");
  EXPECT_EQ(form_->I->size(), QSize(25, 25));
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

  // Without Ctrl the wheel zooms as well, about the pointer; turned sideways it scrolls.
  WheelOverPane(elsewhere, 120, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 2);
  EXPECT_NEAR(PictureUnder(elsewhere).x(), there.x(), 0.7);
  EXPECT_NEAR(PictureUnder(elsewhere).y(), there.y(), 0.7);
  WheelOverPane(elsewhere, -120, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 1.5);
  const int scrolled = HBar()->value();
  QWidget* viewport = form_->SB->viewport();
  QWheelEvent sideways(elsewhere, viewport->mapToGlobal(elsewhere), QPoint(), QPoint(-120, 0),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &sideways);
  EXPECT_DOUBLE_EQ(Zoom().Zoom(), 1.5);
  EXPECT_GT(HBar()->value(), scrolled);
}

TEST_F(PictureZoomTest, TheKeysZoomAboutTheMiddleOfTheView) {
  form_->resize(600, 560);
  QApplication::processEvents();
  Zoom().ZoomTo(3);
  HBar()->setValue(700);
  VBar()->setValue(500);
  const QPointF middle = QRectF(form_->SB->viewport()->rect()).center();
  const QPointF before = PictureUnder(middle);
  for (const Qt::Key key :
       {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus}) {
    QTest::keyClick(form_.get(), key, Qt::ControlModifier);
    EXPECT_NEAR(PictureUnder(middle).x(), before.x(), 0.5) << Zoom().Zoom();
    EXPECT_NEAR(PictureUnder(middle).y(), before.y(), 0.5) << Zoom().Zoom();
  }
}

// Where the picture's middle lies in the pane's viewport.
QPointF PictureMiddleInViewport(const TForm1& form) {
  return QRectF(form.I->rect()).center() + QPointF(form.I->mapTo(form.SB->viewport(), QPoint()));
}

TEST_F(PictureZoomTest, BelowTheActualSizeTheWholePictureShrinksIntoTheMiddle) {
  form_->resize(700, 700);
  QApplication::processEvents();
  const QImage actual = AtActualSize();
  ASSERT_EQ(GrayRunDown(actual, 275, 150), 3);
  for (const double zoom : {0.5, 0.25, 0.1}) {
    Zoom().ZoomTo(zoom);
    const QImage& shrunk = form_->I->Shown();
    const int side = qRound(500 * zoom);
    ASSERT_EQ(shrunk.size(), QSize(side, side)) << zoom;
    // Not the actual size's top-left corner, as a picture cut short would be.
    EXPECT_FALSE(shrunk.convertToFormat(QImage::Format_RGB32) ==
                 actual.copy(0, 0, side, side).convertToFormat(QImage::Format_RGB32))
        << zoom;
    // The wires far right and low in the picture are drawn where they lie, scaled, as long as
    // they are still a pixel wide.
    for (const QPoint wire : {QPoint(275, 150), QPoint(375, 230), QPoint(275, 100)}) {
      if (zoom < 0.5) break;
      const QPoint at(qFloor(wire.x() * zoom), qFloor(wire.y() * zoom));
      int gray = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) gray += shrunk.pixel(at + QPoint(dx, dy)) == kGrayPixel;
      }
      EXPECT_GT(gray, 0) << zoom << ": no wire at " << at.x() << ", " << at.y();
    }
    EXPECT_EQ(form_->I->size(), QSize(side, side));
    const QPointF middle = QRectF(form_->SB->viewport()->rect()).center();
    EXPECT_NEAR(PictureMiddleInViewport(*form_).x(), middle.x(), 1) << zoom;
    EXPECT_NEAR(PictureMiddleInViewport(*form_).y(), middle.y(), 3) << zoom;
    EXPECT_EQ(HBar()->maximum(), 0);
  }
  // Back at the actual size, exactly the pixels it had.
  EXPECT_TRUE(AtActualSize() == actual);
}

TEST_F(PictureZoomTest, FitToWindowFitsThePartIntoTheWholePaneCentredAndFollowsResizes) {
  Zoom().FitAct->trigger();
  EXPECT_TRUE(Zoom().FitsWindow());
  // W.pac's points, from the origin at (125, 100) to (100, -80) mils at 2.5 pixels a mil, and a
  // fifth of their width about them for what is drawn there.
  const QRectF box(75, 50, 350, 300);
  ASSERT_EQ(Zoom().ShownBox(), box);
  for (const QSize size :
       {QSize(1100, 900), QSize(1200, 600), QSize(500, 800), QSize(900, 700), QSize(1600, 500)}) {
    form_->resize(size);
    QApplication::processEvents();
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    const QRectF room(form_->SB->viewport()->rect());
    EXPECT_EQ(room.size(), QSizeF(form_->SB->maximumViewportSize())) << at;
    // The part's box as the pane shows it: as large as the pane holds it with its margin, in
    // its middle.
    const QPointF corner(form_->I->mapTo(form_->SB->viewport(), QPoint()));
    const QRectF shown(corner + box.topLeft() * Zoom().Zoom(), box.size() * Zoom().Zoom());
    const QRectF inner = room.adjusted(PictureZoom::kFitMargin, PictureZoom::kFitMargin,
                                       -PictureZoom::kFitMargin, -PictureZoom::kFitMargin);
    EXPECT_TRUE(inner.adjusted(-1, -1, 1, 1).contains(shown)) << at;
    const bool fillsAcross = std::abs(shown.width() - inner.width()) < 1;
    const bool fillsDown = std::abs(shown.height() - inner.height()) < 1;
    EXPECT_TRUE(fillsAcross || fillsDown) << at << ": the part does not fill the pane";
    // Centred along the side it fills; along the other, as far as the picture reaches (the
    // picture ends a little below a part drawn above its middle).
    if (fillsAcross) {
      EXPECT_NEAR(shown.center().x(), room.center().x(), 1) << at;
    }
    if (fillsDown) {
      EXPECT_NEAR(shown.center().y(), room.center().y(), 1) << at;
    }
    EXPECT_FALSE(HBar()->isVisible());
    EXPECT_FALSE(VBar()->isVisible());
    EXPECT_TRUE(form_->I->DrawnAsWanted()) << at << ": not drawn afresh at the new size";
    EXPECT_EQ(Zoom().ZoomLbl->text(),
              QStringLiteral("Fit %1%").arg(std::nearbyint(Zoom().Zoom() * 100)));
  }
  // Another part is fitted in its turn.
  ClickItem(form_->LST, 1);
  ASSERT_EQ(form_->State().CurItemName, "'V.pac'");
  EXPECT_NE(Zoom().ShownBox(), box);
  EXPECT_NEAR(
      Zoom().Zoom(),
      (form_->SB->viewport()->height() - 2 * PictureZoom::kFitMargin) / Zoom().ShownBox().height(),
      0.01);
  // Any other zoom leaves the fit.
  Zoom().ZoomInAct->trigger();
  EXPECT_FALSE(Zoom().FitsWindow());
  EXPECT_FALSE(Zoom().FitAct->isChecked());
  const QSize zoomed = form_->I->size();
  form_->resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(form_->I->size(), zoomed);
}

// A press, the moves and the release of a mouse button as the user makes them over the picture,
// in the screen's coordinates.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF global, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, widget->mapFromGlobal(global), global,
                    type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

TEST_F(PictureZoomTest, DraggingWithTheMiddleOrTheLeftButtonMovesThePicture) {
  form_->resize(600, 560);
  QApplication::processEvents();
  Zoom().ZoomTo(3);
  QWidget* picture = form_->I;
  for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::LeftButton}) {
    HBar()->setValue(600);
    VBar()->setValue(500);
    const QPointF start = form_->SB->viewport()->mapToGlobal(QPointF(200, 150));
    SendMouse(picture, QEvent::MouseButtonPress, start, button);
    SendMouse(picture, QEvent::MouseMove, start + QPointF(-20, 10), button);
    SendMouse(picture, QEvent::MouseMove, start + QPointF(-40, -30), button);
    SendMouse(picture, QEvent::MouseButtonRelease, start + QPointF(-40, -30), button);
    EXPECT_EQ(HBar()->value(), 640) << button;
    EXPECT_EQ(VBar()->value(), 530) << button;
    EXPECT_FALSE(form_->Pan->Panning());
  }

  // A left click that does not move is a click on the picture, and moves nothing.
  std::vector<QPointF> clicks;
  QObject::connect(form_->Pan, &PicturePan::Clicked,
                   [&clicks](QPointF at) { clicks.push_back(at); });
  const QPointF spot = picture->mapToGlobal(QPointF(900, 800));
  SendMouse(picture, QEvent::MouseButtonPress, spot, Qt::LeftButton);
  SendMouse(picture, QEvent::MouseButtonRelease, spot, Qt::LeftButton);
  ASSERT_EQ(clicks.size(), 1U);
  EXPECT_EQ(clicks[0], QPointF(900, 800));
  EXPECT_EQ(HBar()->value(), 640);

  // Shift with the left button is the measure tool's.
  SendMouse(picture, QEvent::MouseButtonPress, spot, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(picture, QEvent::MouseMove, spot + QPointF(50, 50), Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(picture, QEvent::MouseButtonRelease, spot + QPointF(50, 50), Qt::LeftButton,
            Qt::ShiftModifier);
  EXPECT_EQ(HBar()->value(), 640);
  EXPECT_EQ(clicks.size(), 1U);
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
  // The part shown comes back fitted into the middle of the pane.
  const QPointF corner(form.I->mapTo(form.SB->viewport(), QPoint()));
  const QPointF partMiddle = corner + form.Zoom->ShownBox().center() * form.Zoom->Zoom();
  EXPECT_NEAR(partMiddle.x(), QRectF(form.SB->viewport()->rect()).center().x(), 1);
  EXPECT_NEAR(partMiddle.y(), QRectF(form.SB->viewport()->rect()).center().y(), 1);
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
               {"5000", 32, false},        {"1", 0.05, false},          {"", std::nullopt, false},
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
