// The window's complete drawing: the View menu's switch relists the script as the complete
// drawing lists it and draws what tarvik-render --complete draws, the switch outlives a restart,
// the legend hides layers, the status line counts what the classic drawing leaves out, and the
// gallery, the exports and the search follow the drawing chosen.

#include "app/complete_drawing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "../cli/render_process.h"
#include "app/find_in_folder_dialog.h"
#include "app/picture_export.h"
#include "app/preview_picture.h"
#include "app/section_filter.h"
#include "app/section_gallery.h"
#include "app/thumbnail_gallery.h"
#include "app/thumbnail_source.h"
#include "core/complete/layer_roles.h"
#include "window_test.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using cli_test::RunResult;
using testing::ClickItem;
using testing::ClickRadio;
using testing::Items;
using testing::ReadBytes;
using testing::Row;

// Classic lists 'A.pac' and 'S.sym' and leaves out 4 of their 7 drawing lines: the turned SMD,
// the pad, the wire without an end and the second text of line 15. The complete drawing lists
// 'B.PAC' too and draws the pad.
const QByteArray kLibrary =
    "Grid mm;\n"
    "Edit 'A.pac';\n"
    "Description 'first\\\n"
    "second';\n"
    "Layer 1;\n"
    "Smd 1 1 -20 R90 '1' (0 0);\n"
    "Wire 0.1 (0 0) \\\n"
    "(1 0) 45;\n"
    "Pad 1.6 Round '1' (2 0);\n"
    "Wire 0.1 (0 0);\n"
    "EDIT 'B.PAC';\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'S.sym';\n"
    "Pin 'P' In None Short R0 Both 0 (0 0);\n"
    "Text 'x' R0 (0 0); Text 'y' R0 (1 1);\n";

QImage Rgb(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

int PixelsOf(const QImage& image, Colour colour) {
  const QRgb wanted = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
  const QImage rgb = Rgb(image);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x)
      count += (rgb.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
  }
  return count;
}

class CompleteDrawingTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("lib.scr", kLibrary);
  }

  // The picture tarvik-render --complete writes of the package.
  QImage CliPicture(const QString& part) {
    const QString path = scratch_.filePath("cli-" + part + ".png");
    const RunResult run =
        RunRenderExe({lib_ + "/lib.scr", "--section", part, "--complete", "-o", path});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    return QImage(path);
  }

  static void ChooseComplete(TForm1& form, bool on) {
    if (form.Complete->CompleteAct->isChecked() != on) form.Complete->CompleteAct->trigger();
    ASSERT_EQ(form.Complete->On(), on);
  }
};

TEST_F(CompleteDrawingTest, TheSwitchRelistsCapitalNamesKeepsThePartAndDrawsAsTheRenderer) {
  TForm1& form = OpenOn("lib.scr");
  EXPECT_EQ(Items(form.LST), QStringList({"'A.pac'"}));
  EXPECT_FALSE(form.Complete->LegendAct->isEnabled());
  const QImage classic = Rgb(form.I->Shown());
  EXPECT_EQ(PixelsOf(classic, CompleteLayerColour(kPadsLayer)), 0);

  // The menu's shortcut switches, and the part chosen stays chosen.
  QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(form.Complete->On());
  EXPECT_EQ(Items(form.LST), QStringList({"'A.pac'", "'B.PAC'"}));
  EXPECT_EQ(form.LST->CurrentText(), "'A.pac'");
  EXPECT_EQ(form.windowTitle(), Title("lib.scr", "'A.pac'"));
  // The listing hands its descriptions to the list: the part's shows, and the filter finds it.
  EXPECT_EQ(form.DescrTxt->text(), "firstsecond");
  form.FilterEdt->setFocus();
  QTest::keyClicks(form.FilterEdt, "TSEC");
  EXPECT_EQ(Items(form.LST), QStringList({"'A.pac'"}));
  form.FilterEdt->clear();
  EXPECT_EQ(Items(form.LST), QStringList({"'A.pac'", "'B.PAC'"}));
  EXPECT_EQ(Rgb(form.I->Shown()), Rgb(CliPicture("A.pac")));
  EXPECT_GT(PixelsOf(form.I->Shown(), CompleteLayerColour(kPadsLayer)), 0) << "no pad drawn";

  ClickItem(form.LST, 1);
  EXPECT_EQ(Rgb(form.I->Shown()), Rgb(CliPicture("B.PAC")));

  // Back in the classic drawing, a part it does not list gives way to its first one, drawn as
  // before.
  ChooseComplete(form, false);
  EXPECT_EQ(Items(form.LST), QStringList({"'A.pac'"}));
  EXPECT_EQ(form.LST->CurrentText(), "'A.pac'");
  EXPECT_EQ(Rgb(form.I->Shown()), classic);
}

// Each switch of kind or drawing lists anew: only the last listing's records may be held, or the
// memory grows by a listing at every switch.
TEST_F(CompleteDrawingTest, SwitchingKindsAndDrawingsHoldsOneListingOnly) {
  TForm1& form = OpenOn("lib.scr");
  for (int i = 0; i < 20; ++i) {
    if (i % 3 == 2) {
      ChooseComplete(form, !form.Complete->On());
    } else {
      ClickRadio(i % 3 == 0 ? form.TypeObjet_Symbols : form.TypeObjet_Packages);
    }
    EXPECT_EQ(form.State().PacRecords.size(), static_cast<std::size_t>(form.LST->Count()))
        << "switch " << i;
  }
  ChooseComplete(form, true);
  ClickRadio(form.TypeObjet_Packages);
  EXPECT_EQ(Items(form.LST), QStringList({"'A.pac'", "'B.PAC'"}));
  ClickItem(form.LST, 1);
  EXPECT_EQ(Rgb(form.I->Shown()), Rgb(CliPicture("B.PAC")));
}

TEST_F(CompleteDrawingTest, TheDrawingChosenIsRememberedAcrossARestart) {
  TForm1& first = OpenOn("lib.scr");
  ChooseComplete(first, true);
  ClickItem(first.LST, Row(first.LST, "'B.PAC'"));
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("CompleteDrawing=1"));

  TForm1& again = Open();
  EXPECT_TRUE(again.Complete->CompleteAct->isChecked());
  EXPECT_EQ(Items(again.LST), QStringList({"'A.pac'", "'B.PAC'"}));
  ASSERT_GE(again.LST->CurrentRow(), 0);
  EXPECT_EQ(again.LST->CurrentText(), "'B.PAC'");
  EXPECT_EQ(Rgb(again.I->Shown()), Rgb(CliPicture("B.PAC")));

  ChooseComplete(again, false);
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("CompleteDrawing=0"));
  TForm1& classic = Open();
  EXPECT_FALSE(classic.Complete->On());
  EXPECT_EQ(Items(classic.LST), QStringList({"'A.pac'"}));
}

TEST_F(CompleteDrawingTest, TheLegendListsTheLayersDrawnAndHidesOne) {
  TForm1& form = OpenOn("lib.scr");
  ChooseComplete(form, true);
  ASSERT_TRUE(form.Complete->LegendAct->isEnabled());
  form.Complete->LegendAct->trigger();
  EXPECT_TRUE(form.Complete->LegendDock->isVisible());

  QListWidget* legend = form.Complete->LegendLst;
  QListWidgetItem* copper = nullptr;
  bool pads = false;
  for (int row = 0; row < legend->count(); ++row) {
    EXPECT_EQ(legend->item(row)->checkState(), Qt::Checked);
    if (legend->item(row)->text().startsWith("1 ")) copper = legend->item(row);
    pads = pads || legend->item(row)->text().startsWith("17 ");
  }
  ASSERT_NE(copper, nullptr) << Items(legend).join(", ").toStdString();
  EXPECT_TRUE(pads) << Items(legend).join(", ").toStdString();

  // The top copper of the SMD and the wire is the only layer in its colour.
  const QImage before = Rgb(form.I->Shown());
  const Colour copperInk = CompleteLayerColour(kTopCopperLayer);
  ASSERT_GT(PixelsOf(before, copperInk), 0);
  const QString copperText = copper->text();
  copper->setCheckState(Qt::Unchecked);
  const QImage hidden = Rgb(form.I->Shown());
  EXPECT_NE(hidden, before);
  EXPECT_EQ(PixelsOf(hidden, copperInk), 0);

  // The layer stays hidden for the next part, and comes back when ticked.
  ClickItem(form.LST, 1);
  ClickItem(form.LST, 0);
  EXPECT_EQ(Rgb(form.I->Shown()), hidden);
  ASSERT_GE(Row(legend, copperText), 0);
  EXPECT_EQ(legend->item(Row(legend, copperText))->checkState(), Qt::Unchecked);
  legend->item(Row(legend, copperText))->setCheckState(Qt::Checked);
  EXPECT_EQ(Rgb(form.I->Shown()), before);
}

// Counted for the part shown: 'A.pac' runs on to 'S.sym' in the classic drawing, so it draws
// the wire of 'B.PAC' and leaves out its turned SMD, its pad and its wire without an end.
TEST_F(CompleteDrawingTest, TheStatusLineCountsWhatTheClassicDrawingLeavesOutOfThePartShown) {
  TForm1& form = OpenOn("lib.scr");
  ASSERT_EQ(form.LST->CurrentText(), "'A.pac'");
  EXPECT_EQ(form.Complete->LeftOutLbl->text(),
            "Classic drawing leaves out 3 of 5 drawing lines (View > Complete drawing)");
  ChooseComplete(form, true);
  EXPECT_TRUE(form.Complete->LeftOutLbl->text().isEmpty());
  ChooseComplete(form, false);
  EXPECT_EQ(form.Complete->LeftOutLbl->text(),
            "Classic drawing leaves out 3 of 5 drawing lines (View > Complete drawing)");
  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_EQ(form.Complete->LeftOutLbl->text(),
            "Classic drawing leaves out 1 of 2 drawing lines (View > Complete drawing)");

  // A script the classic drawing draws whole says nothing.
  AddScript("plain.scr", "Grid mm;\nEdit 'P.pac';\nWire 0.1 (0 0) (1 0);\n");
  form.DirEdt->Choose(lib_);
  SelectFile("plain.scr");
  EXPECT_TRUE(form.Complete->LeftOutLbl->text().isEmpty());
}

TEST_F(CompleteDrawingTest, ExportsWriteTheCompletePictures) {
  TForm1& form = OpenOn("lib.scr");
  ChooseComplete(form, true);
  ClickItem(form.LST, Row(form.LST, "'B.PAC'"));
  const QString saved = scratch_.filePath("b.png");
  ASSERT_TRUE(form.Export->SavePreviewTo(saved));
  CliPicture("B.PAC");
  EXPECT_EQ(ReadBytes(saved), ReadBytes(scratch_.filePath("cli-B.PAC.png")));

  const QString windowAll = scratch_.filePath("window-all");
  ASSERT_TRUE(form.Export->ExportAllTo(windowAll));
  const QString cliAll = scratch_.filePath("cli-all");
  const RunResult run = RunRenderExe({lib_ + "/lib.scr", "--all", "--complete", "-o", cliAll});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QStringList files = FilesBelow(cliAll);
  EXPECT_EQ(files.size(), 2);
  EXPECT_EQ(FilesBelow(windowAll), files);
  for (const QString& file : files) {
    EXPECT_EQ(ReadBytes(windowAll + "/" + file), ReadBytes(cliAll + "/" + file))
        << file.toStdString();
  }
}

TEST_F(CompleteDrawingTest, TheGalleryShowsTheCompletePictures) {
  TForm1& form = OpenOn("lib.scr");
  form.Thumbnails->GalleryBesideAct->trigger();
  ChooseComplete(form, true);
  ASSERT_EQ(form.Thumbnails->View->model()->rowCount(), 2);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QApplication::processEvents();
        return !form.Thumbnails->View->Drawing() &&
               form.Thumbnails->View->Thumbnails().Count() == 2;
      },
      testing::kEventWaitMs));
  const auto record = form.LST->ItemRecord(1);
  const QImage* thumbnail = form.Thumbnails->View->Thumbnails().Find(record, 1);
  ASSERT_NE(thumbnail, nullptr);
  const QImage expected =
      CliPicture("B.PAC").scaled(ThumbnailSource::kSide, ThumbnailSource::kSide,
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_EQ(Rgb(*thumbnail), Rgb(expected));
}

TEST_F(CompleteDrawingTest, FindInFolderFindsThePartsTheDrawingLists) {
  TForm1& form = OpenOn("lib.scr");
  FindInFolderDialog& dialog = *form.FindDlg;
  dialog.PatternEdt->setText("b.pac");
  dialog.Search();
  EXPECT_EQ(dialog.HitLst->count(), 0) << "the classic drawing lists no 'B.PAC'";

  ChooseComplete(form, true);
  dialog.Search();
  ASSERT_EQ(Items(dialog.HitLst), QStringList({"lib.scr: 'B.PAC'"}));
  dialog.HitLst->setCurrentRow(0);
  QTest::keyClick(dialog.HitLst, Qt::Key_Return);
  EXPECT_EQ(form.LST->CurrentText(), "'B.PAC'");
  dialog.close();
}

}  // namespace
}  // namespace tarvik
