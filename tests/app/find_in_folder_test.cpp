// "Find in folder": opened with Ctrl+Shift+F, searching every script of the folder shown, its
// hits opening their file, kind and section.

#include "app/find_in_folder_dialog.h"

#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <fstream>

#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ClickRadio;

using testing::FindingWindowTest;
using testing::Items;
using testing::WriteBytes;

class FindInFolderTest : public FindingWindowTest {
 protected:
  // Opens the dialog by its shortcut on the main window and returns the one the window holds in
  // FindDlg. The last test calls this again and keeps using its earlier reference, so the same
  // dialog, with its hits, is expected back each time.
  FindInFolderDialog& OpenFind() {
    QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    FindInFolderDialog& dialog = *form_->FindDlg;
    // These are expectations, not assertions: a failure is reported but the reference is still
    // returned and used.
    EXPECT_TRUE(dialog.isVisible());
    // A dialog counts as active with its parent; wait until it has the keyboard itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; },
                                testing::kEventWaitMs));
    return dialog;
  }

  // Types the text over the proposed one and presses Enter.
  static void Search(FindInFolderDialog& dialog, const QString& text) {
    // Focus, then select all, so the keys typed replace the proposed pattern (for example the
    // filter text) instead of being added to it.
    dialog.PatternEdt->setFocus();
    dialog.PatternEdt->selectAll();
    QTest::keyClicks(dialog.PatternEdt, text);
    // Return asks for the search at once instead of waiting for the typing pause, so the hits are
    // there when this returns.
    QTest::keyClick(dialog.PatternEdt, Qt::Key_Return);
  }
};

TEST_F(FindInFolderTest, CtrlShiftFOpensTheSearchWithTheFilterText) {
  // The filter typed in the main window, "res", is what the dialog proposes as its pattern.
  TForm1& form = OpenOnFile("passives.scr");
  form.FilterEdt->setFocus();
  QTest::keyClicks(form.FilterEdt, "res");
  FindInFolderDialog& dialog = OpenFind();
  EXPECT_EQ(dialog.PatternEdt->text(), "res");
  EXPECT_TRUE(dialog.PatternEdt->hasFocus());
  // The proposed text is fully selected, so whatever the user types replaces it.
  EXPECT_EQ(dialog.PatternEdt->selectedText(), "res");
  EXPECT_TRUE(dialog.HitLst->count() == 0) << "nothing is searched before Enter";
}

TEST_F(FindInFolderTest, ListsEveryMatchingPackageAndSymbolOfTheFolderAsFileAndName) {
  // An empty script adds a third file to the count: the hits come from two files but the status
  // says three.
  WriteBytes(lib_ + "/empty.scr", "");
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  FindInFolderDialog& dialog = OpenFind();
  // Matching ignores case: "RES" finds 'RESET.sym' by name, and "Resistor", "RESISTORS" and
  // "resistor" in descriptions. The hits of logic.scr come before those of passives.scr, and each
  // file's hits keep the order of its sections.
  Search(dialog, "RES");
  // A part found by its description alone says so.
  EXPECT_EQ(Items(dialog.HitLst),
            QStringList({"logic.scr: 'RESET.sym'", "passives.scr: 'R0805.pac' (description)",
                         "passives.scr: 'ARRAY4.pac' (description)",
                         "passives.scr: 'R.sym' (description)"}));
  EXPECT_EQ(dialog.StatusLbl->text(), "4 found in 3 files");
  // No message box was raised while the three files were read.
  EXPECT_TRUE(boxes_.Seen().empty());
  // The files are read for the search without being loaded into the window.
  EXPECT_EQ(form.State().FileLines, nullptr) << "searching loaded a file into the window";

  Search(dialog, "nothing like it");
  EXPECT_EQ(dialog.HitLst->count(), 0);
  // The file count stays at three with no hit, so it counts files searched, not files that
  // matched.
  EXPECT_EQ(dialog.StatusLbl->text(), "0 found in 3 files");

  // Found by its name, a part is not marked, whatever its description holds.
  Search(dialog, "0805");
  // R0805's description also holds "0805", yet the part is listed once.
  EXPECT_EQ(Items(dialog.HitLst),
            QStringList({"passives.scr: 'C0805.pac'", "passives.scr: 'R0805.pac'"}));
}

TEST_F(FindInFolderTest, SearchesAsTheUserTypesOnceTypingPauses) {
  TForm1& form = Open();
  // No empty.scr here, so the status below counts two files.
  form.DirEdt->Choose(lib_);
  FindInFolderDialog& dialog = OpenFind();
  // The pause is over at the next turn of the event loop, which the keys typed do not give.
  dialog.TypingPauseTmr->setInterval(0);
  // Keys with no Return only start the pause timer; the list stays empty for now.
  QTest::keyClicks(dialog.PatternEdt, "res");
  EXPECT_EQ(dialog.HitLst->count(), 0) << "searched before typing paused";
  EXPECT_TRUE(dialog.TypingPauseTmr->isActive());
  // Waiting spins the event loop, which lets the zero-interval timer fire and run the search.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.HitLst->count() > 0; }, testing::kEventWaitMs));
  EXPECT_EQ(dialog.HitLst->count(), 4);
  EXPECT_EQ(dialog.StatusLbl->text(), "4 found in 2 files");
  EXPECT_TRUE(dialog.PatternEdt->hasFocus()) << "the search took the keyboard from the text";

  // Typing on narrows the hits once typing pauses again.
  QTest::keyClicks(dialog.PatternEdt, "et");
  EXPECT_EQ(dialog.HitLst->count(), 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.HitLst->count() == 1; }, testing::kEventWaitMs));
  EXPECT_EQ(Items(dialog.HitLst), QStringList({"logic.scr: 'RESET.sym'"}));

  // Enter searches at once, and the pause does not search again.
  dialog.TypingPauseTmr->setInterval(FindInFolderDialog::kTypingPause);
  QTest::keyClick(dialog.PatternEdt, Qt::Key_Backspace);
  QTest::keyClick(dialog.PatternEdt, Qt::Key_Backspace);
  EXPECT_TRUE(dialog.TypingPauseTmr->isActive());
  // The pattern is "res" again after two Backspaces; Enter searches it at once, giving four hits.
  QTest::keyClick(dialog.PatternEdt, Qt::Key_Return);
  EXPECT_EQ(dialog.HitLst->count(), 4);
  EXPECT_FALSE(dialog.TypingPauseTmr->isActive());
}

TEST_F(FindInFolderTest, FileWhoseNameIsNotUtf8IsSearchedAndOpened) {
  // The name on disk holds the byte 0xE9 alone, which is not valid UTF-8; the dialog is expected
  // to show it read as Latin-1.
  const QString shown = QString::fromLatin1("caf\xe9.scr");
  {
    // The path is built from raw bytes, so the byte reaches the file system unchanged. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // window lists it.
    std::ofstream(QFile::encodeName(lib_).toStdString() + "/caf\xe9.scr", std::ios::binary)
        << "Edit 'LATIN.pac';\nWire 1 (0 0) (1 0);\n";
  }
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "latin");
  ASSERT_EQ(Items(dialog.HitLst), QStringList({shown + ": 'LATIN.pac'"}));
  ClickItem(dialog.HitLst, 0);
  EXPECT_TRUE(boxes_.Seen().empty());
  // The title built from the shown name confirms the hit opened the file with those exact bytes.
  EXPECT_EQ(form.windowTitle(), Title(shown, "'LATIN.pac'"));
}

// The folder searched is named by bytes that are not UTF-8: its files are searched, and a hit
// chosen after the user went elsewhere leads back into it.
TEST_F(FindInFolderTest, FolderWhoseNameIsNotUtf8IsSearchedAndItsHitsOpened) {
  const QByteArray folder = QFile::encodeName(scratch_.path()) + "/caf\xe9";
  ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
  std::ofstream(folder.toStdString() + "/parts.scr") << "Edit 'LATIN.pac';\nWire 1 (0 0) (1 0);\n";
  // The settings file names the folder by its raw bytes, so the window starts in it without the
  // chooser.
  WriteBytes(SettingsPath(), "[General]\nLastDir=" + folder + "\n");
  TForm1& form = Open();
  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "latin");
  ASSERT_EQ(Items(dialog.HitLst), QStringList({"parts.scr: 'LATIN.pac'"}));
  // Moving the window to another folder first shows that the hit keeps its own folder.
  form.DirEdt->Choose(home_);
  ClickItem(dialog.HitLst, 0);
  EXPECT_TRUE(boxes_.Seen().empty());
  // LastDir is compared as bytes, so the non-UTF-8 name must come back unchanged.
  EXPECT_EQ(form.State().LastDir, folder);
  EXPECT_EQ(form.windowTitle(), Title("parts.scr", "'LATIN.pac'"));
}

TEST_F(FindInFolderTest, ChoosingAHitShowsItsFileKindAndSection) {
  TForm1& form = OpenOnFile("logic.scr");
  form.FilterEdt->setFocus();
  // A filter of "nand" would hide every hit found below.
  QTest::keyClicks(form.FilterEdt, "nand");
  FindInFolderDialog& dialog = OpenFind();
  // The hits are RESET.sym, R0805, ARRAY4 and R.sym, so row 2 is 'ARRAY4.pac'.
  Search(dialog, "res");
  ASSERT_EQ(dialog.HitLst->count(), 4);

  ClickItem(dialog.HitLst, 2);  // passives.scr: 'ARRAY4.pac'
  EXPECT_EQ(form.FileLst->currentItem()->text(), "passives.scr");
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  EXPECT_TRUE(form.FilterEdt->text().isEmpty()) << "the filter would hide the hit";
  EXPECT_EQ(Items(form.LST),
            QStringList({"'C0805.pac'", "'R0805.pac'", "'ARRAY4.pac'", "'SOT23.pac'"}));
  // ARRAY4 is the third package of passives.scr, after C0805 and R0805.
  EXPECT_EQ(form.LST->CurrentRow(), 2);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'ARRAY4.pac'"));
  EXPECT_EQ(form.State().CurPac.Name, "'ARRAY4.pac'");
  EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit 'ARRAY4.pac';"));

  // The keyboard walks on through the hits: a symbol of the same file, then one of another.
  QTest::keyClick(dialog.HitLst, Qt::Key_Down);
  EXPECT_TRUE(form.TypeObjet_Symbols->isChecked());
  EXPECT_EQ(Items(form.LST), QStringList({"'C.sym'", "'R.sym'"}));
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R.sym'"));
  // Home goes to the first hit, 'RESET.sym'. It is the second symbol of logic.scr, after NAND,
  // hence row 1.
  QTest::keyClick(dialog.HitLst, Qt::Key_Home);
  EXPECT_EQ(form.windowTitle(), Title("logic.scr", "'RESET.sym'"));
  EXPECT_EQ(form.LST->CurrentRow(), 1);
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(FindInFolderTest, EnterOnAHitShowsItAgainAfterTheUserMovedOn) {
  TForm1& form = OpenOnFile("passives.scr");
  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "sot");
  ASSERT_EQ(Items(dialog.HitLst), QStringList({"passives.scr: 'SOT23.pac'"}));
  ClickItem(dialog.HitLst, 0);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));
  // Choosing C0805 in the main list moves the window off the hit, so Enter has something to
  // restore.
  ClickItem(form.LST, 0);
  // The record count is taken so Enter can be seen to show the part without listing the loaded
  // file again.
  const std::size_t records = form.State().PacRecords.size();
  QTest::keyClick(dialog.HitLst, Qt::Key_Return);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));
  EXPECT_EQ(form.State().PacRecords.size(), records) << "the loaded file was listed again";
  // The hit count is unchanged, showing that Enter in the list did not reach the pattern's search.
  EXPECT_EQ(dialog.HitLst->count(), 1) << "Enter on a hit searched again";
}

TEST_F(FindInFolderTest, AHitLeadsBackToItsFolderAfterTheFolderChanged) {
  // The home folder gets its own passives.scr without SOT23, so opening the hit there would show a
  // different part.
  WriteBytes(home_ + "/passives.scr", "Edit 'OTHER.pac';\n");
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "sot");
  form.DirEdt->Choose(home_);
  ClickItem(dialog.HitLst, 0);
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));
}

TEST_F(FindInFolderTest, AHitWhoseFileWentAwaySaysWhyAndLeavesTheWindowAsItWas) {
  TForm1& form = OpenOnFile("passives.scr");
  // Row 1 puts 'R0805.pac' on show, so the state before the failing hit is known.
  ClickItem(form.LST, 1);
  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "res");
  ASSERT_EQ(dialog.HitLst->item(0)->text(), "logic.scr: 'RESET.sym'");
  // The file goes away after the search, so its hit is still listed when chosen.
  QFile::remove(lib_ + "/logic.scr");

  ClickItem(dialog.HitLst, 0);
  // Exactly one box appears, marked Critical, and it names the full path of the missing file.
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  EXPECT_EQ(boxes_.Seen()[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_.Seen()[0].Text.contains(lib_ + "/logic.scr"));
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked()) << "the kind no longer matches the list";
  // Still the four packages of passives.scr and R0805's title, although the hit was a symbol.
  EXPECT_EQ(Items(form.LST).size(), 4);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R0805.pac'"));

  // The window goes on as before: the kind's own click lists the symbols of the loaded file.
  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_EQ(Items(form.LST), QStringList({"'C.sym'", "'R.sym'"}));
}

TEST_F(FindInFolderTest, UnreadableFilesAreSkippedAndCounted) {
  WriteBytes(lib_ + "/vanishing.scr", "Edit 'RES1.pac';\n");
  WriteBytes(lib_ + "/becomes_folder.scr", "Edit 'RES2.pac';\n");
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  // Both added scripts are listed before being spoiled. One is then deleted and the other replaced
  // by a folder of the same name, so two files fail to read.
  ASSERT_EQ(form.FileLst->count(), 4);
  QFile::remove(lib_ + "/vanishing.scr");
  QFile::remove(lib_ + "/becomes_folder.scr");
  ASSERT_TRUE(QDir().mkdir(lib_ + "/becomes_folder.scr"));

  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "res");
  EXPECT_EQ(dialog.HitLst->count(), 4);
  // The four files are the two readable scripts plus the two skipped ones; the four hits all come
  // from logic.scr and passives.scr.
  EXPECT_EQ(dialog.StatusLbl->text(), "4 found in 4 files; 2 unreadable files skipped");
  // The paths of the skipped files go into the status tooltip, not into a box.
  const QString reasons = dialog.StatusLbl->toolTip();
  EXPECT_TRUE(reasons.contains(lib_ + "/vanishing.scr")) << reasons.toStdString();
  EXPECT_TRUE(reasons.contains(lib_ + "/becomes_folder.scr")) << reasons.toStdString();
  EXPECT_TRUE(boxes_.Seen().empty()) << "a skipped file was reported in a box";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FindInFolderTest, CancelStopsTheSearchAndKeepsWhatWasFound) {
  // Each file holds one matching package, so the number of hits equals the number of files
  // searched before Cancel.
  constexpr int kFiles = 40;
  const QString many = scratch_.filePath("many");
  ASSERT_TRUE(QDir().mkpath(many));
  for (int i = 0; i < kFiles; ++i) {
    // Two-digit zero-padded names keep the alphabetical order equal to the index, which the check
    // of the last hit relies on.
    WriteBytes(many + QStringLiteral("/part%1.scr").arg(i, 2, 10, QLatin1Char('0')),
               QStringLiteral("Edit 'FOUND%1.pac';\n").arg(i).toLatin1());
  }
  TForm1& form = Open();
  form.DirEdt->Choose(many);
  FindInFolderDialog& dialog = OpenFind();
  // With no delay, the progress shows as soon as the search starts.
  dialog.SetProgressDelay(std::chrono::milliseconds(0));

  // The user presses Cancel as soon as the progress shows.
  bool progressSeen = false;
  // A zero-interval timer keeps firing while the search runs the event loop, and clicks Cancel the
  // first time the progress is the visible modal widget.
  QTimer canceller;
  canceller.setInterval(0);
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (progress == nullptr || !progress->isVisible() || progressSeen) return;
    progressSeen = true;
    EXPECT_TRUE(progress->labelText().startsWith("Searching part"))
        << progress->labelText().toStdString();
    // findChild takes the first push button below the progress, which this test expects to be
    // Cancel.
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  canceller.start();
  Search(dialog, "found");
  canceller.stop();

  ASSERT_TRUE(progressSeen) << "no progress was shown";
  const int found = dialog.HitLst->count();
  EXPECT_GT(found, 0);
  // Fewer than 40 hits shows the search stopped before the last file.
  EXPECT_LT(found, kFiles);
  EXPECT_EQ(dialog.StatusLbl->text(),
            QStringLiteral("Cancelled after %1 of %2 files: %1 found").arg(found).arg(kFiles));
  // The files are searched in order, one hit each, so with 7 hits the last one is from part06.scr.
  EXPECT_EQ(dialog.HitLst->item(found - 1)->text(), QStringLiteral("part%1.scr: 'FOUND%2.pac'")
                                                        .arg(found - 1, 2, 10, QLatin1Char('0'))
                                                        .arg(found - 1));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress stayed up";
}

TEST_F(FindInFolderTest, DownGoesToTheHitsAndEnterShowsOneAndCloses) {
  TForm1& form = OpenOnFile("logic.scr");
  FindInFolderDialog& dialog = OpenFind();
  Search(dialog, "res");
  ASSERT_EQ(dialog.HitLst->count(), 4);
  ASSERT_TRUE(dialog.PatternEdt->hasFocus());

  // Down in the pattern moves the keyboard to the hits and chooses the first, which shows it in
  // the window.
  QTest::keyClick(dialog.PatternEdt, Qt::Key_Down);
  EXPECT_TRUE(dialog.HitLst->hasFocus());
  EXPECT_EQ(dialog.HitLst->currentRow(), 0);
  EXPECT_EQ(form.windowTitle(), Title("logic.scr", "'RESET.sym'"));
  QTest::keyClick(dialog.HitLst, Qt::Key_Down);
  // Row 1 is 'R0805.pac'; Enter shows it and hides the dialog.
  QTest::keyClick(dialog.HitLst, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible()) << "Enter on a hit left the search open";
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R0805.pac'"));

  // Opened again, the hits are still there, and Down with one chosen keeps it.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; },
                              testing::kEventWaitMs));
  OpenFind();
  EXPECT_EQ(dialog.HitLst->count(), 4);
  // With row 1 still current, Down only moves the keyboard and leaves row 1 chosen.
  QTest::keyClick(dialog.PatternEdt, Qt::Key_Down);
  EXPECT_EQ(dialog.HitLst->currentRow(), 1);
}

TEST_F(FindInFolderTest, OpensCentredOverTheWindow) {
  TForm1& form = OpenOnFile("logic.scr");
  const FindInFolderDialog& dialog = OpenFind();
  const QPoint offset = dialog.frameGeometry().center() - form.frameGeometry().center();
  // Up to two pixels are allowed, so rounding of the frame sizes does not fail the test.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_TRUE(form.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

// HitText is a free function, tested here without a window.
TEST(HitTextTest, KeepsThePartsNameWholeByCuttingTheFilesName) {
  const QFontMetrics metrics(QApplication::font());
  const QString file = "ESE_323_PCB_Design_Library_Passives_Final_Revision_v3.scr";
  const QString section = "'R0805.pac'";
  const QString whole = file + ": " + section;
  // At exactly the width of the whole text, nothing is cut.
  EXPECT_EQ(HitText(file, section, metrics, metrics.horizontalAdvance(whole)), whole);
  // At each narrower width, the file name loses its end but keeps its start "ESE", while ":
  // 'R0805.pac'" stays whole.
  for (const int width : {300, 200, 140}) {
    const QString shown = HitText(file, section, metrics, width);
    EXPECT_TRUE(shown.endsWith(": " + section)) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("ESE")) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), width) << shown.toStdString();
  }
  // Too narrow even for the part's name: both are cut, and the text still fits.
  const QString narrow = HitText(file, section, metrics, 60);
  EXPECT_LE(metrics.horizontalAdvance(narrow), 60) << narrow.toStdString();
}

TEST_F(FindInFolderTest, ClosingTheWindowClosesTheSearch) {
  TForm1& form = Open();
  FindInFolderDialog& dialog = OpenFind();
  ASSERT_TRUE(dialog.isVisible());
  // close returning true means the window accepted being closed; the dialog must go with it.
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace tarvik
