// Room to read: the left column and the script text dragged larger by their edges, their controls
// growing with them, the sizes kept for the next run.
#include "app/pane_splitters.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>

#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Drags a grip as the mouse does: pressed in its middle, moved, released.
void Drag(QWidget* grip, QPoint by) {
  const QPoint start = grip->rect().center();
  QTest::mousePress(grip, Qt::LeftButton, {}, start);
  QMouseEvent move(QEvent::MouseMove, QPointF(start + by), grip->mapToGlobal(QPointF(start + by)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grip, &move);
  QTest::mouseRelease(grip, Qt::LeftButton, {}, start + by);
  QApplication::processEvents();
}

class PaneSplittersTest : public testing::WindowTest {
 protected:
  void ExpectColumnOf(const TForm1& form, int width) {
    EXPECT_EQ(form.PanLeft->width(), width);
    for (const QWidget* control :
         {static_cast<const QWidget*>(form.DirEdt), static_cast<const QWidget*>(form.FileLst),
          static_cast<const QWidget*>(form.TypeObjet_RG), static_cast<const QWidget*>(form.LST)}) {
      EXPECT_EQ(control->x(), 8) << control->objectName().toStdString();
      EXPECT_EQ(control->width(), width - 16) << control->objectName().toStdString();
    }
    // The list still takes the height its rule gives it.
    EXPECT_EQ(form.LST->height(), std::max(0, form.PanLeft->height() - 230 - 10));
  }
  void ExpectMemoPanelOf(const TForm1& form, int height) {
    EXPECT_EQ(form.PanTopR->height(), height);
    EXPECT_EQ(form.PacMemo->geometry(), QRect(8, 8, form.PanTopR->width() - 15, height - 16));
  }
};

TEST_F(PaneSplittersTest, TheEdgesDragTheColumnWiderAndTheScriptTaller) {
  TForm1& form = Open();
  form.resize(1000, 800);
  QApplication::processEvents();
  ExpectColumnOf(form, 153);
  ExpectMemoPanelOf(form, 97);
  // The grips lie over the edges.
  EXPECT_TRUE(form.Splitters->ColumnGrip->geometry().contains(QPoint(152, 100)));
  EXPECT_TRUE(form.Splitters->MemoGrip->geometry().contains(QPoint(100, 96)));

  Drag(form.Splitters->ColumnGrip, QPoint(120, 0));
  ExpectColumnOf(form, 273);
  EXPECT_EQ(form.PanRight->x(), 273);
  Drag(form.Splitters->MemoGrip, QPoint(0, 90));
  ExpectMemoPanelOf(form, 187);
  EXPECT_EQ(form.SB->y(), 187);
  EXPECT_TRUE(form.Splitters->ColumnGrip->geometry().contains(QPoint(272, 100)));

  // No narrower than designed, nor so wide that the picture has no room.
  Drag(form.Splitters->ColumnGrip, QPoint(-500, 0));
  ExpectColumnOf(form, 153);
  Drag(form.Splitters->ColumnGrip, QPoint(5000, 0));
  EXPECT_EQ(form.PanLeft->width(), form.centralWidget()->width() - 160);
  Drag(form.Splitters->MemoGrip, QPoint(0, 5000));
  EXPECT_EQ(form.PanTopR->height(), form.PanRight->height() - 160);

  // A double-click gives the designed size back.
  QTest::mouseDClick(form.Splitters->ColumnGrip, Qt::LeftButton);
  QTest::mouseDClick(form.Splitters->MemoGrip, Qt::LeftButton);
  QApplication::processEvents();
  ExpectColumnOf(form, 153);
  ExpectMemoPanelOf(form, 97);
}

TEST_F(PaneSplittersTest, TheSizesAreKeptOnceChanged) {
  {
    TForm1& form = Open();
    form.resize(1000, 800);
    QApplication::processEvents();
    Drag(form.Splitters->ColumnGrip, QPoint(47, 0));
    Drag(form.Splitters->MemoGrip, QPoint(0, 23));
    Close();
  }
  const QByteArray settings = ReadBytes(SettingsPath());
  EXPECT_TRUE(settings.contains("\nLeftColumnWidth=200\n")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("\nMemoHeight=120\n")) << settings.toStdString();
  {
    TForm1& form = Open();
    ExpectColumnOf(form, 200);
    ExpectMemoPanelOf(form, 120);
    form.Splitters->SetColumnWidth(153);
    Close();
  }
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nLeftColumnWidth=153\n"));
}

// A size kept that the screen cannot give with room left for the picture (a settings file edited
// by hand, or from a far larger screen) would make a window larger than the screen, and be
// written back at every close: the design size is taken instead, and written back.
TEST_F(PaneSplittersTest, KeptSizesTheScreenCannotGiveAreReplacedByTheDesign) {
  const QSize room = QGuiApplication::primaryScreen()->availableSize();
  const struct {
    QByteArray Width;
    QByteArray Height;
    int ShownWidth;
    int ShownHeight;
  } cases[] = {
      {"32000", "32000", 153, 97},
      {QByteArray::number(room.width() - 159), QByteArray::number(room.height() - 159), 153, 97},
      {"2147483647", "-40", 153, 97},
      {"200", "120", 200, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Width.toStdString() + " x " + c.Height.toStdString());
    WriteBytes(SettingsPath(), "[General]\nLastDir=" + home_.toUtf8() + "\nLeftColumnWidth=" +
                                   c.Width + "\nMemoHeight=" + c.Height + "\n");
    TForm1& form = Open();
    ExpectColumnOf(form, c.ShownWidth);
    ExpectMemoPanelOf(form, c.ShownHeight);
    EXPECT_LE(form.width(), room.width());
    EXPECT_LE(form.height(), room.height());
    Close();
    const QByteArray settings = ReadBytes(SettingsPath());
    EXPECT_TRUE(settings.contains("\nLeftColumnWidth=" + QByteArray::number(c.ShownWidth) + "\n"))
        << settings.toStdString();
    EXPECT_TRUE(settings.contains("\nMemoHeight=" + QByteArray::number(c.ShownHeight) + "\n"))
        << settings.toStdString();
  }
}

}  // namespace
}  // namespace tarvik
