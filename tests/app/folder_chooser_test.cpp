// The folder chooser walks folders by the names the file system has: a folder named in Latin-1
// is listed, chosen, opened, and found again at the next start.

#include "app/folder_chooser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <fstream>

#include "app/folder_listing.h"

#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::Items;
using testing::ReadBytes;
using testing::Row;

class FolderChooserTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    scratchBytes_ = QFile::encodeName(scratch_.path());
  }

  // Makes a folder in the scratch folder, named by these bytes, and gives its full name.
  QByteArray MakeFolder(const QByteArray& name) {
    const QByteArray folder = scratchBytes_ + '/' + name;
    EXPECT_EQ(mkdir(folder.constData(), 0755), 0) << folder.toStdString();
    return folder;
  }

  // Opens the chooser as the user does, with the folder button.
  FolderChooser& OpenChooser(TForm1& form) {
    form.DirEdt->Button()->click();
    // One closed before may wait for its deletion.
    FolderChooser* open = nullptr;
    for (FolderChooser* chooser : form.findChildren<FolderChooser*>()) {
      if (chooser->isVisible()) open = chooser;
    }
    EXPECT_NE(open, nullptr);
    return *open;
  }

  // Goes into the listed folder shown with this text, as Enter does; the chooser stays open.
  static void GoInto(FolderChooser& chooser, const QString& shown) {
    const int row = Row(chooser.FolderLst, shown);
    ASSERT_GE(row, 0) << shown.toStdString() << " in "
                      << Items(chooser.FolderLst).join(", ").toStdString();
    chooser.FolderLst->setCurrentRow(row);
    QTest::keyClick(chooser.FolderLst, Qt::Key_Return);
    EXPECT_TRUE(chooser.isVisible());
  }

  static void ClickChoose(FolderChooser& chooser) {
    const QList<QAbstractButton*> buttons = chooser.Buttons->buttons();
    for (QAbstractButton* button : buttons) {
      if (chooser.Buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
    }
  }

  QByteArray scratchBytes_;
};

TEST_F(FolderChooserTest, ALatin1FolderIsChosenOpenedAndFoundAgainAtTheNextStart) {
  const QByteArray folder = MakeFolder("caf\xe9");
  const QByteArray file = "r\xe9sistances.scr";
  const QString shownFile = QString::fromLatin1(file);
  std::ofstream(folder.toStdString() + '/' + file.toStdString())
      << "Edit 'LATIN.pac';\nWire 1 (0 0) (1 0);\nEdit 'B.pac';\nWire 1 (0 0) (0 1);\n";

  TForm1& form = Open();
  FolderChooser& chooser = OpenChooser(form);
  EXPECT_EQ(chooser.Folder(), QFile::encodeName(home_));
  GoInto(chooser, "..");
  EXPECT_EQ(chooser.Folder(), scratchBytes_);
  GoInto(chooser, QString::fromLatin1("caf\xe9"));
  EXPECT_EQ(chooser.Folder(), folder);
  EXPECT_EQ(chooser.FolderLbl->text(), QString::fromLatin1(folder));
  ClickChoose(chooser);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.State().LastDir, folder);
  EXPECT_EQ(form.DirEdt->Field()->text(), QString::fromLatin1(folder));
  ASSERT_EQ(Items(form.FileLst), QStringList({shownFile}));
  ClickItem(form.FileLst, 0);
  ClickItem(form.LST, 1);
  EXPECT_EQ(form.windowTitle(), Title(shownFile, "'B.pac'"));
  Close();

  // The settings file holds the names as the file system has them, not as they were shown.
  const QByteArray settings = ReadBytes(SettingsPath());
  EXPECT_TRUE(settings.contains("\nLastDir=" + folder + "\n")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("\nLastFile=\"" + file + "\"\n")) << settings.toStdString();

  const TForm1& next = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(next.State().LastDir, folder);
  ASSERT_NE(next.FileLst->currentItem(), nullptr);
  EXPECT_EQ(next.FileLst->currentItem()->data(kFileNameBytesRole).toByteArray(), file);
  EXPECT_EQ(next.windowTitle(), Title(shownFile, "'B.pac'"));
}

// Choose takes the folder selected in the list, else the folder whose folders are listed.
TEST_F(FolderChooserTest, ChoosesTheSelectedFolderElseTheOneListed) {
  const QByteArray lib = QFile::encodeName(lib_);
  TForm1& form = Open();
  FolderChooser& chooser = OpenChooser(form);
  chooser.Enter(scratchBytes_);
  chooser.FolderLst->setCurrentRow(Row(chooser.FolderLst, "lib"));
  ClickChoose(chooser);
  EXPECT_EQ(form.State().LastDir, lib);

  FolderChooser& again = OpenChooser(form);
  EXPECT_EQ(again.Folder(), lib);
  GoInto(again, "..");
  ClickChoose(again);
  EXPECT_EQ(form.State().LastDir, scratchBytes_);
}

TEST_F(FolderChooserTest, CancelLeavesTheFolderAsItWas) {
  const QByteArray lib = QFile::encodeName(lib_);
  TForm1& form = Open();
  form.DirEdt->Choose(lib);
  FolderChooser& chooser = OpenChooser(form);
  GoInto(chooser, "..");
  chooser.Buttons->button(QDialogButtonBox::Cancel)->click();
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(form.State().LastDir, lib);
}

// Hidden folders come after the others; plain files are not listed; the root has no way up.
TEST_F(FolderChooserTest, ListsFoldersHiddenOnesLastAndNoWayUpFromTheRoot) {
  MakeFolder(".config");
  MakeFolder("Zeta");
  MakeFolder("alpha");
  std::ofstream(scratchBytes_.toStdString() + "/parts.scr") << "Edit 'A.pac';\n";
  TForm1& form = Open();
  FolderChooser& chooser = OpenChooser(form);
  ASSERT_TRUE(chooser.Enter(scratchBytes_));
  EXPECT_EQ(Items(chooser.FolderLst),
            QStringList({"..", "alpha", "home", "lib", "Zeta", ".config"}));
  GoInto(chooser, "..");
  EXPECT_EQ(chooser.Folder(), QFile::encodeName(QFileInfo(scratch_.path()).path()));
  ASSERT_TRUE(chooser.Enter("/"));
  EXPECT_FALSE(Items(chooser.FolderLst).contains(".."));
  EXPECT_TRUE(Items(chooser.FolderLst).contains("tmp"));
}

// A path typed or pasted is listed on Enter, a wrong one says why; Enter once more chooses it.
TEST_F(FolderChooserTest, APathTypedIsListedOnEnterAndChosenOnTheNext) {
  const QByteArray lib = QFile::encodeName(lib_);
  TForm1& form = Open();
  FolderChooser& chooser = OpenChooser(form);
  ASSERT_TRUE(chooser.Enter(scratchBytes_));
  EXPECT_EQ(chooser.PathEdt->text(), QString::fromLocal8Bit(scratchBytes_));

  chooser.PathEdt->setFocus();
  chooser.PathEdt->selectAll();
  QTest::keyClicks(chooser.PathEdt, lib_ + "/gone");
  QTest::keyClick(chooser.PathEdt, Qt::Key_Return);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(chooser.Folder(), scratchBytes_);
  EXPECT_TRUE(chooser.ErrorLbl->isVisibleTo(&chooser));
  EXPECT_TRUE(chooser.ErrorLbl->text().contains("No such file or directory"))
      << chooser.ErrorLbl->text().toStdString();

  chooser.PathEdt->selectAll();
  QTest::keyClicks(chooser.PathEdt, lib_ + "/");
  QTest::keyClick(chooser.PathEdt, Qt::Key_Return);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(chooser.Folder(), lib);
  EXPECT_FALSE(chooser.ErrorLbl->isVisibleTo(&chooser));
  EXPECT_EQ(form.State().LastDir, QFile::encodeName(QDir::homePath()));
  QTest::keyClick(chooser.PathEdt, Qt::Key_Return);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(form.State().LastDir, lib);

  // A path relative to the folder listed.
  FolderChooser& again = OpenChooser(form);
  again.PathEdt->selectAll();
  QTest::keyClicks(again.PathEdt, "..");
  QTest::keyClick(again.PathEdt, Qt::Key_Return);
  EXPECT_EQ(again.Folder(), scratchBytes_);
  again.reject();
}

// Once in a folder, with none of its folders selected, Enter in the list chooses it.
TEST_F(FolderChooserTest, EnterInTheListOfAFolderJustEnteredChoosesIt) {
  TForm1& form = Open();
  FolderChooser& chooser = OpenChooser(form);
  ASSERT_TRUE(chooser.Enter(scratchBytes_));
  GoInto(chooser, "lib");
  EXPECT_EQ(chooser.Folder(), QFile::encodeName(lib_));
  QTest::keyClick(chooser.FolderLst, Qt::Key_Return);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(form.State().LastDir, QFile::encodeName(lib_));
}

// A folder that cannot be read says why and leaves the listed one.
TEST_F(FolderChooserTest, AFolderThatCannotBeReadSaysWhyAndStays) {
  const QByteArray closed = MakeFolder("closed");
  ASSERT_EQ(chmod(closed.constData(), 0), 0);
  TForm1& form = Open();
  FolderChooser& chooser = OpenChooser(form);
  ASSERT_TRUE(chooser.Enter(scratchBytes_));
  if (geteuid() != 0) {
    GoInto(chooser, "closed");
    EXPECT_EQ(chooser.Folder(), scratchBytes_);
    EXPECT_TRUE(chooser.ErrorLbl->isVisibleTo(&chooser));
    EXPECT_TRUE(chooser.ErrorLbl->text().contains("Permission denied"));
  }
  EXPECT_FALSE(chooser.Enter(scratchBytes_ + "/gone"));
  EXPECT_EQ(chooser.Folder(), scratchBytes_);
  EXPECT_EQ(chooser.ErrorLbl->text(), "Cannot open the folder \"" +
                                          QString::fromLatin1(scratchBytes_) +
                                          "/gone\": No such file or directory");
  ASSERT_EQ(chmod(closed.constData(), 0755), 0);
}

}  // namespace
}  // namespace tarvik
