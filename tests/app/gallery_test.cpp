// The gallery of thumbnails, beside the section list or in its place.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "../support/generated_library.h"
#include "app/complete_drawing.h"
#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/preview_picture.h"
#include "app/section_filter.h"
#include "app/section_gallery.h"
#include "app/thumbnail_gallery.h"
#include "app/thumbnail_source.h"
#include "app_test_support.h"
#include "core/classic/render_state.h"
#include "core/part_drawing.h"
#include "qt/preview_image.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::Items;
using testing::ModalWatcher;
using testing::ReadBytes;
using testing::Row;
using testing::ScopedEnv;
using testing::WriteBytes;

// Each package sets its own layer and text size, so a drawing leaves its mark on the state the
// preview carries from one section to the next.
const QByteArray kParts =
    "Grid mm;\n"
    "Edit 'R1.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'C1.pac';\n"
    "Layer 94;\n"
    "Change Size 2;\n"
    "Text 'C' (0 0);\n"
    "Edit 'L1.pac';\n"
    "Layer 1;\n"
    "Change Size 0.5;\n"
    "Circle 0.1 (0 0) (1 0);\n";

// Each test opens the window on a library folder holding parts.scr, whose three sections give the
// gallery three cells.
class GalleryTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("parts.scr", kParts);
  }

  void TearDown() override {
    WindowTest::TearDown();
    // Runs after the base teardown, so any message box raised during the test, including one
    // raised while closing, fails it.
    EXPECT_TRUE(boxes_.Seen().empty());
  }

  // Every cell in view has its thumbnail, and there is one in view at least.
  static bool AllInViewDrawn(TForm1& form) {
    const SectionGallery* view = form.Thumbnails->View;
    const QRect area = view->viewport()->rect();
    // Thumbnails are looked up at the viewport's own density, so one drawn for another density
    // does not count as drawn.
    const qreal ratio = view->viewport()->devicePixelRatioF();
    bool any = false;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      const QModelIndex index = view->model()->index(row, 0);
      // Cells wholly outside the viewport are skipped, so off-screen cells with no thumbnail do
      // not hold up the wait.
      if (!view->visualRect(index).intersects(area)) continue;
      any = true;
      const auto record = index.data(kSectionRecordRole).toULongLong();
      if (view->Thumbnails().Find(record, ratio) == nullptr) return false;
    }
    // False when no cell lies in view, for instance before the gallery has been laid out.
    return any;
  }

  // Waits until every thumbnail in view is drawn and no more drawing is due: before its first
  // paint the gallery has nothing due yet, so that alone would not tell.
  static bool Settled(TForm1& form) {
    // Each poll runs the pending events itself, so queued drawing can finish; after kEventWaitMs
    // without success the result is false and the calling ASSERT fails.
    return QTest::qWaitFor(
        [&] {
          QApplication::processEvents();
          return !form.Thumbnails->View->Drawing() && AllInViewDrawn(form);
        },
        testing::kEventWaitMs);
  }

  static void ClickThumbnail(TForm1& form, int row) {
    const QModelIndex index = form.Thumbnails->View->model()->index(row, 0);
    // Scrolled into view first: the visual rect of a cell out of view lies outside the viewport,
    // and a click there would miss it.
    form.Thumbnails->View->scrollTo(index);
    QTest::mouseClick(form.Thumbnails->View->viewport(), Qt::LeftButton, {},
                      form.Thumbnails->View->visualRect(index).center());
  }
};

TEST_F(GalleryTest, HiddenUntilChosenAndTheWindowGrowsToHoldIt) {
  TForm1& form = OpenOn("parts.scr");
  EXPECT_TRUE(form.Thumbnails->Pane->isHidden());
  EXPECT_TRUE(form.Thumbnails->ListOnlyAct->isChecked());
  const QSize before = form.size();
  const int previewWidth = form.PanRight->width();

  form.Thumbnails->GalleryBesideAct->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form.Thumbnails->Pane->isVisible());
  EXPECT_TRUE(form.LST->isVisible());
  // Only the width grows, and by exactly the pane's width, so the pane adds room rather than
  // taking it from the other panels.
  EXPECT_EQ(form.size(), QSize(before.width() + form.Thumbnails->Pane->width(), before.height()));
  EXPECT_EQ(form.PanRight->width(), previewWidth) << "the preview lost room to the gallery";
  // The pane sits right after the left panel, between it and the preview.
  EXPECT_EQ(form.Thumbnails->Pane->x(), form.PanLeft->width());
  // One cell for each of the three Edit sections in parts.scr.
  EXPECT_EQ(form.Thumbnails->View->model()->rowCount(), 3);

  form.Thumbnails->ListOnlyAct->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form.Thumbnails->Pane->isHidden());
  EXPECT_EQ(form.size(), before);
}

TEST_F(GalleryTest, ClickingAThumbnailChoosesAsTheListDoes) {
  TForm1& form = OpenOn("parts.scr");
  form.Thumbnails->GalleryBesideAct->trigger();
  ASSERT_TRUE(Settled(form));

  ClickThumbnail(form, 2);
  EXPECT_EQ(form.LST->CurrentRow(), 2);
  EXPECT_EQ(form.State().CurItemName, "'L1.pac'");
  EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit 'L1.pac';"));
  // Choosing row 2 updates the same state, text and title that choosing it in the list would.
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / parts.scr / 'L1.pac'");

  // The list's own choice shows in the gallery.
  ClickItem(form.LST, 1);
  EXPECT_EQ(form.Thumbnails->View->currentIndex().row(), 1);
  EXPECT_TRUE(form.Thumbnails->View->selectionModel()->isRowSelected(1, {}));

  // A click on the thumbnail already chosen shows it again, as such a click in the list does.
  QSignalSpy shown(form.PacMemo, &QPlainTextEdit::textChanged);
  ClickThumbnail(form, 1);
  EXPECT_GE(shown.count(), 1);
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");
}

TEST_F(GalleryTest, ThumbnailsLeaveThePreviewsCarriedStateAlone) {
  TForm1& form = OpenOn("parts.scr");
  ClickItem(form.LST, 0);
  // Row 0 is R1.pac, which leaves layer 21 in the state the preview carries forward.
  const RendererState before = form.PreviewState();

  form.Thumbnails->GalleryBesideAct->trigger();
  ASSERT_TRUE(Settled(form));
  // All three cells fit in view, so all three thumbnails must have been drawn.
  ASSERT_EQ(form.Thumbnails->View->Thumbnails().Count(), 3)
      << "not every thumbnail in view was drawn";
  EXPECT_EQ(form.PreviewState().CurLayer, before.CurLayer);
  EXPECT_EQ(form.PreviewState().TextSize, before.TextSize);
  EXPECT_EQ(form.PreviewState().View.Scale, before.View.Scale);
  EXPECT_EQ(form.PreviewState().View.OffsetX, before.View.OffsetX);
  EXPECT_EQ(form.PreviewState().View.OffsetY, before.View.OffsetY);

  // Nor does the preview's state reach the thumbnails: each is drawn as if first.
  const LineList firstAlone = [] {
    LineList lines;
    lines.push_back("Edit 'R1.pac';");
    lines.push_back("Wire 0.1 (0 0) (1 0);");
    return lines;
  }();
  const auto thumbnail = [&form](const LineList& lines) {
    // Each call draws on a fresh drawing from Alone() with a default RPacInfo, as a thumbnail
    // would be drawn.
    const std::unique_ptr<PartDrawing> alone = form.Complete->Current().Alone();
    QImage preview = NewPreviewImage();
    RenderDrawing([&](Surface& surface) { DrawPart(*alone, RPacInfo{}, lines, surface); }, preview);
    return preview;
  };
  const QImage afterTheFirst = thumbnail(firstAlone);
  ClickItem(form.LST, 2);
  // L1.pac leaves layer 1 and text size 0.5 behind; if that reached the drawing taken from
  // Alone(), the second picture would differ from the first.
  EXPECT_EQ(thumbnail(firstAlone), afterTheFirst);
}

TEST_F(GalleryTest, InsteadOfTheListItTakesTheFilterAndTheFocus) {
  TForm1& form = OpenOn("parts.scr");
  const QSize before = form.size();
  // In place of the list, the gallery takes over the filter edit, which then lives inside the
  // pane.
  form.Thumbnails->GalleryInsteadAct->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form.LST->isHidden());
  EXPECT_TRUE(form.Thumbnails->Pane->isVisible());
  EXPECT_TRUE(form.FilterEdt->isVisible());
  EXPECT_TRUE(form.Thumbnails->Pane->isAncestorOf(form.FilterEdt));

  form.FilterEdt->setFocus();
  QTest::keyClicks(form.FilterEdt, "c1");
  // "c1" matches only C1.pac, which is chosen as the only row left.
  EXPECT_EQ(form.Thumbnails->View->model()->rowCount(), 1);
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");
  QTest::keyClick(form.FilterEdt, Qt::Key_Return);
  // Return in the filter hands the keyboard to the gallery, not back to the list.
  EXPECT_EQ(QApplication::focusWidget(), form.Thumbnails->View);
  QTest::keyClick(form.FilterEdt, Qt::Key_Escape);

  // From one gallery place to the other, and back to the list as it was.
  form.Thumbnails->GalleryBesideAct->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form.LST->isVisible());
  // Back beside the list, the filter edit is the list's header again.
  EXPECT_EQ(form.LST->Header(), form.FilterEdt);
  EXPECT_EQ(form.size(), QSize(before.width() + form.Thumbnails->Pane->width(), before.height()));
  form.Thumbnails->ListOnlyAct->trigger();
  QApplication::processEvents();
  EXPECT_EQ(form.size(), before);
  // The list returns to the position it had before the gallery replaced it.
  EXPECT_EQ(form.LST->pos(), QPoint(8, 230));
}

TEST_F(GalleryTest, TheKeyboardGoesBackToTheListItCameFrom) {
  TForm1& form = OpenOn("parts.scr");
  form.LST->setFocus();
  ASSERT_TRUE(form.LST->hasFocus());
  // Ctrl+3 puts the gallery in place of the list and gives it the focus; Ctrl+1 below brings the
  // list back.
  QTest::keyClick(form.LST, Qt::Key_3, Qt::ControlModifier);
  ASSERT_TRUE(form.Thumbnails->GalleryInsteadAct->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), form.Thumbnails->View);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
  ASSERT_TRUE(form.Thumbnails->ListOnlyAct->isChecked());
  // The focus goes back to the list it left, not to another widget of the window.
  EXPECT_EQ(QApplication::focusWidget(), form.LST)
      << QApplication::focusWidget()->objectName().toStdString();
  // Ctrl+2, beside the list, keeps the keyboard on the list, which stays visible.
  QTest::keyClick(form.LST, Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.LST);
}

TEST_F(GalleryTest, BesideTheListTheWindowStaysWithinTheScreen) {
  TForm1& form = OpenOn("parts.scr");
  const QRect available = form.screen()->availableGeometry();
  // The frame's extra size, so that the resize below leaves exactly 100 pixels of the screen free
  // beside the frame.
  const QSize margins = form.frameGeometry().size() - form.size();
  form.resize(available.width() - margins.width() - 100, form.height());
  form.move(available.topLeft());
  // The window system places the window on its own time, so this waits until the frame is wholly
  // on screen.
  ASSERT_TRUE(QTest::qWaitFor([&] { return available.contains(form.frameGeometry()); },
                              testing::kEventWaitMs));
  const QSize before = form.size();

  // The pane is wider than the 100 free pixels, so growing in place would push the frame past the
  // screen's edge.
  form.Thumbnails->GalleryBesideAct->trigger();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return form.width() > before.width(); }, testing::kEventWaitMs));
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << form.frameGeometry().right() << " past " << available.right();
  EXPECT_TRUE(form.Thumbnails->Pane->isVisible());
  // And back to the size it had.
  form.Thumbnails->ListOnlyAct->trigger();
  // Back to list only, the window returns to the size it had just before the gallery was shown.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == before; }, testing::kEventWaitMs));
}

TEST_F(GalleryTest, ChoiceIsKeptForTheNextRun) {
  {
    TForm1& form = Open();
    form.Thumbnails->GalleryInsteadAct->trigger();
    ASSERT_TRUE(form.close());
  }
  // Closing writes the choice to the settings file as a line of its own.
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nGallery=instead\n"));
  TForm1& form = Open();
  EXPECT_TRUE(form.Thumbnails->GalleryInsteadAct->isChecked());
  EXPECT_TRUE(form.Thumbnails->Pane->isVisible());
  EXPECT_TRUE(form.LST->isHidden());
  form.Thumbnails->ListOnlyAct->trigger();
  ASSERT_TRUE(form.close());
  // Going back to list only is saved as "off".
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nGallery=off\n"));
}

TEST_F(GalleryTest, TenThousandSectionsDrawOnlyWhatIsInView) {
  {
    std::ofstream out((lib_ + "/big.scr").toStdString(), std::ios::binary);
    // GenerateLibrary(20000, 12) makes 20000 sections; only the packages, half of them, are
    // listed, hence the 10000 rows.
    out << testing::GenerateLibrary(20000, 12);
  }
  TForm1& form = OpenOn("big.scr");
  ASSERT_EQ(form.LST->Count(), 10000);
  form.Thumbnails->GalleryBesideAct->trigger();
  ASSERT_TRUE(Settled(form));
  const int inView = form.Thumbnails->View->Thumbnails().Count();
  EXPECT_GT(inView, 0);
  // Out of 10000 cells only those in view may have a thumbnail; 40 is the bound for one screenful.
  EXPECT_LT(inView, 40) << "thumbnails were drawn for cells out of view";

  // Scrolled to the end, the last ones are drawn, and still not the ones between.
  form.Thumbnails->View->verticalScrollBar()->setValue(
      form.Thumbnails->View->verticalScrollBar()->maximum());
  ASSERT_TRUE(Settled(form));
  // The count now covers the first screenful kept from before plus the last one, well under three
  // screenfuls, so the rows scrolled past were not drawn.
  EXPECT_LT(form.Thumbnails->View->Thumbnails().Count(), 3 * inView);
  ClickThumbnail(form, 9999);
  // Even the last row chosen through the gallery reaches the list.
  EXPECT_EQ(form.LST->CurrentRow(), 9999);
  EXPECT_EQ(form.State().CurItemName, form.LST->ItemText(9999));
}

// Run in a process of its own with the screen scaled twice over.
class HighDensityGalleryTest : public GalleryTest {};

TEST_F(HighDensityGalleryTest, ThumbnailsHaveTheScreensDensity) {
  TForm1& form = OpenOn("parts.scr");
  // Only a screen scale of 2 exercises the density; at other scales the test is skipped.
  if (form.Thumbnails->View->viewport()->devicePixelRatioF() != 2) {
    GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  }
  form.Thumbnails->GalleryBesideAct->trigger();
  ASSERT_TRUE(Settled(form));
  const auto record = form.LST->ItemRecord(0);
  const QImage* thumbnail = form.Thumbnails->View->Thumbnails().Find(record, 2);
  ASSERT_NE(thumbnail, nullptr);
  // 256 by 256 device pixels at a ratio of 2 is 128 by 128 on screen.
  EXPECT_EQ(thumbnail->size(), QSize(256, 256));
  EXPECT_EQ(thumbnail->devicePixelRatio(), 2);
  // No second copy at density 1 was made for the same section.
  EXPECT_EQ(form.Thumbnails->View->Thumbnails().Find(record, 1), nullptr)
      << "drawn at the wrong density";
}

// A picture of the window with the gallery shown, kept beside the build for a look.
TEST_F(GalleryTest, ScreenshotWithTheGallery) {
  // The example library is copied into the test's library folder so the window can open it there.
  WriteBytes(lib_ + "/passives_mm.scr",
             ReadBytes(QStringLiteral(TARVIK_EXAMPLES_DIR "/passives_mm.scr")));
  TForm1& form = OpenOn("passives_mm.scr");
  form.Thumbnails->GalleryBesideAct->trigger();
  ClickItem(form.LST, 1);
  ASSERT_TRUE(Settled(form));
  const QString folder = QStringLiteral(TARVIK_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  // Grabbed from the screen first, so the picture shows the window as the platform put it on
  // screen.
  QPixmap shot = form.screen()->grabWindow(form.winId());
  // Platforms without a screen to grab from give nothing; the window can still draw itself.
  if (shot.isNull() || shot.size() != form.size() * shot.devicePixelRatio()) shot = form.grab();
  // The platform's name is part of the file name, so runs on different platforms each keep their
  // own picture.
  const QString name = folder + "/gallery-" + QGuiApplication::platformName() + ".png";
  ASSERT_TRUE(shot.save(name)) << name.toStdString();
  // Reading the saved file back checks that a whole image of the same size was written.
  EXPECT_EQ(QImage(name).size(), shot.size());
}

}  // namespace
}  // namespace tarvik
