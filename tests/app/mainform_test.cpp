/*
 * Drives the viewer's main window TForm1 end to end through the WindowTest fixture. Each test
 * opens the form, sometimes already on a library script, and acts through real widgets, QTest
 * input or the DirEdt chooser. It then checks the widgets, the loaded script state, the rendered
 * 500x500 preview and the message boxes recorded in boxes_. A folder fills FileLst, a chosen file
 * is split into sections listed in LST by the Packages/Symbols radio buttons, and a chosen section
 * fills PacMemo, the title and the picture I. Settings are read when the form opens and written
 * when it closes, so several tests compare the settings file bytes afterwards; error tests
 * snapshot state first and check that a failed step left it untouched.
 */
#include "app/mainform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <memory>

#include "app/busy_cursor.h"
#include "app/dir_edit.h"
#include "app/folder_chooser.h"
#include "app/preview_picture.h"
#include "app_test_support.h"
#include "core/classic/render_state.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ClickRadio;
using testing::Items;
using testing::Row;

using testing::ModalWatcher;
using testing::ReadBytes;
using testing::ScopedEnv;
using testing::WriteBytes;

// Two packages and a symbol on a millimetre grid. The first package is the one whose preview is
// known exactly: a gray line 25 pixels wide from (125, 203) to (377, 203).
const QByteArray kChipsMm =
    "Grid mm;\n"
    "Edit 'R1.pac';\n"
    "Description '<b>Resistor</b>\\nsize 0805';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'BIG.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Wire 0.1 (1 0) (1 1);\n"
    "Wire 0.1 (1 1) (0 1);\n"
    "Circle 0.1 (0.5 0.5) (0.7 0.5);\n"
    "Edit 'R.sym';\n"
    "Pin 'P1' Pas Short R0 (0 0);\n"
    "Wire 0.254 (0 0) (2.54 0);\n";

// Packages only, on a mil grid; its package name is Latin-1, not UTF-8.
const QByteArray kPadsMil =
    "Grid mil;\n"
    "Edit 'Pad\xE9.pac';\n"
    "Layer 1;\n"
    "Smd 50 60 0 '1' (0 0);\n";

// Has no Grid line, so loading it must not change the unit factor that is already in force.
const QByteArray kNoGrid =
    "Edit 'N1.pac';\n"
    "Layer 21;\n"
    "Wire 1 (0 0) (10 0);\n";

// Colour of the line drawn for R1.pac in the preview, checked pixel by pixel below.
constexpr QRgb kGrayPixel = 0xFF808080;
// Background colour of the preview; points away from the drawing must keep it.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

// True when the picture holds a pixel that is neither background nor grid.
bool DrawsMoreThanTheGrid(const QImage& picture) {
  // A null picture or one of any other size counts as drawing nothing, which also keeps the pixel
  // loops inside the expected area.
  if (picture.size() != QSize(500, 500)) return false;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      // The second colour accepted here is the grid's, so only the part itself makes the function
      // return true.
      if (pixel != kWhitePixel && pixel != 0xFFC0C0C0) return true;
    }
  }
  return false;
}

// A library of three scripts beside a text file, and a script in the home folder.
class ViewerWindowTest : public testing::WindowTest {
 protected:
  // Writes a script to the home folder so a first start has something to list. In the library, the
  // uppercase .SCR extension and the .txt file test that listing filters by extension without
  // regard to case.
  void SetUp() override {
    WindowTest::SetUp();
    WriteBytes(home_ + "/home.scr", kNoGrid);
    AddScript("chips_mm.scr", kChipsMm);
    AddScript("pads_mil.SCR", kPadsMil);
    AddScript("nogrid.scr", kNoGrid);
    AddScript("readme.txt", "not a script");
  }
};

// With no settings yet, the form falls back to the home folder and lists its script without
// loading it. The title keeps its two separators with empty file and section names.
TEST_F(ViewerWindowTest, FirstStartWithoutSettingsShowsTheHomeFolder) {
  const TForm1& form = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 /  / ");
  EXPECT_EQ(form.State().LastDir, home_);
  EXPECT_EQ(form.DirEdt->Folder(), home_);
  EXPECT_EQ(Items(form.FileLst), QStringList({"home.scr"}));
  EXPECT_EQ(form.FileLst->currentItem(), nullptr) << "a file was loaded without being chosen";
  EXPECT_EQ(form.State().FileLines, nullptr);
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_EQ(form.PacMemo->toPlainText(), "PacMemo");

  // View defaults before any script is loaded; later tests compare the unit factor against this
  // 0.5.
  const RViewParams& defaults = form.PreviewState().ViewDefaults;
  EXPECT_FLOAT_EQ(defaults.UnitFactor, 0.5f);
  EXPECT_FLOAT_EQ(defaults.Scale, 0.0f);
  EXPECT_EQ(defaults.OffsetX, 275);
  EXPECT_EQ(defaults.OffsetY, 275);
  EXPECT_EQ(defaults.ViewWidth, 500);
  EXPECT_EQ(defaults.ViewHeight, 500);

  EXPECT_EQ(form.I->size(), QSize(500, 500));
  EXPECT_EQ(form.I->pos(), QPoint(0, -4));
  EXPECT_TRUE(form.I->Shown().isNull()) << "the picture shows something before any selection";
}

// findChild by name proves each control's objectName is set, not just its member pointer.
TEST_F(ViewerWindowTest, ControlsCarryTheirNamesAndDesignPlaces) {
  TForm1& form = Open();
  // The window opens larger than its design size, by the menus and the status line, so that the
  // whole picture shows.
  EXPECT_GE(form.width(), 586);
  EXPECT_GE(form.height(), 495);
  for (const char* name : {"PanLeft", "DirEdt", "FileLst", "TypeObjet_RG", "LST", "PanRight",
                           "PanTopR", "PacMemo", "DescrTxt", "LTxt", "SB", "I"}) {
    EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
  }
  // Geometry values are the design-time places; PanLeft spans the whole height of the central
  // widget.
  EXPECT_EQ(form.PanLeft->geometry(), QRect(0, 0, 153, form.centralWidget()->height()));
  EXPECT_EQ(form.PanTopR->height(), 97);
  EXPECT_EQ(form.PanTopR->width(), form.PanRight->width());
  EXPECT_EQ(form.DirEdt->geometry(), QRect(8, 8, 137, 21));
  EXPECT_EQ(form.DirEdt->Button()->width(), 20);
  EXPECT_TRUE(form.DirEdt->Field()->isReadOnly());
  EXPECT_EQ(form.FileLst->geometry(), QRect(8, 32, 137, 137));
  EXPECT_EQ(form.TypeObjet_RG->geometry(), QRect(8, 169, 137, 55));
  EXPECT_EQ(form.TypeObjet_Packages->text(), "Packages");
  EXPECT_EQ(form.TypeObjet_Symbols->text(), "Symbols");
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  EXPECT_EQ(form.LST->pos(), QPoint(8, 230));
  EXPECT_EQ(form.LST->width(), 137);
  EXPECT_EQ(form.PacMemo->pos(), QPoint(8, 8));
  EXPECT_EQ(form.PacMemo->height(), 81);
  EXPECT_TRUE(form.PacMemo->isReadOnly());
  EXPECT_EQ(form.PacMemo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(form.PacMemo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form.PacMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The memo's background is taken from the palette's tooltip colour rather than the normal base
  // colour.
  EXPECT_EQ(form.PacMemo->palette().color(QPalette::Base),
            form.palette().color(QPalette::ToolTipBase));
  EXPECT_TRUE(form.DescrTxt->isHidden());
  EXPECT_TRUE(form.LTxt->isHidden());
  EXPECT_EQ(form.SB->viewport()->palette().color(QPalette::Window),
            form.palette().color(QPalette::Dark));
}

// fixedPitch reports on the resolved font, and equal advances for "iiii" and "MMMM" confirm that
// narrow and wide letters really take the same width.
TEST_F(ViewerWindowTest, MemoUsesASmallMonospacedFace) {
  const TForm1& form = Open();
  const QFontInfo memo(form.PacMemo->font());
  EXPECT_TRUE(memo.fixedPitch()) << memo.family().toStdString();
  EXPECT_EQ(memo.pixelSize(), 11);
  const QFontMetrics metrics(form.PacMemo->font());
  EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("MMMM"));
  EXPECT_EQ(QFontInfo(form.font()).pixelSize(), 11);
}

// Includes sizes smaller than the design size; at 300x150 the left panel is shorter than 230 + 10,
// so the expected list height clamps to 0 instead of going negative.
TEST_F(ViewerWindowTest, ResizeHandlersKeepListAndMemoToTheirPanels) {
  TForm1& form = Open();
  for (const QSize size : {QSize(586, 495), QSize(900, 700), QSize(400, 300), QSize(300, 150)}) {
    form.resize(size);
    QApplication::processEvents();
    EXPECT_EQ(form.LST->height(), std::max(0, form.PanLeft->height() - 230 - 10)) << size.height();
    EXPECT_EQ(form.PacMemo->width(), std::max(0, form.PanTopR->width() - 15)) << size.width();
  }
}

// Able.scr sorts before chips_mm.scr despite its capital, and pads_mil.SCR is listed. The folder
// sub.scr and readme.txt are left out, so only files with the extension in any case are listed.
TEST_F(ViewerWindowTest, ChoosingAFolderListsItsScriptsWithoutRegardToCase) {
  TForm1& form = Open();
  WriteBytes(lib_ + "/Able.scr", "");
  ASSERT_TRUE(QDir().mkdir(lib_ + "/sub.scr"));
  form.DirEdt->Choose(lib_);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(Items(form.FileLst),
            QStringList({"Able.scr", "chips_mm.scr", "nogrid.scr", "pads_mil.SCR"}));
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(form.DirEdt->Folder(), lib_);
  EXPECT_EQ(form.State().FileLines, nullptr) << "listing a folder loaded a file";
}

// The dialog opens on the current LastDir (home) and, once accepted, applies the chosen folder
// just as Choose does.
TEST_F(ViewerWindowTest, TheChooserButtonOpensAFolderDialog) {
  TForm1& form = Open();
  QTest::mouseClick(form.DirEdt->Button(), Qt::LeftButton);
  auto* dialog = qobject_cast<FolderChooser*>(QApplication::activeModalWidget());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Folder(), QFile::encodeName(home_));
  ASSERT_TRUE(dialog->Enter(QFile::encodeName(lib_)));
  dialog->accept();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(Row(form.FileLst, "chips_mm.scr"), 0);
}

// Loading a file selects its first package row and renders it. The mm grid sets GridUnit 1 and a
// unit factor of 39.37.
TEST_F(ViewerWindowTest, SelectingAFileLoadsItAndShowsItsFirstPackage) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'R1.pac'");
  EXPECT_EQ(form.State().GridUnit, 1);
  EXPECT_EQ(form.State().FileLines->LineCount(), 14);
  const RViewParams& defaults = form.PreviewState().ViewDefaults;
  EXPECT_FLOAT_EQ(defaults.UnitFactor, 39.37f);
  EXPECT_EQ(defaults.ViewWidth, 500);
  EXPECT_EQ(defaults.ViewHeight, 400);

  EXPECT_EQ(Items(form.LST), QStringList({"'R1.pac'", "'BIG.pac'"}));
  EXPECT_EQ(form.LST->CurrentRow(), 0);
  EXPECT_EQ(form.PacMemo->toPlainText(), "Edit 'R1.pac';\nLayer 21;\nWire 0.1 (0 0) (1 0);");
  EXPECT_EQ(form.DescrTxt->text(), "Resistor size 0805");
  EXPECT_EQ(form.LTxt->text(), "1   2   4");
  EXPECT_EQ(form.State().CurPac.Name, "'R1.pac'");

  const QImage& picture = form.I->Shown();
  ASSERT_EQ(picture.size(), QSize(500, 500));
  // (250, 203) and (130, 203) lie on the gray line that runs from x=125 to x=377 at y=203, while
  // (250, 100) and (400, 450) are far from it and stay white.
  EXPECT_EQ(picture.pixel(250, 203), kGrayPixel);
  EXPECT_EQ(picture.pixel(130, 203), kGrayPixel);
  EXPECT_EQ(picture.pixel(250, 100), kWhitePixel);
  EXPECT_EQ(picture.pixel(400, 450), kWhitePixel);
}

// The package name is stored as a single Latin-1 byte. The expected text writes the same character
// as UTF-8, so this passes only if the byte is decoded rather than replaced.
TEST_F(ViewerWindowTest, ScriptBytesAreDecodedForDisplay) {
  TForm1& form = OpenOnFile("pads_mil.SCR");
  const QString name = QString::fromUtf8("'Pad\xC3\xA9.pac'");
  EXPECT_EQ(Items(form.LST), QStringList({name}));
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / pads_mil.SCR / " + name);
  EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit " + name));
  // A mil grid gives GridUnit 3 and a unit factor of 1.0, against 39.37 for mm.
  EXPECT_EQ(form.State().GridUnit, 3);
  EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 1.0f);
}

// Qt treats "[*]" in a window title as the modified-state placeholder. Checking the native window
// handle's title proves the text reaches the platform unchanged.
TEST_F(ViewerWindowTest, TitleShowsNamesAsTheyAreEvenWithQtsModifiedMark) {
  WriteBytes(lib_ + "/odd[*].scr", "Edit '[*].pac';\n");
  TForm1& form = OpenOnFile("odd[*].scr");
  ASSERT_NE(form.windowHandle(), nullptr);
  EXPECT_EQ(form.windowHandle()->title(), "Tarvik - V1.0 / odd[*].scr / '[*].pac'");
}

// Traces the carried unit: nogrid first leaves the default 0.5, chips_mm sets 39.37, and nogrid
// loaded again keeps 39.37 instead of resetting.
TEST_F(ViewerWindowTest, ScriptWithoutGridKeepsTheUnitOfTheFileBefore) {
  TForm1& form = OpenOnFile("nogrid.scr");
  EXPECT_EQ(form.State().GridUnit, 0);
  EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 0.5f);
  SelectFile("chips_mm.scr");
  SelectFile("nogrid.scr");
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / nogrid.scr / 'N1.pac'");
  EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 39.37f);
}

TEST_F(ViewerWindowTest, DoubleClickingTheSelectedFileLoadsItAgain) {
  TForm1& form = OpenOnFile("nogrid.scr");
  // The file changes on disk after loading; only a real reload can make N2.pac appear.
  WriteBytes(lib_ + "/nogrid.scr", kNoGrid + "Edit 'N2.pac';\n");
  const QRect rect = form.FileLst->visualItemRect(form.FileLst->currentItem());
  QTest::mouseDClick(form.FileLst->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(Items(form.LST), QStringList({"'N1.pac'", "'N2.pac'"}));
}

// PacRecords goes from 2 to 1 to 2, showing that each listing replaces the previous one instead of
// appending to it.
TEST_F(ViewerWindowTest, SwitchingKindsListsSymbolsThenPackagesAgain) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  ASSERT_EQ(form.State().PacRecords.size(), 2u);

  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_TRUE(form.TypeObjet_Symbols->isChecked());
  EXPECT_EQ(Items(form.LST), QStringList({"'R.sym'"}));
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'R.sym'");
  EXPECT_EQ(form.PacMemo->toPlainText(),
            "Edit 'R.sym';\nPin 'P1' Pas Short R0 (0 0);\nWire 0.254 (0 0) (2.54 0);");
  EXPECT_EQ(form.State().PacRecords.size(), 1u) << "the packages' records are still held";

  ClickRadio(form.TypeObjet_Packages);
  EXPECT_EQ(Items(form.LST), QStringList({"'R1.pac'", "'BIG.pac'"}));
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'R1.pac'");
  EXPECT_EQ(form.State().PacRecords.size(), 2u)
      << "each listing must take the place of the one before";
}

// Row 1 stays selected and the title still names BIG.pac, so clicking the checked radio did not
// rebuild the list.
TEST_F(ViewerWindowTest, ClickingTheKindAlreadySelectedDoesNothing) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  ClickItem(form.LST, 1);
  ClickRadio(form.TypeObjet_Packages);
  EXPECT_EQ(form.State().PacRecords.size(), 2u);
  EXPECT_EQ(form.LST->CurrentRow(), 1);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'BIG.pac'");
}

// pads_mil has no symbol sections. Switching kinds empties LST but leaves the memo, picture and
// title showing the last package.
TEST_F(ViewerWindowTest, KindWithoutSectionsKeepsMemoPictureAndTitle) {
  TForm1& form = OpenOnFile("pads_mil.SCR");
  const QString memo = form.PacMemo->toPlainText();
  // copy() detaches the snapshot, so a later redraw cannot alter it before the comparison.
  const QImage picture = form.I->Shown().copy();
  const QString title = form.windowTitle();
  ASSERT_FALSE(picture.isNull());

  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.I->Shown(), picture);
  EXPECT_EQ(form.windowTitle(), title);
}

TEST_F(ViewerWindowTest, ClickingASectionShowsItsLinesAndRedrawsThePicture) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  const QImage first = form.I->Shown().copy();
  ClickItem(form.LST, 1);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'BIG.pac'");
  EXPECT_EQ(form.PacMemo->toPlainText(),
            "Edit 'BIG.pac';\nLayer 21;\nWire 0.1 (0 0) (1 0);\nWire 0.1 (1 0) (1 1);\n"
            "Wire 0.1 (1 1) (0 1);\nCircle 0.1 (0.5 0.5) (0.7 0.5);");
  // BIG.pac has no Description line, so the description label is left empty rather than keeping
  // R1's text.
  EXPECT_EQ(form.LTxt->text(), "5   0   10");
  EXPECT_TRUE(form.DescrTxt->text().isEmpty());
  EXPECT_NE(form.I->Shown(), first);

  // The keyboard moves the selection back, which counts as a click.
  form.LST->setFocus();
  QTest::keyClick(form.LST, Qt::Key_Up);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'R1.pac'");
  EXPECT_EQ(form.I->Shown(), first);
}

// Blackening the canvas first shows that reselecting the current row repaints everything; (400,
// 450) must be white again.
TEST_F(ViewerWindowTest, ClickingTheSelectedSectionDrawsItAgain) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  form.I->Canvas().fill(Qt::black);
  ClickItem(form.LST, 0);
  EXPECT_EQ(form.I->Shown().pixel(400, 450), kWhitePixel);
  EXPECT_EQ(form.I->Shown().pixel(250, 203), kGrayPixel);
}

// One case for the memo double-click: the section to show and the count expected in the
// information box.
struct MemoCountCase {
  const char* Name;
  int SectionRow;  // -1: before any selection
  const char* Expected;
};

// gtest uses this to print the case by its name in failure messages.
void PrintTo(const MemoCountCase& c, std::ostream* os) {
  *os << c.Name;
}

class MemoDoubleClickTest : public ViewerWindowTest,
                            public ::testing::WithParamInterface<MemoCountCase> {};

// For BIG.pac the sixth memo line is "Circle 0.1 (0.5 0.5) (0.7 0.5);", which holds five numbers
// (0.1, 0.5, 0.5, 0.7, 0.5). R1.pac has only three lines, and the start text "PacMemo" has one, so
// both report 0.
TEST_P(MemoDoubleClickTest, ShowsHowManyNumbersTheSixthLineHolds) {
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  if (GetParam().SectionRow >= 0) {
    SelectFile("chips_mm.scr");
    ClickItem(form.LST, GetParam().SectionRow);
  }
  QTest::mouseDClick(form.PacMemo->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  EXPECT_EQ(boxes_.Seen()[0].Icon, QMessageBox::Information);
  EXPECT_EQ(boxes_.Seen()[0].Text, GetParam().Expected);
}

// The name generator makes each case's Name part of the test name.
INSTANTIATE_TEST_SUITE_P(Sections, MemoDoubleClickTest,
                         ::testing::Values(MemoCountCase{"CircleLine", 1, "5"},
                                           MemoCountCase{"ThreeLines", 0, "0"},
                                           MemoCountCase{"StartText", -1, "0"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Close writes LastDir first, then the file, kind and section that were in use, and releases the
// loaded script and its records.
TEST_F(ViewerWindowTest, ClosingWritesTheLastFolder) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_FALSE(form.isVisible());
  // The last folder, then where the user was in it.
  EXPECT_EQ(ReadBytes(SettingsPath()),
            ("[General]\nLastDir=" + lib_ +
             "\nLastFile=\"chips_mm.scr\"\nLastKind=Packages\nLastSection=\"'R1.pac'\"\n")
                .toUtf8());
  EXPECT_TRUE(form.State().PacRecords.empty());
  EXPECT_EQ(form.State().FileLines, nullptr);
}

// Keys match without regard to case: the lowercase [general]/lastdir entry is updated in place.
// The comment line, the other section and Other=x are kept byte for byte, and no LastFile is added
// because no file was chosen.
TEST_F(ViewerWindowTest, TheLastFolderIsWhereTheNextRunStarts) {
  WriteBytes(SettingsPath(),
             "; kept\n[Window]\nWidth=3\n\n[general]\nlastdir=" + home_.toUtf8() + "\nOther=x\n");
  TForm1& form = Open();
  EXPECT_EQ(form.State().LastDir, home_);
  form.DirEdt->Choose(lib_);
  EXPECT_TRUE(form.close());
  EXPECT_EQ(ReadBytes(SettingsPath()),
            "; kept\n[Window]\nWidth=3\n\n[general]\nlastdir=" + lib_.toUtf8() + "\nOther=x\n");

  // A second form reads the written folder and lists it at start.
  const TForm1& next = Open();
  EXPECT_EQ(next.State().LastDir, lib_);
  EXPECT_EQ(Row(next.FileLst, "chips_mm.scr"), 0);
}

// A named way to make an already listed file unreadable before it is selected.
struct FileBreaker {
  const char* Name;
  void (*BreakIt)(const QString& path);
};

void PrintTo(const FileBreaker& c, std::ostream* os) {
  *os << c.Name;
}

class UnreadableFileTest : public ViewerWindowTest,
                           public ::testing::WithParamInterface<FileBreaker> {};

// Snapshots everything a load would change, then selects a file that can no longer be read.
TEST_P(UnreadableFileTest, ShowsWhyAndKeepsThePreviousScript) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  ClickItem(form.LST, 1);
  const QString title = form.windowTitle();
  // Compared by identity afterwards: the same loaded script object must still be held.
  const auto lines = form.State().FileLines;
  const QStringList sections = Items(form.LST);
  const QString memo = form.PacMemo->toPlainText();
  const std::size_t records = form.State().PacRecords.size();

  const QString broken = lib_ + "/pads_mil.SCR";
  GetParam().BreakIt(broken);
  SelectFile("pads_mil.SCR");

  const QStringList errors = ErrorTexts();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(broken)) << errors[0].toStdString();
  // The error must be shown only after the wait cursor is gone, and no override cursor may remain
  // at the end.
  EXPECT_FALSE(boxes_.Seen()[0].BusyCursor) << "the error showed under the wait cursor";
  EXPECT_EQ(form.windowTitle(), title);
  EXPECT_EQ(form.State().FileLines, lines);
  // GridUnit stays 1 from chips_mm instead of becoming the mil value 3 of the file that failed.
  EXPECT_EQ(form.State().GridUnit, 1);
  EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 39.37f);
  EXPECT_EQ(Items(form.LST), sections);
  EXPECT_EQ(form.LST->CurrentRow(), 1);
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.State().PacRecords.size(), records);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The window is still usable.
  ClickItem(form.LST, 0);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'R1.pac'");
}

// Two ways to break the file: removed outright, or replaced by a folder with the same name.
INSTANTIATE_TEST_SUITE_P(Ways, UnreadableFileTest,
                         ::testing::Values(FileBreaker{"DeletedAfterListing",
                                                       [](const QString& path) {
                                                         QFile::remove(path);
                                                       }},
                                           FileBreaker{"ReplacedByAFolder",
                                                       [](const QString& path) {
                                                         QFile::remove(path);
                                                         QDir().mkdir(path);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The folder is never created, so choosing it fails. The system's error text is part of the
// message, and the listed folder stays in force, including in the settings written at close.
TEST_F(ViewerWindowTest, FolderThatVanishedKeepsTheListedOne) {
  TForm1& form = OpenOnFile("chips_mm.scr");
  const QString gone = scratch_.filePath("gone");
  const QStringList files = Items(form.FileLst);

  form.DirEdt->Choose(gone);
  const QStringList errors = ErrorTexts();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(gone)) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains("No such file or directory")) << errors[0].toStdString();
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(form.DirEdt->Folder(), lib_);
  EXPECT_EQ(Items(form.FileLst), files);
  EXPECT_EQ(form.FileLst->currentItem()->text(), "chips_mm.scr");
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'R1.pac'");

  EXPECT_TRUE(form.close());
  EXPECT_TRUE(ReadBytes(SettingsPath()).startsWith(("[General]\nLastDir=" + lib_ + "\n").toUtf8()));
}

// The settings path sits in a folder that does not exist, so writing at close fails. A critical
// box names the path, then a question asks whether to close anyway.
TEST_F(ViewerWindowTest, SettingsThatCannotBeWrittenStillLetTheUserQuit) {
  const QString settings = scratch_.filePath("no-such-folder/config.ini");
  TForm1& form = Open(settings);
  form.DirEdt->Choose(lib_);
  SelectFile("chips_mm.scr");

  // First the user keeps the window open: nothing is lost.
  boxes_.AnswerNextQuestion(QMessageBox::No);
  EXPECT_FALSE(form.close());
  ASSERT_EQ(boxes_.Seen().size(), 2u);
  EXPECT_EQ(boxes_.Seen()[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_.Seen()[0].Text.contains(settings)) << boxes_.Seen()[0].Text.toStdString();
  EXPECT_EQ(boxes_.Seen()[1].Icon, QMessageBox::Question);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.State().PacRecords.size(), 2u);
  EXPECT_NE(form.State().FileLines, nullptr);
  ClickItem(form.LST, 1);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / chips_mm.scr / 'BIG.pac'");

  // Then the user closes anyway.
  boxes_.Forget();
  boxes_.AnswerNextQuestion(QMessageBox::Yes);
  EXPECT_TRUE(form.close());
  EXPECT_EQ(boxes_.Seen().size(), 2u);
  EXPECT_FALSE(form.isVisible());
  // Closing anyway still writes nothing.
  EXPECT_FALSE(QFileInfo::exists(settings));
}

// An error names the missing folder, start-up finishes on the home folder with the default view,
// and home is what gets written at close.
TEST_F(ViewerWindowTest, RememberedFolderGoneFallsBackToHomeAndFinishesStarting) {
  const QString gone = scratch_.filePath("gone");
  WriteBytes(SettingsPath(), "[General]\nLastDir=" + gone.toUtf8() + "\n");
  TForm1& form = Open();
  const QStringList errors = ErrorTexts();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(gone)) << errors[0].toStdString();
  EXPECT_EQ(form.State().LastDir, home_);
  EXPECT_EQ(form.DirEdt->Folder(), home_);
  EXPECT_EQ(Items(form.FileLst), QStringList({"home.scr"}));
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 /  / ");
  EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 0.5f);
  EXPECT_EQ(form.PreviewState().ViewDefaults.ViewHeight, 500);
  EXPECT_EQ(form.I->size(), QSize(500, 500));

  EXPECT_TRUE(form.close());
  EXPECT_EQ(ReadBytes(SettingsPath()), ("[General]\nLastDir=" + home_ + "\n").toUtf8());
}

// The start-up error box must be shown over the form rather than as a window of its own before it.
TEST_F(ViewerWindowTest, StartingErrorsShowOverTheWindowNotAloneBeforeIt) {
  WriteBytes(SettingsPath(), "[General]\nLastDir=" + scratch_.filePath("gone").toUtf8() + "\n");
  Open();
  ASSERT_EQ(ErrorTexts().size(), 1);
  EXPECT_TRUE(boxes_.Seen()[0].OverItsWindow);
}

// The three names share long beginnings and endings. Their rendered rows must still differ pixel
// for pixel, and the full name goes in each tooltip.
TEST_F(ViewerWindowTest, LongNamesAreCutInTheirMiddleAndGivenWholeInTheirTooltips) {
  const QStringList files = {"ESE_323_PCB_Design_Library_Connectors_v1.scr",
                             "ESE_323_PCB_Design_Library_Passives_v1.scr",
                             "ESE_323_PCB_Design_Library_Semis_v1.scr"};
  for (const QString& file : files) {
    AddScript(file,
              "Edit 'ESE_323_CONNECTOR_HEADER_2x20_RIGHT_ANGLE_A.pac';\n"
              "Description 'Header, <b>two</b> rows';\n"
              "Edit 'ESE_323_CONNECTOR_HEADER_2x20_RIGHT_ANGLE_B.pac';\n");
  }
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  // Each name reads otherwise in the list: the ends, where they differ, are kept.
  const auto rowImage = [](QAbstractItemView* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // A row reaching past the viewport would mean the long name widened the list instead of being
    // cut.
    EXPECT_LE(rect.right(), list->viewport()->width()) << "a long name widens the list";
    return list->viewport()->grab(rect).toImage();
  };
  const auto rowOf = [&](const QString& file) {
    const QList<QListWidgetItem*> found = form.FileLst->findItems(file, Qt::MatchExactly);
    return found.isEmpty() ? -1 : form.FileLst->row(found[0]);
  };
  for (int one = 0; one < 3; ++one) {
    const int row = rowOf(files[one]);
    ASSERT_GE(row, 0) << files[one].toStdString();
    EXPECT_EQ(form.FileLst->item(row)->toolTip(), files[one]);
    for (int other = one + 1; other < 3; ++other) {
      EXPECT_NE(rowImage(form.FileLst, row), rowImage(form.FileLst, rowOf(files[other])))
          << row << other;
    }
  }
  SelectFile(files[0]);
  // Clearing the selection removes the highlight, so only the text can make the two row images
  // differ.
  form.LST->SetCurrentRow(-1);
  EXPECT_NE(rowImage(form.LST, 0), rowImage(form.LST, 1));
  EXPECT_FALSE(form.FileLst->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form.LST->horizontalScrollBar()->isVisible());

  // The part's description, which the filter finds and nothing showed, is in its tooltips.
  const QString tip = form.LST->ItemData(0, Qt::ToolTipRole).toString();
  EXPECT_TRUE(tip.contains("ESE_323_CONNECTOR_HEADER_2x20_RIGHT_ANGLE_A.pac")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("Header, two rows")) << tip.toStdString();
  EXPECT_FALSE(form.LST->ItemData(1, Qt::ToolTipRole).toString().contains("Header"));
  ClickItem(form.LST, 0);
  // The picture takes the tooltip of the section it shows, and changes it when another section is
  // chosen.
  EXPECT_EQ(form.I->toolTip(), tip);
  ClickItem(form.LST, 1);
  EXPECT_FALSE(form.I->toolTip().contains("Header"));
}

// A folder at the settings path cannot be read as a file; the error names it and start-up goes on
// with the home folder.
TEST_F(ViewerWindowTest, UnreadableSettingsFileIsReportedAndTheWindowStillStarts) {
  ASSERT_TRUE(QDir().mkdir(SettingsPath()));
  const TForm1& form = Open();
  const QStringList errors = ErrorTexts();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(SettingsPath())) << errors[0].toStdString();
  EXPECT_EQ(form.State().LastDir, home_);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 /  / ");
}

// Scoped guard: constructing it sets a wait cursor as the application override cursor, and
// destroying it removes that cursor.
TEST(BusyCursorTest, ShowsTheWaitCursorWhileAlive) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    const BusyCursor busy;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

#ifdef TARVIK_EXAMPLES_DIR
// Runs only when the build defines the examples folder, and skips when that folder has no scripts.
TEST_F(ViewerWindowTest, EveryExampleShowsItsSectionsWithoutDescriptions) {
  const QString examples = QStringLiteral(TARVIK_EXAMPLES_DIR);
  if (QDir(examples).entryList({"*.scr"}, QDir::Files).isEmpty()) {
    GTEST_SKIP() << "no example scripts yet";
  }
  TForm1& form = Open();
  form.DirEdt->Choose(examples);
  ASSERT_GT(form.FileLst->count(), 0);
  for (int row = 0; row < form.FileLst->count(); ++row) {
    const QString file = form.FileLst->item(row)->text();
    SCOPED_TRACE(file.toStdString());
    // Read before the click, because a script without a grid line keeps this factor.
    const float factorBefore = form.PreviewState().ViewDefaults.UnitFactor;
    ClickItem(form.FileLst, row);
    ASSERT_TRUE(ErrorTexts().isEmpty());
    // A script without a grid line is drawn in the unit of the one before it.
    const float expectedFactors[] = {factorBefore, 39.37f, 1000.0f, 1.0f, 0.03937f};
    ASSERT_LT(form.State().GridUnit, 5);
    EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor,
                    expectedFactors[form.State().GridUnit]);
    int shown = 0;
    for (QRadioButton* kind : {form.TypeObjet_Packages, form.TypeObjet_Symbols}) {
      ClickRadio(kind);
      // shown counts sections of both kinds across the file, so a file with neither fails below.
      for (int section = 0; section < form.LST->Count(); ++section, ++shown) {
        ClickItem(form.LST, section);
        const QString name = form.LST->ItemText(section);
        EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / " + file + " / " + name);
        const QString memo = form.PacMemo->toPlainText();
        EXPECT_TRUE(memo.startsWith("Edit " + name)) << memo.left(60).toStdString();
        EXPECT_FALSE(memo.contains("\nDescription")) << name.toStdString();
        EXPECT_TRUE(DrawsMoreThanTheGrid(form.I->Shown())) << name.toStdString();
      }
    }
    EXPECT_GT(shown, 0) << "an example without any package or symbol";
  }
}
#endif

// A part of megabytes shows its first lines in the memo and says how many it leaves out; it is
// still drawn whole, and a part of ordinary size shows every line.
TEST_F(ViewerWindowTest, AHugePartShowsItsFirstLinesInTheMemoAndSaysHowManyAreLeftOut) {
  // 300,000 lines of 10 characters come to 3,000,000 characters, more than the 2 << 20 = 2,097,152
  // cap checked on the memo.
  constexpr int kLines = 300'000;
  std::string huge = "Grid mm;\nEdit 'HUGE.pac';\n";
  for (int i = 0; i < kLines; ++i) huge += "Layer 21;\n";
  huge += "Wire 0.254 (0 0) (2.54 0);\nEdit 'SMALL.pac';\nLayer 1;\n";
  WriteBytes(lib_ + "/huge.scr", QByteArray::fromStdString(huge));
  TForm1& form = OpenOnFile("huge.scr");
  ASSERT_EQ(form.State().CurPac.Name, "'HUGE.pac'");

  const QString memo = form.PacMemo->toPlainText();
  EXPECT_TRUE(memo.startsWith("Edit 'HUGE.pac';\nLayer 21;\nLayer 21;\n"));
  EXPECT_LT(memo.size(), 2 << 20) << "the memo holds the whole part";
  // The shown lines are joined by '\n' and the note starts with '\n', so k shown lines give k
  // newlines. The part has 300,002 lines (Edit, the Layer lines, the Wire), which leaves 300,002 -
  // k for the note.
  const qsizetype shownLines = memo.count('\n');
  EXPECT_GT(shownLines, 1000);
  const QString note = QStringLiteral("\n[%1 more lines of this part are not shown here]")
                           .arg(kLines + 2 - shownLines);
  EXPECT_TRUE(memo.endsWith(note)) << memo.right(80).toStdString();
  // The Wire line is last in the part, so its absence proves the end was cut; the picture is still
  // drawn from the whole part.
  EXPECT_FALSE(memo.contains("Wire"));
  EXPECT_FALSE(form.I->Shown().isNull());

  ClickItem(form.LST, 1);
  EXPECT_EQ(form.PacMemo->toPlainText(), "Edit 'SMALL.pac';\nLayer 1;");
}

}  // namespace
}  // namespace tarvik
