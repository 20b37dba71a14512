// The script coordinates under the pointer: the text, and the status line as the user sees it.
#include "app/cursor_readout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <limits>
#include <memory>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/preview_picture.h"
#include "app_test_support.h"
#include "core/script/section_index.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ModalWatcher;
using testing::Row;
using testing::ScopedEnv;
using testing::WriteBytes;

RViewParams MakeView(float unitFactor, float scale, std::int32_t offsetX, std::int32_t offsetY) {
  RViewParams view;
  view.UnitFactor = unitFactor;
  view.Scale = scale;
  view.OffsetX = offsetX;
  view.OffsetY = offsetY;
  view.ViewWidth = 500;
  view.ViewHeight = 400;
  return view;
}

TEST(CursorReadoutTest, TellsTheFilesUnitAndMils) {
  // 2.5 pixels per mil, origin at pixel (125, 201): pixel (375, 176) is 100 mils right, 10 up.
  const struct {
    const char* Name;
    float UnitFactor;
    std::uint8_t GridUnit;
    QPoint Pixel;
    const char* Expected;
  } cases[] = {
      {"mm origin", 39.37f, kUnitMm, {125, 201}, "X 0.000  Y 0.000 mm   (X 0.0  Y 0.0 mil)"},
      {"mm", 39.37f, kUnitMm, {375, 176}, "X 2.540  Y 0.254 mm   (X 100.0  Y 10.0 mil)"},
      {"mm left of and below the origin",
       39.37f,
       kUnitMm,
       {124, 202},
       "X -0.010  Y -0.010 mm   (X -0.4  Y -0.4 mil)"},
      {"inch", 1000.0f, kUnitInch, {375, 176}, "X 0.1000  Y 0.0100 inch   (X 100.0  Y 10.0 mil)"},
      {"mil, given once", 1.0f, kUnitMil, {375, 176}, "X 100.0  Y 10.0 mil"},
      {"micron", 0.03937f, kUnitMicron, {375, 176}, "X 2540  Y 254 micron   (X 100.0  Y 10.0 mil)"},
      {"no grid line, first file",
       0.5f,
       kUnitNone,
       {375, 176},
       "X 200.0  Y 20.0 units   (X 100.0  Y 10.0 mil)"},
      {"no grid line after a mm file",
       39.37f,
       kUnitNone,
       {375, 176},
       "X 2.540  Y 0.254 units   (X 100.0  Y 10.0 mil)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CursorReadout(MakeView(c.UnitFactor, 2.5f, 125, 199), c.GridUnit, c.Pixel),
              QString::fromLatin1(c.Expected))
        << c.Name;
  }
}

TEST(CursorReadoutTest, ValuesThatRoundToZeroHaveNoSign) {
  // 200 pixels per mil: the pixel left of and below the origin is 0.005 mil from it.
  const RViewParams fine = MakeView(39.37f, 200.0f, 150, 100);
  EXPECT_EQ(CursorReadout(fine, kUnitMm, QPoint(149, 301)),
            "X 0.000  Y 0.000 mm   (X 0.0  Y 0.0 mil)");
  EXPECT_EQ(CursorReadout(fine, kUnitMm, QPoint(130, 321)),
            "X -0.003  Y -0.003 mm   (X -0.1  Y -0.1 mil)");
}

TEST(CursorReadoutTest, IsEmptyForAViewWithoutInverse) {
  EXPECT_TRUE(CursorReadout(RViewParams{}, kUnitMm, QPoint(10, 10)).isEmpty());
  EXPECT_TRUE(CursorReadout(MakeView(39.37f, 0, 125, 199), kUnitMm, QPoint(10, 10)).isEmpty());
  EXPECT_TRUE(CursorReadout(MakeView(std::numeric_limits<float>::quiet_NaN(), 2.5f, 125, 199),
                            kUnitNone, QPoint(10, 10))
                  .isEmpty());
}

// A millimetre package whose wire runs from (0, 0) to (1, 0): fitted, the origin is drawn at
// pixel (125, 203) and the wire's end at (377, 203), 6.41 pixels per mil. A mil package with a
// single point, drawn 200 pixels per mil with the origin at (150, 300).
const QByteArray kWireMm =
    "Grid mm;\n"
    "Edit 'R1.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'R2.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (0 2);\n";
const QByteArray kPointMil =
    "Grid mil;\n"
    "Edit 'P.pac';\n"
    "Smd 50 60 0 '1' (0 0);\n";

class CursorReadoutWindowTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("wire_mm.scr", kWireMm);
    AddScript("point_mil.scr", kPointMil);
    Open().DirEdt->Choose(lib_);
  }

  QString StatusText() const { return form_->CursorLbl->text(); }
};

TEST_F(CursorReadoutWindowTest, HoveringTheWireShowsItsScriptCoordinates) {
  SelectFile("wire_mm.scr");
  ASSERT_EQ(form_->I->Shown().pixel(125, 203), 0xFF808080) << "the wire is not where expected";
  testing::HoverAt(form_->I, QPoint(125, 203));
  EXPECT_EQ(StatusText(), "X 0.000  Y 0.000 mm   (X 0.0  Y 0.0 mil)");
  // The wire's end: pixel 377 holds x = 1 mm, drawn at 377.37.
  testing::HoverAt(form_->I, QPoint(377, 203));
  EXPECT_EQ(StatusText(), "X 0.999  Y 0.000 mm   (X 39.3  Y 0.0 mil)");
  // Ten pixels up is y = 10 / 6.41 mils.
  testing::HoverAt(form_->I, QPoint(377, 193));
  EXPECT_EQ(StatusText(), "X 0.999  Y 0.040 mm   (X 39.3  Y 1.6 mil)");
}

TEST_F(CursorReadoutWindowTest, FollowsTheDrawingShown) {
  SelectFile("point_mil.scr");
  testing::HoverAt(form_->I, QPoint(150, 300));
  EXPECT_EQ(StatusText(), "X 0.0  Y 0.0 mil");
  testing::HoverAt(form_->I, QPoint(170, 280));
  EXPECT_EQ(StatusText(), "X 0.1  Y 0.1 mil");

  // Another file drawn while the pointer rests on the picture is read in its own view.
  SelectFile("wire_mm.scr");
  testing::HoverAt(form_->I, QPoint(125, 203));
  EXPECT_EQ(StatusText(), "X 0.000  Y 0.000 mm   (X 0.0  Y 0.0 mil)");
  form_->LST->setFocus();
  QTest::keyClick(form_->LST, Qt::Key_Down);
  ASSERT_EQ(form_->LST->CurrentRow(), 1);
  // R2's wire runs up from the origin: 2.53 pixels per mil, the origin at pixel (249, 300).
  EXPECT_EQ(StatusText(), "X -1.244  Y 0.973 mm   (X -49.0  Y 38.3 mil)");
}

TEST_F(CursorReadoutWindowTest, IsEmptyOffThePictureAndBeforeAnyDrawing) {
  testing::HoverAt(form_->I, QPoint(150, 300));
  EXPECT_TRUE(StatusText().isEmpty()) << "nothing is drawn yet";

  SelectFile("point_mil.scr");
  testing::HoverAt(form_->I, QPoint(150, 300));
  EXPECT_EQ(StatusText(), "X 0.0  Y 0.0 mil");
  testing::LeaveWidget(form_->I);
  EXPECT_TRUE(StatusText().isEmpty()) << StatusText().toStdString();

  const QPoint belowRight(310, 340);
  ASSERT_TRUE(form_->I->visibleRegion().contains(belowRight)) << "the pane hides the point";
  testing::HoverAt(form_->I, belowRight);
  EXPECT_EQ(StatusText(), "X 0.8  Y -0.2 mil");
  testing::LeaveWidget(form_->I);
  EXPECT_TRUE(StatusText().isEmpty()) << StatusText().toStdString();
}

TEST_F(CursorReadoutWindowTest, FollowsThePictureTheWheelScrollsUnderThePointer) {
  SelectFile("point_mil.scr");
  form_->resize(form_->width(), form_->height() - 200);
  QApplication::processEvents();
  QScrollBar* scroll = form_->SB->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0) << "the picture does not scroll";
  testing::HoverAt(form_->I, QPoint(150, 300));
  ASSERT_EQ(StatusText(), "X 0.0  Y 0.0 mil");

  // The wheel over the picture zooms; over the scroll bar it scrolls.
  const QPointF over(scroll->width() / 2.0, scroll->height() / 2.0);
  QWheelEvent wheel(over, scroll->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(scroll, &wheel);
  const int scrolled = scroll->value();
  ASSERT_GT(scrolled, 0);
  // The pointer rests where it was on the screen, over a picture pixel further down: 200
  // pixels per mil below the origin.
  ASSERT_GE(scrolled, 20);
  EXPECT_EQ(StatusText(), "X 0.0  Y " + QString::number(-scrolled / 200.0, 'f', 1) + " mil");
}

TEST_F(CursorReadoutWindowTest, StaysInSightWhileTheStatusLineShowsAMessage) {
  SelectFile("point_mil.scr");
  testing::HoverAt(form_->I, QPoint(150, 300));
  form_->statusBar()->showMessage(QStringLiteral("Preview saved"));
  EXPECT_TRUE(form_->CursorLbl->isVisible());
  EXPECT_EQ(StatusText(), "X 0.0  Y 0.0 mil");
}

}  // namespace
}  // namespace tarvik
