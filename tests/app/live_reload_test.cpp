// The window following its folder and its loaded file on disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/preview_picture.h"
#include "app/status_notice.h"
#include "app_test_support.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ClickRadio;
using testing::Items;
using testing::kEventWaitMs;
using testing::ModalWatcher;
using testing::Row;
using testing::ScopedEnv;
using testing::WriteBytes;

const QByteArray kParts =
    "Grid mm;\n"
    "Edit 'R1.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'C1.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (0 1);\n"
    "Edit 'U1.sym';\n"
    "Wire 0.254 (0 0) (2.54 0);\n";

// The same file after an edit: a new package ahead of C1, and C1 with one more wire.
const QByteArray kPartsEdited =
    "Grid mm;\n"
    "Edit 'R1.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'L1.pac';\n"
    "Circle 0.1 (0 0) (1 0);\n"
    "Edit 'C1.pac';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (0 1);\n"
    "Wire 0.1 (0 1) (1 1);\n"
    "Edit 'U1.sym';\n"
    "Wire 0.254 (0 0) (2.54 0);\n";

// How the status line marks parts.scr once it is gone.
const QString kDeletedMark = QStringLiteral("\"parts.scr\" was deleted; shown as last read");

class LiveReloadTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("parts.scr", kParts);
    AddScript("other.scr", "Edit 'X.pac';\n");
  }

  void TearDown() override {
    WindowTest::TearDown();
    EXPECT_TRUE(boxes_.Seen().empty())
        << "a message box came up: " << boxes_.Seen().front().Text.toStdString();
  }

  // The window on the library with parts.scr loaded and C1 chosen by the user.
  TForm1& OpenOnC1() {
    TForm1& form = OpenOn("parts.scr");
    ClickItem(form.LST, Row(form.LST, "'C1.pac'"));
    EXPECT_EQ(form.State().CurItemName, "'C1.pac'");
    return form;
  }

  // Replaces the file as editors that save safely do: a new file renamed over the old one.
  void ReplaceFile(const QString& name, const QByteArray& bytes) {
    const QString temporary = scratch_.filePath("saving.tmp");
    WriteBytes(temporary, bytes);
    QFile::remove(lib_ + "/" + name);
    ASSERT_TRUE(QFile::rename(temporary, lib_ + "/" + name));
  }
};

TEST_F(LiveReloadTest, FileListFollowsScriptsComingAndGoing) {
  TForm1& form = OpenOnC1();
  const std::size_t records = form.State().PacRecords.size();

  WriteBytes(lib_ + "/added.SCR", "");
  WriteBytes(lib_ + "/notes.txt", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.FileLst, "added.SCR") >= 0; }, kEventWaitMs));
  EXPECT_EQ(Items(form.FileLst), QStringList({"added.SCR", "other.scr", "parts.scr"}));
  EXPECT_EQ(form.FileLst->currentItem()->text(), "parts.scr") << "the chosen file lost its place";

  ASSERT_TRUE(QFile::remove(lib_ + "/other.scr"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.FileLst, "other.scr") < 0; }, kEventWaitMs));
  EXPECT_EQ(Items(form.FileLst), QStringList({"added.SCR", "parts.scr"}));
  EXPECT_EQ(form.FileLst->currentItem()->text(), "parts.scr");
  EXPECT_EQ(form.State().PacRecords.size(), records) << "a change in the folder reloaded the file";
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");
}

TEST_F(LiveReloadTest, EditedFileIsReloadedOnTheSameSection) {
  TForm1& form = OpenOnC1();
  const QImage before = form.I->Shown().copy();

  WriteBytes(lib_ + "/parts.scr", kPartsEdited);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 3; }, kEventWaitMs));
  EXPECT_EQ(Items(form.LST), QStringList({"'R1.pac'", "'L1.pac'", "'C1.pac'"}));
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");
  EXPECT_TRUE(form.PacMemo->toPlainText().contains("Wire 0.1 (0 1) (1 1);"));
  EXPECT_NE(form.I->Shown(), before) << "the picture still shows the section as it was";
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / parts.scr / 'C1.pac'");
}

TEST_F(LiveReloadTest, FileReplacedByRenameIsFollowedAgainAndAgain) {
  TForm1& form = OpenOnC1();
  ReplaceFile("parts.scr", kPartsEdited);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 3; }, kEventWaitMs));
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
  EXPECT_EQ(form.FileLst->currentItem()->text(), "parts.scr");

  // The watch lost the old file with the rename; the new one must be watched in its place.
  ReplaceFile("parts.scr", kParts);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 2; }, kEventWaitMs));
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
  EXPECT_FALSE(form.PacMemo->toPlainText().contains("(0 1) (1 1)"));
}

// A file caught while its writer is part way through: empty, or cut inside a section.
TEST_F(LiveReloadTest, HalfWrittenFileNeverBreaksTheWindow) {
  TForm1& form = OpenOnC1();
  for (const QByteArray& partial : {QByteArray(), kParts.left(kParts.indexOf("Edit 'C1"))}) {
    SCOPED_TRACE(partial.size());
    WriteBytes(lib_ + "/parts.scr", partial);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.LST, "'C1.pac'") < 0; }, kEventWaitMs));
    // What is shown belongs to the file as it now is: its first section, or nothing.
    if (form.LST->Count() > 0) {
      EXPECT_EQ(form.State().CurItemName, "'R1.pac'");
      EXPECT_TRUE(form.PacMemo->toPlainText().contains("'R1.pac'"));
    } else {
      EXPECT_TRUE(form.State().CurItemName.isEmpty());
      EXPECT_TRUE(form.PacMemo->toPlainText().isEmpty());
      EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / parts.scr / ");
    }

    WriteBytes(lib_ + "/parts.scr", kParts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.LST, "'C1.pac'") >= 0; }, kEventWaitMs));
    EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'") << "the section chosen did not return";
    EXPECT_EQ(form.State().CurItemName, "'C1.pac'");
  }
}

TEST_F(LiveReloadTest, DeletedFileLeavesWhatIsShownAndItsNameGoes) {
  TForm1& form = OpenOnC1();
  const QString memo = form.PacMemo->toPlainText();
  ASSERT_TRUE(QFile::remove(lib_ + "/parts.scr"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.FileLst, "parts.scr") < 0; }, kEventWaitMs));
  // The file's own watch has acted on the deletion once the file is marked as gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Notice->text() == kDeletedMark; }, kEventWaitMs))
      << form.Notice->text().toStdString();
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");

  // Back under its name, it is chosen and followed again.
  WriteBytes(lib_ + "/parts.scr", kPartsEdited);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 3; }, kEventWaitMs));
  EXPECT_EQ(form.FileLst->currentItem()->text(), "parts.scr");
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
}

// The folder shown deleted with all in it, then made again: the files written there later are
// listed, and the loaded file, once back, is followed again.
TEST_F(LiveReloadTest, FolderDeletedAndMadeAgainIsFollowedAgain) {
  TForm1& form = OpenOnC1();
  const QString memo = form.PacMemo->toPlainText();
  ASSERT_TRUE(QDir(lib_).removeRecursively());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.FileLst->count() == 0; }, kEventWaitMs));
  // The file's own watch has acted on the deletion once the file is marked as gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Notice->text() == kDeletedMark; }, kEventWaitMs))
      << form.Notice->text().toStdString();
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");

  ASSERT_TRUE(QDir().mkpath(lib_));
  AddScript("later.scr", "Edit 'X.pac';\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.FileLst, "later.scr") >= 0; }, kEventWaitMs));
  AddScript("parts.scr", kPartsEdited);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 3; }, kEventWaitMs));
  EXPECT_EQ(Items(form.FileLst), QStringList({"later.scr", "parts.scr"}));
  EXPECT_EQ(form.FileLst->currentItem()->text(), "parts.scr");
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
  EXPECT_TRUE(form.PacMemo->toPlainText().contains("Wire 0.1 (0 1) (1 1);"));

  WriteBytes(lib_ + "/parts.scr", kParts);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 2; }, kEventWaitMs));
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
}

// The folder shown moved away: the status line says so and the part shown stays; back under its
// name, it is listed and followed again.
TEST_F(LiveReloadTest, FolderMovedAwayIsToldAndFollowedOnceBack) {
  TForm1& form = OpenOnC1();
  const QString memo = form.PacMemo->toPlainText();
  const QString title = form.windowTitle();
  const QString moved = scratch_.filePath("moved");
  ASSERT_TRUE(QDir().rename(lib_, moved));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return form.statusBar()->currentMessage().contains("moved away"); }, kEventWaitMs));
  EXPECT_TRUE(form.statusBar()->currentMessage().contains(lib_))
      << form.statusBar()->currentMessage().toStdString();
  EXPECT_EQ(form.FileLst->count(), 0);
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.windowTitle(), title);
  EXPECT_EQ(Items(form.LST), QStringList({"'R1.pac'", "'C1.pac'"}));

  // Edited while away, it is read again once back.
  WriteBytes(moved + "/parts.scr", kPartsEdited);
  ASSERT_TRUE(QDir().rename(moved, lib_));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 3 && form.FileLst->count() == 2; },
                              kEventWaitMs));
  EXPECT_EQ(Items(form.FileLst), QStringList({"other.scr", "parts.scr"}));
  EXPECT_EQ(form.FileLst->currentItem()->text(), "parts.scr");
  EXPECT_EQ(form.LST->CurrentText(), "'C1.pac'");
  AddScript("later.scr", "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Row(form.FileLst, "later.scr") >= 0; }, kEventWaitMs));
}

TEST_F(LiveReloadTest, ADeletedFileStaysMarkedUntilItIsBackOrAnotherIsChosen) {
  TForm1& form = OpenOnC1();
  ASSERT_TRUE(QFile::remove(lib_ + "/parts.scr"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Notice->text() == kDeletedMark; }, kEventWaitMs));
  // A passing message covers the mark for its while, and it shows again after.
  form.statusBar()->showMessage(QStringLiteral("Preview saved"), 50);
  EXPECT_FALSE(form.Notice->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Notice->isVisible(); }, kEventWaitMs));
  EXPECT_EQ(form.Notice->text(), kDeletedMark);
  EXPECT_EQ(form.State().CurItemName, "'C1.pac'");

  WriteBytes(lib_ + "/parts.scr", kParts);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Notice->text().isEmpty(); }, kEventWaitMs));
  ASSERT_TRUE(QFile::remove(lib_ + "/parts.scr"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Notice->text() == kDeletedMark; }, kEventWaitMs));
  SelectFile("other.scr");
  EXPECT_TRUE(form.Notice->text().isEmpty());
}

TEST_F(LiveReloadTest, ReloadKeepsTheKindAndTheFilterShown) {
  TForm1& form = OpenOnC1();
  ClickRadio(form.TypeObjet_Symbols);
  ASSERT_EQ(Items(form.LST), QStringList({"'U1.sym'"}));
  WriteBytes(lib_ + "/parts.scr", kPartsEdited + "Edit 'U2.sym';\nWire 1 (0 0) (1 0);\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.LST->Count() == 2; }, kEventWaitMs));
  EXPECT_EQ(Items(form.LST), QStringList({"'U1.sym'", "'U2.sym'"}));
  EXPECT_TRUE(form.TypeObjet_Symbols->isChecked());
  EXPECT_EQ(form.State().CurItemName, "'U1.sym'");

  QTest::keyClicks(form.FilterEdt, "u2");
  ASSERT_EQ(Items(form.LST), QStringList({"'U2.sym'"}));
  WriteBytes(lib_ + "/parts.scr", kPartsEdited + "Edit 'U2.sym';\nWire 2 (0 0) (1 0);\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.PacMemo->toPlainText().contains("Wire 2 (0 0)"); },
                              kEventWaitMs));
  EXPECT_EQ(Items(form.LST), QStringList({"'U2.sym'"}));
  EXPECT_EQ(form.FilterEdt->text(), "u2");
}

}  // namespace
}  // namespace tarvik
