// The window's size and place: room for the whole picture at the first start, the user's size,
// place and maximised state at the next, always on the screen; and on a real X server with a
// window manager, screenshots of the window at its first size, maximised with the picture fitted,
// and zoomed to 400%, left for review.
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "app/picture_zoom.h"
#include "app/preview_picture.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(KeptWithinTest, MovesAndShrinksIntoTheArea) {
  const QRect area(0, 0, 1280, 1000);
  const struct {
    QRect Rect;
    QRect Kept;
  } cases[] = {
      {{100, 100, 600, 500}, {100, 100, 600, 500}}, {{1000, 900, 600, 500}, {680, 500, 600, 500}},
      {{-300, -20, 600, 500}, {0, 0, 600, 500}},    {{50, 60, 3000, 2000}, {0, 0, 1280, 1000}},
      {{5000, 5000, 10, 10}, {1270, 990, 10, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptWithin(c.Rect, area), c.Kept) << c.Rect.x();
  EXPECT_EQ(KeptWithin({-1900, 10, 800, 600}, {-1920, 0, 1920, 1080}), QRect(-1900, 10, 800, 600));
}

TEST(GeometrySettingTest, ReadsWhatItWritesAndNothingElse) {
  EXPECT_EQ(GeometrySetting({-1900, 20, 760, 640}), "-1900,20,760,640");
  EXPECT_EQ(GeometryFromSetting("-1900,20,760,640"), QRect(-1900, 20, 760, 640));
  EXPECT_EQ(GeometryFromSetting(" 1, 2 ,3, 4"), QRect(1, 2, 3, 4));
  for (const char* text : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4"}) {
    EXPECT_FALSE(GeometryFromSetting(QString::fromLatin1(text))) << text;
  }
}

TEST(CentredOverTest, GoesOverTheWindowsMiddleWithinTheScreen) {
  const QRect screen(0, 0, 1280, 1000);
  struct Case {
    QRect Window;
    QPoint Expected;
  };
  const Case cases[] = {
      {{100, 100, 800, 600}, {300, 250}},  // in the middle of the window
      {screen, {440, 350}},                // a maximised window: the middle of the screen
      {{-300, 700, 500, 500}, {0, 700}},   // a window partly off the screen: kept on it
      {{1000, -100, 400, 300}, {880, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredOver({400, 300}, c.Window, screen), c.Expected) << c.Window.x();
  }
  // Larger than the screen: its top left corner stays on it.
  EXPECT_EQ(CentredOver({1400, 1100}, screen, screen), QPoint(0, 0));
}

using WindowPlacementTest = testing::WindowTest;

// The part of the picture the pane shows; the picture's top four rows lie above it at any size.
QRect PictureShown(const TForm1& form) {
  return form.I->visibleRegion().boundingRect();
}

TEST_F(WindowPlacementTest, TheFirstStartShowsTheWholePicture) {
  TForm1& form = Open();
  EXPECT_EQ(PictureShown(form), QRect(0, 4, 500, 496));
  EXPECT_FALSE(form.SB->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form.SB->verticalScrollBar()->isVisible());
  EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()));
  // Nothing to keep while the user changed nothing.
  Close();
  EXPECT_FALSE(ReadBytes(SettingsPath()).contains("Window"));
}

TEST_F(WindowPlacementTest, TheSizeAndPlaceComeBackAtTheNextStart) {
  TForm1& form = Open();
  form.resize(800, 700);
  form.move(40, 30);
  QApplication::processEvents();
  const QRect left = form.geometry();
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath())
                  .contains(QStringLiteral("\nWindowGeometry=%1,%2,800,700\n")
                                .arg(left.x())
                                .arg(left.y())
                                .toUtf8()));
  EXPECT_FALSE(ReadBytes(SettingsPath()).contains("WindowMaximized"));
  EXPECT_EQ(Open().geometry(), left);
}

TEST_F(WindowPlacementTest, AMaximisedWindowComesBackMaximisedOverItsNormalPlace) {
  TForm1& form = Open();
  form.resize(700, 650);
  QApplication::processEvents();
  const QRect normal = form.geometry();
  form.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }, testing::kEventWaitMs));
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nWindowMaximized=true\n"));
  EXPECT_TRUE(ReadBytes(SettingsPath())
                  .contains(("\nWindowGeometry=" + GeometrySetting(normal) + "\n").toUtf8()));
  TForm1& next = Open();
  EXPECT_TRUE(next.isMaximized());
  EXPECT_EQ(next.normalGeometry(), normal);
  next.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !next.isMaximized(); }, testing::kEventWaitMs));
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nWindowMaximized=false\n"));
}

// Without a window manager a window that starts maximised has no normal geometry of its own
// (Qt gives 0,0,-1,-1): what is kept is the last valid one, the remembered one or else none.
TEST_F(WindowPlacementTest, AWindowStartedMaximisedKeepsAValidNormalGeometry) {
  const QByteArray start = "[General]\nLastDir=" + home_.toUtf8() + "\nWindowMaximized=true\n";
  for (const QByteArray& geometry : {QByteArray(), QByteArray("WindowGeometry=30,40,500,400\n")}) {
    SCOPED_TRACE(geometry.toStdString());
    WriteBytes(SettingsPath(), start + geometry);
    for (int run = 0; run < 2; ++run) {
      TForm1& form = Open();
      EXPECT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }));
      Close();
      const QByteArray settings = ReadBytes(SettingsPath());
      EXPECT_TRUE(settings.contains("\nWindowMaximized=true\n")) << settings.toStdString();
      const qsizetype at = settings.indexOf("\nWindowGeometry=");
      if (geometry.isEmpty() && at < 0) continue;
      ASSERT_GE(at, 0) << settings.toStdString();
      const QByteArray kept = settings.mid(at + 16, settings.indexOf('\n', at + 1) - at - 16);
      EXPECT_TRUE(GeometryFromSetting(QString::fromLatin1(kept))) << kept.toStdString();
      if (!geometry.isEmpty()) {
        EXPECT_EQ(kept, "30,40,500,400");
      }
    }
  }
}

TEST_F(WindowPlacementTest, ARememberedPlaceOffTheScreenIsBroughtBackOntoIt) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QRect remembered :
       {QRect(available.right() + 500, available.bottom() + 300, 700, 600),
        QRect(available.left() - 2000, 10, 700, 600),
        QRect(10, 10, available.width() + 900, available.height() + 700)}) {
    WriteBytes(SettingsPath(), "[General]\nLastDir=" + home_.toUtf8() + "\nWindowGeometry=" +
                                   GeometrySetting(remembered).toUtf8() + "\n");
    TForm1& form = Open();
    // A window manager frames the window, and answers a move, in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(form.frameGeometry()); },
                                testing::kEventWaitMs))
        << GeometrySetting(remembered).toStdString() << " came back as "
        << GeometrySetting(form.frameGeometry()).toStdString();
    form_.reset();
  }
}

// On a real X server with a window manager (scripts/test runs one for these), the window as the
// user sees it: the pictures are left in the build's screenshot folder for review.
class RealScreenTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb" ||
        !qEnvironmentVariableIsSet("TARVIK_WINDOW_MANAGER")) {
      GTEST_SKIP() << "needs an X server with a window manager, TARVIK_WINDOW_MANAGER set";
    }
    WindowTest::SetUp();
    folder_ = QStringLiteral(TARVIK_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder_));
  }

  // The whole screen, window manager's frame and all, once things have settled.
  void Shoot(const QString& name) {
    QTest::qWait(300);
    QApplication::processEvents();
    const QPixmap shot = form_->screen()->grabWindow(0);
    ASSERT_FALSE(shot.isNull());
    const QString path = folder_ + "/" + name;
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
  }

  QString folder_;
};

// Where the part shown lies in the pane, against the pane: as "shown in room".
struct PartInPane {
  QRectF Shown;
  QRectF Room;

  // The part fills the pane with its margin, in its middle, as the fit puts it.
  bool Fitted() const {
    const double margins = 2 * PictureZoom::kFitMargin;
    return std::abs(Shown.center().x() - Room.center().x()) <= 1 &&
           std::abs(Shown.center().y() - Room.center().y()) <= 1 &&
           (std::abs(Shown.width() - (Room.width() - margins)) < 1 ||
            std::abs(Shown.height() - (Room.height() - margins)) < 1);
  }
  std::string Text() const {
    return GeometrySetting(Shown.toRect()).toStdString() + " in " +
           GeometrySetting(Room.toRect()).toStdString();
  }
};

PartInPane PartShownIn(const TForm1& form) {
  const QRectF room(form.SB->viewport()->rect());
  const QPointF corner(form.I->mapTo(form.SB->viewport(), QPoint()));
  const QRectF box = form.Zoom->ShownBox();
  return {QRectF(corner + box.topLeft() * form.Zoom->Zoom(), box.size() * form.Zoom->Zoom()), room};
}

// The window manager resizes the window in its own time, and the fit follows each resize.
void ExpectPartFitted(const TForm1& form) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return PartShownIn(form).Fitted(); }, testing::kEventWaitMs))
      << "the part does not fill the pane's middle: " << PartShownIn(form).Text();
}

TEST_F(RealScreenTest, DefaultSizeMaximisedWithFitAndZoomedTo400) {
  WriteBytes(lib_ + "/passives_mm.scr",
             ReadBytes(QStringLiteral(TARVIK_EXAMPLES_DIR "/passives_mm.scr")));
  TForm1& form = OpenOn("passives_mm.scr");
  // The window manager frames and places the window in its own time.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return PictureShown(form) == QRect(0, 4, 500, 496) &&
               form.screen()->availableGeometry().contains(form.frameGeometry());
      },
      testing::kEventWaitMs))
      << GeometrySetting(PictureShown(form)).toStdString() << " shown, framed as "
      << GeometrySetting(form.frameGeometry()).toStdString();
  Shoot("window-default.png");

  const QSize normal = form.size();
  form.Zoom->FitToWindow();
  form.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }, testing::kEventWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.I->width() > 600; }, testing::kEventWaitMs))
      << "the picture did not follow the window's new size";
  ExpectPartFitted(form);
  EXPECT_TRUE(form.I->DrawnAsWanted());
  Shoot("window-maximised-fit.png");

  form.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isMaximized() && form.size() == normal; },
                              testing::kEventWaitMs));
  ExpectPartFitted(form);
  form.Zoom->ZoomTo(4);
  EXPECT_EQ(form.I->Shown().size(), QSize(2000, 2000));
  form.Zoom->CentreOn(QPointF(250, 200));
  Shoot("window-zoom400.png");
}

}  // namespace
}  // namespace tarvik
