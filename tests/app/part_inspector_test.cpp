// What the user reads off the part shown, in both drawings: the object under the pointer and
// its line, pad numbers drawn on the pads, the part's extent, and measuring between pads.
#include "app/part_inspector.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "app/complete_drawing.h"
#include "app/part_objects.h"
#include "app/picture_pan.h"
#include "app/preview_picture.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;

// A part drawn in mil: a 10 mil wire on layer 21 from (-150 -100) to (150 -100), two 60 mil pads
// with a 32 mil drill at (-100 0) and (100 0), and a 50 by 20 SMD on layer 1 at (0 80). Pad 1 is
// the script's sixth line, which the hover text reports.
const QByteArray kPads =
    "Grid mil;\n"
    "Edit 'P.pac';\n"
    "Layer 21;\n"
    "Wire 10 (-150 -100) (150 -100);\n"
    "Change Drill 32;\n"
    "Pad '1' 60 Round (-100 0);\n"
    "Pad '2' 60 Square (100 0);\n"
    "Layer 1;\n"
    "Smd 50 20 0 'A' (0 80);\n";

// Builds an event as Qt reports it: a release holds no buttons, and a move names no button of its
// own, only the one held.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, at, widget->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

// Runs every test twice, in the classic drawing (false) and the complete one (true).
class PartInspectorTest : public testing::WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The script must exist before the window opens on it. The drawing is chosen once the part is
  // loaded, and the resize is processed so that At() maps onto the settled layout.
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("pads.scr", kPads);
    OpenOn("pads.scr");
    form_->Complete->SetOn(GetParam());
    ASSERT_EQ(form_->State().CurItemName, "'P.pac'");
    form_->resize(900, 700);
    QApplication::processEvents();
  }
  PartInspector& Inspector() { return *form_->Inspector; }
  // Maps a point of the script, in mil, to the picture widget's pixels.
  QPointF At(double x, double y) { return Inspector().ToWidget(QPointF(x, y)); }
};

TEST_P(PartInspectorTest, ThePointerTellsTheObjectUnderItAndAClickSelectsItsLine) {
  // A few pixels off the pad's centre still lies inside the 60 mil pad. The line number is checked
  // only in the classic drawing.
  testing::HoverAt(form_->I, At(-100, 0) + QPointF(3, 2));
  const QString pad = Inspector().ObjectLbl->text();
  EXPECT_TRUE(pad.startsWith("Pad 1  round 60 mil  drill 32 mil")) << pad.toStdString();
  if (!GetParam()) {
    EXPECT_TRUE(pad.endsWith("  line 6")) << pad.toStdString();
  }
  testing::HoverAt(form_->I, At(0, 80));
  EXPECT_TRUE(Inspector().ObjectLbl->text().startsWith("SMD A  50 x 20 mil  layer 1"))
      << Inspector().ObjectLbl->text().toStdString();
  testing::HoverAt(form_->I, At(0, -100));
  EXPECT_TRUE(Inspector().ObjectLbl->text().startsWith("Wire  width 10 mil  layer 21"))
      << Inspector().ObjectLbl->text().toStdString();
  // Away from every object, the part's extent: the wire's round ends to the SMD's top.
  testing::HoverAt(form_->I, At(-40, 30));
  // Worked extent: the wire's round ends reach 5 mil past x = ±150, so 155 - (-155) = 310 across.
  // Down, the wire's lower edge is at -105 and the SMD's top at 80 + 10 = 90, so 90 - (-105) =
  // 195.
  EXPECT_EQ(Inspector().ObjectLbl->text(), "Extent 310.0 mil (7.874 mm) x 195.0 mil (4.953 mm)");

  const QPointF pad2 = At(100, 0);
  // A press and release without a move counts as a click, which selects the pad's script line.
  SendMouse(form_->I, QEvent::MouseButtonPress, pad2, Qt::LeftButton);
  SendMouse(form_->I, QEvent::MouseButtonRelease, pad2, Qt::LeftButton);
  EXPECT_EQ(form_->PacMemo->textCursor().selectedText(), "Pad '2' 60 Square (100 0);");
}

TEST_P(PartInspectorTest, ShiftDragMeasuresBetweenPadCentres) {
  const int scrolled = form_->SB->horizontalScrollBar()->value();
  // The press and the release miss the pad centres by a few pixels and snap to them, so the result
  // is exactly (-100 0) to (100 0). The move through (20 20) does not change the result.
  SendMouse(form_->I, QEvent::MouseButtonPress, At(-100, 0) + QPointF(4, -3), Qt::LeftButton,
            Qt::ShiftModifier);
  SendMouse(form_->I, QEvent::MouseMove, At(20, 20), Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(form_->I, QEvent::MouseMove, At(100, 0) + QPointF(-3, 4), Qt::LeftButton,
            Qt::ShiftModifier);
  SendMouse(form_->I, QEvent::MouseButtonRelease, At(100, 0) + QPointF(-3, 4), Qt::LeftButton,
            Qt::ShiftModifier);
  ASSERT_TRUE(Inspector().Measured().has_value());
  EXPECT_EQ(*Inspector().Measured(), QLineF(-100, 0, 100, 0));
  EXPECT_EQ(Inspector().ObjectLbl->text(),
            "Distance 200.0 mil (5.080 mm)   dx 200.0 mil (5.080 mm)   dy 0.0 mil (0.000 mm)");
  EXPECT_EQ(form_->SB->horizontalScrollBar()->value(), scrolled) << "the measuring drag panned";

  // With Measure on, the left button alone measures; to a line's end.
  Inspector().MeasureAct->trigger();
  // The release lands 2 pixels from the wire's end at (150 -100) and snaps there. Turning Measure
  // off again clears the measurement.
  SendMouse(form_->I, QEvent::MouseButtonPress, At(100, 0), Qt::LeftButton);
  SendMouse(form_->I, QEvent::MouseButtonRelease, At(150, -100) + QPointF(2, 2), Qt::LeftButton);
  EXPECT_EQ(*Inspector().Measured(), QLineF(100, 0, 150, -100));
  Inspector().MeasureAct->trigger();
  EXPECT_FALSE(Inspector().Measured().has_value());
}

TEST_P(PartInspectorTest, PadNumbersAreDrawnOnThePadsWhenAskedAndKept) {
  const QImage plain = form_->I->grab().toImage();
  Inspector().NumbersAct->trigger();
  const QImage numbered = form_->I->grab().toImage();
  // Pad 1's square: its centre (-100 0) plus and minus its 30 mil radius.
  const QRect pad1 = QRectF(At(-130, 30), At(-70, -30)).toAlignedRect();
  int changed = 0;
  int elsewhere = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) == numbered.pixel(x, y)) continue;
      (pad1.contains(x, y) ? changed : elsewhere) += 1;
    }
  }
  EXPECT_GT(changed, 10) << "no number on pad 1";
  EXPECT_GT(elsewhere, 10) << "no number on the other pads";
  Inspector().NumbersAct->trigger();
  EXPECT_TRUE(form_->I->grab().toImage() == plain);
  // Turned on again before closing, so the kept setting is 1.
  Inspector().NumbersAct->trigger();
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nPadNumbers=1\n"));
}

INSTANTIATE_TEST_SUITE_P(BothDrawings, PartInspectorTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Complete" : "Classic");
                         });

TEST(PartObjectsTest, LengthsAreToldInThePartsUnitThenInMmAndMil) {
  // Lengths are given in mil: 100 mil is 2.540 mm or 0.1000 inch. A part with no unit is reported
  // in mil.
  EXPECT_EQ(LengthText(100, kUnitMil), "100.0 mil (2.540 mm)");
  EXPECT_EQ(LengthText(100, kUnitMm), "2.540 mm (100.0 mil)");
  EXPECT_EQ(LengthText(100, kUnitInch), "0.1000 inch (2.540 mm, 100.0 mil)");
  EXPECT_EQ(LengthText(-50, kUnitNone), "-50.0 mil (-1.270 mm)");
}

TEST(PartObjectsTest, APadWinsOverTheLinesAboutItAndSnapsWithinReach) {
  PartModel model;
  model.GridUnit = kUnitMil;
  Wire wire;
  wire.Layer = 21;
  wire.Width = InMils(10);
  wire.Points = {{-200, 0}, {200, 0}};
  Pad pad;
  pad.Name = {"7", "'7'"};
  pad.At = {50, 0};
  pad.Diameter = InMils(60);
  pad.Drill = InMils(30);
  model.Elements = {{1, kUnitMil, wire}, {2, kUnitMil, pad}};
  const std::vector<PartObject> objects = ObjectsOf(model, {0, 11, 12});
  ASSERT_EQ(objects.size(), 2U);
  // (60 5) lies on the wire's 5 mil half-width and inside the pad's 30 mil radius; the pad wins.
  // (-100 3) hits only the wire, and (-100 30) hits nothing.
  const PartObject* over = ObjectAt(objects, QPointF(60, 5), 1);
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->Label, "7");
  EXPECT_TRUE(over->Description.endsWith("line 12"));
  EXPECT_EQ(ObjectAt(objects, QPointF(-100, 3), 1)->What, PartObject::Kind::kWire);
  EXPECT_EQ(ObjectAt(objects, QPointF(-100, 30), 1), nullptr);
  // Within a reach of 10: (55 4) is about 6.4 from the pad centre and (195 0) is 5 from the wire's
  // end. (120 0) is 70 from the pad and 80 from the end, so it snaps nowhere.
  EXPECT_EQ(SnapPoint(objects, QPointF(55, 4), 10), QPointF(50, 0));
  EXPECT_EQ(SnapPoint(objects, QPointF(195, 0), 10), QPointF(200, 0));
  EXPECT_FALSE(SnapPoint(objects, QPointF(120, 0), 10).has_value());
}

}  // namespace
}  // namespace tarvik
