// Reopening where the user was: the last file, kind and section come back after a restart when
// they are still there, and quietly do not when they are gone.

#include "app/place_memory.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <fstream>

#include "app/folder_listing.h"

#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ClickRadio;

using testing::FindingWindowTest;
using testing::Items;
using testing::ReadBytes;
using testing::WriteBytes;

class RememberedPlaceTest : public FindingWindowTest {
 protected:
  // Shows the second symbol of passives.scr, then closes the window.
  void LeaveOnTheResistorSymbol() {
    TForm1& form = OpenOnFile("passives.scr");
    ClickRadio(form.TypeObjet_Symbols);
    ClickItem(form.LST, 1);
    ASSERT_EQ(form.windowTitle(), Title("passives.scr", "'R.sym'"));
    Close();
  }

  void ExpectNothingLoaded(const TForm1& form) {
    EXPECT_TRUE(boxes_.Seen().empty());
    EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 /  / ");
    EXPECT_EQ(form.FileLst->currentItem(), nullptr);
    EXPECT_EQ(form.State().FileLines, nullptr);
    EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  }
};

TEST_F(RememberedPlaceTest, ARestartReopensTheFileKindAndSection) {
  LeaveOnTheResistorSymbol();
  // The settings file starts with its last folder as before, then says where the user was.
  EXPECT_EQ(ReadBytes(SettingsPath()),
            ("[General]\nLastDir=" + lib_ +
             "\nLastFile=\"passives.scr\"\nLastKind=Symbols\nLastSection=\"'R.sym'\"\n")
                .toUtf8());

  TForm1& form = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(form.FileLst->currentItem()->text(), "passives.scr");
  EXPECT_TRUE(form.TypeObjet_Symbols->isChecked());
  EXPECT_EQ(Items(form.LST), QStringList({"'C.sym'", "'R.sym'"}));
  EXPECT_EQ(form.LST->CurrentRow(), 1);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R.sym'"));
  EXPECT_EQ(form.State().CurPac.Name, "'R.sym'");
  EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit 'R.sym';"));
  EXPECT_EQ(form.State().PacRecords.size(), 2u) << "the file was listed in more than one kind";
  EXPECT_TRUE(form.LST->hasFocus()) << "the keyboard should be where the user left off";

  // And so on at the next restart, from wherever the user went since.
  QTest::keyClick(form.LST, Qt::Key_Up);
  Close();
  const TForm1& next = Open();
  EXPECT_EQ(next.windowTitle(), Title("passives.scr", "'C.sym'"));
}

TEST_F(RememberedPlaceTest, AFileGoneSinceIsQuietlyNotReopened) {
  LeaveOnTheResistorSymbol();
  QFile::remove(lib_ + "/passives.scr");
  const TForm1& form = Open();
  EXPECT_EQ(form.State().LastDir, lib_);
  ExpectNothingLoaded(form);
}

TEST_F(RememberedPlaceTest, AFileNowAFolderIsQuietlyNotReopened) {
  LeaveOnTheResistorSymbol();
  QFile::remove(lib_ + "/passives.scr");
  ASSERT_TRUE(QDir().mkdir(lib_ + "/passives.scr"));
  ExpectNothingLoaded(Open());
}

TEST_F(RememberedPlaceTest, ASectionGoneSinceLeavesTheFileOnItsFirstSection) {
  LeaveOnTheResistorSymbol();
  WriteBytes(lib_ + "/passives.scr", "Edit 'C.sym';\nEdit 'L.sym';\n");
  const TForm1& form = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_TRUE(form.TypeObjet_Symbols->isChecked());
  EXPECT_EQ(form.LST->CurrentRow(), 0);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'C.sym'"));
}

TEST_F(RememberedPlaceTest, AFileOfAnotherFolderIsNotTakenForOneOfTheSameName) {
  WriteBytes(home_ + "/passives.scr", "Edit 'HOME.pac';\n");
  TForm1& form = OpenOnFile("passives.scr");
  form.DirEdt->Choose(home_);
  Close();

  // The file shown was the library's, and so it is again; the folder listed is the home folder.
  const TForm1& next = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(next.State().LastDir, home_);
  EXPECT_EQ(next.FileLst->currentItem(), nullptr);
  EXPECT_EQ(next.windowTitle(), Title("passives.scr", "'C0805.pac'"));
  EXPECT_EQ(next.State().CurPac.Name, "'C0805.pac'");
}

TEST_F(RememberedPlaceTest, ThePlaceShownStaysWhenAnotherFolderIsListed) {
  TForm1& form = OpenOnFile("passives.scr");
  ClickRadio(form.TypeObjet_Symbols);
  ClickItem(form.LST, 1);
  form.DirEdt->Choose(home_);
  ASSERT_EQ(form.windowTitle(), Title("passives.scr", "'R.sym'"));
  Close();
  EXPECT_EQ(ReadBytes(SettingsPath()),
            ("[General]\nLastDir=" + home_ + "\nLastFileDir=\"" + lib_ +
             "\"\nLastFile=\"passives.scr\"\nLastKind=Symbols\nLastSection=\"'R.sym'\"\n")
                .toUtf8());

  {
    TForm1& next = Open();
    EXPECT_TRUE(boxes_.Seen().empty());
    EXPECT_EQ(next.State().LastDir, home_);
    EXPECT_EQ(next.DirEdt->Folder(), home_);
    EXPECT_TRUE(next.TypeObjet_Symbols->isChecked());
    EXPECT_EQ(next.windowTitle(), Title("passives.scr", "'R.sym'"));
    EXPECT_TRUE(next.PacMemo->toPlainText().startsWith("Edit 'R.sym';"));
    // Back in the file's own folder, the folder of the place is LastDir again.
    next.DirEdt->Choose(lib_);
    Close();
  }
  EXPECT_EQ(
      ReadBytes(SettingsPath()),
      ("[General]\nLastDir=" + lib_ +
       "\nLastFileDir=\nLastFile=\"passives.scr\"\nLastKind=Symbols\nLastSection=\"'R.sym'\"\n")
          .toUtf8());
  EXPECT_EQ(Open().windowTitle(), Title("passives.scr", "'R.sym'"));
}

TEST_F(RememberedPlaceTest, NamesWithBlanksAndQuotesAtTheirEndsComeBackIntact) {
  const QString file = " \"odd\" name .scr";
  WriteBytes(lib_ + "/" + file, "Edit 'A.pac';\nEdit  \"B\" .pac ;\nEdit 'B.pac';\n");
  TForm1& form = OpenOnFile(file);
  ASSERT_EQ(Items(form.LST), QStringList({"'A.pac'", " \"B\" .pac ", "'B.pac'"}));
  ClickItem(form.LST, 1);
  Close();

  const TForm1& next = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(next.windowTitle(), Title(file, " \"B\" .pac "));
  EXPECT_EQ(next.LST->CurrentRow(), 1);
}

// A folder and a file whose names are not UTF-8 (a Latin-1 e-acute) open, list, load and are
// followed on disk; the settings file keeps their bytes, and the next start reopens them. A file
// whose UTF-8 name looks the same beside it is never taken for it.
TEST_F(RememberedPlaceTest, NamesThatAreNotUtf8ComeBackByTheirBytes) {
  const QByteArray folder = QFile::encodeName(scratch_.path()) + "/caf\xe9";
  const QByteArray file = "r\xe9sistances.scr";
  const QString shownFile = QString::fromLatin1(file);
  ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
  std::ofstream(folder.toStdString() + '/' + file.toStdString())
      << "Edit 'LATIN.pac';\nWire 1 (0 0) (1 0);\nEdit 'B.pac';\nWire 1 (0 0) (0 1);\n";
  std::ofstream(folder.toStdString() + "/r\xc3\xa9sistances.scr") << "Edit 'UTF8.pac';\n";
  WriteBytes(SettingsPath(), "[General]\nLastDir=" + folder + "\n");

  TForm1& form = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.State().LastDir, folder);
  EXPECT_EQ(form.DirEdt->Field()->text(), QString::fromLatin1(folder));
  ASSERT_EQ(Items(form.FileLst), QStringList({shownFile, shownFile}));
  const int row = form.FileLst->item(0)->data(kFileNameBytesRole).toByteArray() == file ? 0 : 1;
  ClickItem(form.FileLst, row);
  EXPECT_EQ(Items(form.LST), QStringList({"'LATIN.pac'", "'B.pac'"}));
  ClickItem(form.LST, 1);
  EXPECT_EQ(form.windowTitle(), Title(shownFile, "'B.pac'"));

  // Followed on disk by those bytes too.
  std::ofstream(folder.toStdString() + "/later.scr") << "Edit 'X.pac';\n";
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.FileLst->count() == 3; }, testing::kEventWaitMs));
  Close();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(ReadBytes(SettingsPath()), "[General]\nLastDir=" + folder + "\nLastFile=\"" + file +
                                           "\"\nLastKind=Packages\nLastSection=\"'B.pac'\"\n");

  const TForm1& next = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(next.State().LastDir, folder);
  ASSERT_NE(next.FileLst->currentItem(), nullptr);
  EXPECT_EQ(next.FileLst->currentItem()->data(kFileNameBytesRole).toByteArray(), file);
  EXPECT_EQ(next.State().CurPac.Name, "'B.pac'");
  EXPECT_EQ(next.windowTitle(), Title(shownFile, "'B.pac'"));
}

TEST_F(RememberedPlaceTest, KeptInTheSettingsFileAfterLastDir) {
  TForm1& form = OpenOnFile("passives.scr");
  ClickItem(form.LST, 1);
  const QString section = form.LST->CurrentText();
  Close();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(ReadBytes(SettingsPath()),
            ("[General]\nLastDir=" + lib_ + "\nLastFile=\"passives.scr\"\nLastKind=Packages\n" +
             "LastSection=\"" + section + "\"\n")
                .toUtf8());
}

TEST_F(RememberedPlaceTest, APlaceKeptForAnotherFolderIsDroppedAtClose) {
  // As if the user had edited LastDir by hand: the file kept belongs to the folder before.
  WriteBytes(
      SettingsPath(),
      ("[General]\nLastDir=" + home_ + "\nLastFile=\"passives.scr\"\nLastKind=Symbols\n").toUtf8());
  ExpectNothingLoaded(Open());
  Close();
  EXPECT_EQ(ReadBytes(SettingsPath()), ("[General]\nLastDir=" + home_ +
                                        "\nLastFile=\"\"\nLastKind=Packages\nLastSection=\"\"\n")
                                           .toUtf8());
}

}  // namespace
}  // namespace tarvik
