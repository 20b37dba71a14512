// The window on hostile input, through the user's own path: a folder chosen, a file selected in
// the file list, sections clicked. Each load must end with the window usable, its state in step
// with what it shows, any failure told in a message box, and nothing written but the settings.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../support/hostile_inputs.h"
#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/preview_picture.h"
#include "app_test_support.h"
#include "core/script/file_bytes.h"
#include "core/script/pac_info.h"
#include "qt/display_text.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickRadio;

namespace fs = std::filesystem;
using testing::kHostileSizes;
using testing::ModalWatcher;
using testing::NewEntries;
using testing::TreeSnapshot;

QString LocalName(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// The scratch folder: lib/ holds the scripts, settings/ the settings file, which already names
// lib/ so that the window starts there.
class HostileWindowTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    root_ = LocalPath(scratch_.path());
    libDir_ = root_ / "lib";
    fs::create_directories(root_ / "settings");
    ASSERT_TRUE(testing::WriteFileBytes(libDir_ / "plain.scr", testing::kPlainScript));
    ASSERT_TRUE(testing::WriteFileBytes(root_ / "settings" / "config.ini", SettingsText()));
  }

  QString Lib() const { return LocalName(libDir_.string()); }
  QString SettingsPath() const override {
    return LocalName((root_ / "settings" / "config.ini").string());
  }
  std::string SettingsText() const { return "[General]\nLastDir=" + libDir_.string() + "\n"; }

  // Opens the window, which lists lib/; the scratch tree is taken as it stands now.
  TForm1& Open() {
    before_ = TreeSnapshot(root_);
    TForm1& form = WindowTest::Open();
    EXPECT_EQ(form.State().LastDir, Lib());
    return form;
  }

  // Clicks the file in the file list; false when it is not listed.
  bool SelectFile(const QString& name) {
    const auto found = form_->FileLst->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    testing::ClickItem(form_->FileLst, form_->FileLst->row(found.first()));
    return true;
  }

  // The window still answers the user: a plain script selected after whatever came before is
  // loaded, listed, shown and drawn.
  void ExpectStillUsable() {
    TForm1& form = *form_;
    ClickRadio(form.TypeObjet_Packages);
    ASSERT_TRUE(SelectFile("plain.scr"));
    ASSERT_EQ(form.LST->Count(), 1);
    EXPECT_EQ(form.LST->ItemText(0), "'PLAIN.pac'");
    EXPECT_EQ(form.State().CurFileName, "plain.scr");
    EXPECT_EQ(form.State().CurPac.Name, "'PLAIN.pac'");
    EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit 'PLAIN.pac';\nLayer 21;"));
    EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 / plain.scr / 'PLAIN.pac'");
  }

  // Closes the window as the user does. Only the settings folder may have changed: the settings
  // file, naming lib/ as the last folder, and whatever the window keeps beside it named after it.
  void CloseAndExpectOnlySettingsWritten() {
    ASSERT_TRUE(form_->close());
    const std::vector<std::string> added = NewEntries(before_, TreeSnapshot(root_));
    for (const std::string& entry : added) {
      EXPECT_TRUE(entry.starts_with("settings/config.")) << "written: " << entry;
    }
    const std::string settings = testing::ReadBytes(SettingsPath()).toStdString();
    EXPECT_NE(settings.find("\nLastDir=" + libDir_.string() + "\n"), std::string::npos) << settings;
  }

  // The selected section's record lies within the loaded lines.
  void ExpectCurrentSectionInRange() const {
    const ViewerState& state = form_->State();
    EXPECT_GE(state.CurPac.LineStart, 0);
    EXPECT_LE(state.CurPac.LineStart, state.CurPac.LineEnd);
    EXPECT_LT(state.CurPac.LineEnd, state.FileLines->LineCount());
  }

  fs::path root_;
  fs::path libDir_;
  std::vector<std::string> before_;
};

class HostileScriptWindow : public HostileWindowTest,
                            public ::testing::WithParamInterface<testing::HostileScript> {};

TEST_P(HostileScriptWindow, LoadsListsAndShowsTheFirstAndLastSections) {
  const testing::HostileScript& script = GetParam();
  ASSERT_TRUE(testing::WriteFileBytes(libDir_ / script.FileName, script.Make()));
  TForm1& form = Open();
  if (script.Kind == kSymbols) ClickRadio(form.TypeObjet_Symbols);
  const std::size_t recordsBefore = form.State().PacRecords.size();

  ASSERT_TRUE(SelectFile(script.FileName));
  EXPECT_EQ(ErrorTexts(), QStringList());
  EXPECT_EQ(form.State().CurFileName, script.FileName);
  ASSERT_EQ(static_cast<std::size_t>(form.LST->Count()), script.Sections);
  EXPECT_EQ(form.State().PacRecords.size() - recordsBefore, script.Sections);
  if (script.Sections > 0) {
    EXPECT_EQ(form.LST->CurrentRow(), 0);
    EXPECT_TRUE(form.LST->ItemText(0) == DisplayText(script.FirstName));
    EXPECT_TRUE(form.State().CurPac.Name == script.FirstName);
    EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit "));
    EXPECT_EQ(form.I->Shown().size(), QSize(500, 500));
    ExpectCurrentSectionInRange();

    testing::ClickItem(form.LST, form.LST->Count() - 1);
    EXPECT_TRUE(form.State().CurPac.Name == script.LastName);
    EXPECT_TRUE(form.windowTitle().endsWith(" / " + ShownName(DisplayText(script.LastName))));
    EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit "));
    ExpectCurrentSectionInRange();
  }
  EXPECT_EQ(ErrorTexts(), QStringList());
  ExpectStillUsable();
  CloseAndExpectOnlySettingsWritten();
}

INSTANTIATE_TEST_SUITE_P(Scripts, HostileScriptWindow,
                         ::testing::ValuesIn(testing::HostileScripts()),
                         [](const ::testing::TestParamInfo<testing::HostileScript>& info) {
                           return std::string(info.param.Id);
                         });

// The big generated library, 100 MB in a build without the sanitizers: its packages listed, the
// last one drawn, then its symbols.
TEST_F(HostileWindowTest, BigScriptListsItsPackagesAndSymbols) {
  const int sections = testing::WriteBigScript(libDir_ / "big.scr", kHostileSizes.BigScriptBytes);
  ASSERT_GT(sections, 1);
  ASSERT_GE(fs::file_size(libDir_ / "big.scr"), kHostileSizes.BigScriptBytes);
  const int packages = (sections + 1) / 2;
  TForm1& form = Open();
  ASSERT_TRUE(SelectFile("big.scr"));
  ASSERT_EQ(form.LST->Count(), packages);
  testing::ClickItem(form.LST, packages - 1);
  EXPECT_EQ(form.State().CurPac.Name, testing::BigScriptSectionName(2 * (packages - 1)));
  ExpectCurrentSectionInRange();

  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_EQ(form.LST->Count(), sections - packages);
  EXPECT_EQ(form.State().CurPac.Name, testing::BigScriptSectionName(1));
  // The symbols' records took the place of the packages'.
  EXPECT_EQ(form.State().PacRecords.size(), static_cast<std::size_t>(sections - packages));
  EXPECT_EQ(ErrorTexts(), QStringList());
  ExpectStillUsable();
  CloseAndExpectOnlySettingsWritten();
}

// A part named by more bytes than the window system takes in one request (16 MiB on X11): the
// title and the list show it shortened, the window lives on, and everything kept of it is whole.
TEST_F(HostileWindowTest, PartNameLargerThanTheWindowSystemTakesIsShownShortened) {
  const std::string name = "'" + std::string(17 * testing::kMiB, 'N') + ".pac'";
  ASSERT_TRUE(testing::WriteFileBytes(
      libDir_ / "huge_name.scr", "Edit " + name + ";\nWire 1 (0 0) (1 1);\nEdit 'SMALL.pac';\n"));
  TForm1& form = Open();
  ASSERT_TRUE(SelectFile("huge_name.scr"));
  // A title the display refused ends the process once the display has been asked for it; a
  // round trip to the display asks for everything sent before.
  QGuiApplication::sync();
  QApplication::processEvents();
  ASSERT_EQ(form.LST->Count(), 2);
  EXPECT_TRUE(form.State().CurPac.Name == name);
  EXPECT_EQ(form.State().CurItemName.size(), static_cast<qsizetype>(name.size()));
  EXPECT_EQ(form.LST->ItemText(0).size(), static_cast<qsizetype>(name.size()));
  // The row is laid out for the name as shown, not for megabytes of it.
  EXPECT_LT(form.LST->sizeHintForColumn(0),
            form.LST->fontMetrics().horizontalAdvance(ShownName(form.LST->ItemText(0))) + 100);
  const QString title = form.windowTitle();
  EXPECT_LT(title.size(), 2 * kShownNameMax);
  EXPECT_TRUE(title.startsWith("Tarvik - V1.0 / huge_name.scr / 'NNNN"))
      << title.left(60).toStdString();
  EXPECT_TRUE(title.contains(QStringLiteral("N\u2026N")));
  EXPECT_TRUE(title.endsWith("NNNN.pac'")) << title.right(60).toStdString();
  // Whatever lays the name out is given it cut short: the list's rows, the script's text, the
  // tooltips of the row and of the picture.
  const auto* rows = qobject_cast<const QStyledItemDelegate*>(form.LST->itemDelegate());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->displayText(form.LST->ItemText(0), QLocale()), ShownName(form.LST->ItemText(0)));
  EXPECT_LT(form.PacMemo->toPlainText().size(), qsizetype{100'000});
  EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit 'NNNN"));
  EXPECT_LT(form.LST->ItemData(0, Qt::ToolTipRole).toString().size(), 2 * kShownNameMax);
  EXPECT_LT(form.I->toolTip().size(), 2 * kShownNameMax);
  EXPECT_EQ(ErrorTexts(), QStringList());
  ExpectStillUsable();
  CloseAndExpectOnlySettingsWritten();
}

// What becomes of a listed file before the user selects it.
enum class Vanishing { kRemoved, kReplacedByAFolder, kLinkToNothing, kNoReadPermission };

struct VanishingCase {
  const char* Id;
  Vanishing How;
  const char* Reason;  // part of the message shown
};

void PrintTo(const VanishingCase& c, std::ostream* out) {
  *out << c.Id;
}

class VanishingFileWindow : public HostileWindowTest,
                            public ::testing::WithParamInterface<VanishingCase> {};

TEST_P(VanishingFileWindow, SelectingItShowsWhyAndKeepsTheLoadedScript) {
  const VanishingCase& c = GetParam();
  if (c.How == Vanishing::kNoReadPermission && geteuid() == 0) {
    GTEST_SKIP() << "permissions do not stop the superuser from reading";
  }
  const fs::path doomed = libDir_ / "doomed.scr";
  ASSERT_TRUE(testing::WriteFileBytes(doomed, testing::kPlainScript));
  TForm1& form = Open();
  ASSERT_TRUE(SelectFile("plain.scr"));
  const auto script = form.State().FileLines;
  const std::size_t records = form.State().PacRecords.size();
  const QString memo = form.PacMemo->toPlainText();
  const QString title = form.windowTitle();

  switch (c.How) {
    case Vanishing::kRemoved:
      fs::remove(doomed);
      break;
    case Vanishing::kReplacedByAFolder:
      fs::remove(doomed);
      fs::create_directory(doomed);
      break;
    case Vanishing::kLinkToNothing:
      fs::remove(doomed);
      fs::create_symlink(libDir_ / "nothing-here", doomed);
      break;
    case Vanishing::kNoReadPermission:
      fs::permissions(doomed, fs::perms::none);
      break;
  }
  // The change is made behind the window's back, after the snapshot.
  before_ = TreeSnapshot(root_);
  ASSERT_TRUE(SelectFile("doomed.scr"));

  const QStringList errors = ErrorTexts();
  ASSERT_EQ(errors.size(), 1) << errors.join(" | ").toStdString();
  EXPECT_TRUE(errors[0].contains("doomed.scr")) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(c.Reason)) << errors[0].toStdString();
  EXPECT_EQ(form.State().FileLines, script);
  EXPECT_EQ(form.State().PacRecords.size(), records);
  EXPECT_EQ(form.State().CurFileName, "plain.scr");
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.windowTitle(), title);
  EXPECT_EQ(form.LST->Count(), 1);
  ExpectStillUsable();
  CloseAndExpectOnlySettingsWritten();
}

INSTANTIATE_TEST_SUITE_P(
    Files, VanishingFileWindow,
    ::testing::Values(
        VanishingCase{"Removed", Vanishing::kRemoved, "No such file"},
        VanishingCase{"ReplacedByAFolder", Vanishing::kReplacedByAFolder, "Is a directory"},
        VanishingCase{"LinkToNothing", Vanishing::kLinkToNothing, "No such file"},
        VanishingCase{"NoReadPermission", Vanishing::kNoReadPermission, "Permission denied"}),
    [](const ::testing::TestParamInfo<VanishingCase>& info) { return std::string(info.param.Id); });

TEST_F(HostileWindowTest, FolderOfTenThousandScriptsIsListedInOrderAndTheLastOneLoads) {
  const int count = kHostileSizes.FilesInOneFolder;
  for (int i = 0; i < count; ++i) {
    const std::string name = "part" + std::to_string(100000 + i) + ".scr";
    ASSERT_TRUE(testing::WriteFileBytes(libDir_ / name, testing::kPlainScript));
  }
  TForm1& form = Open();
  ASSERT_EQ(form.FileLst->count(), count + 1);
  EXPECT_EQ(form.FileLst->item(0)->text(), "part100000.scr");
  const QString last = "part" + QString::number(100000 + count - 1) + ".scr";
  EXPECT_EQ(form.FileLst->item(count - 1)->text(), last);
  EXPECT_EQ(form.FileLst->item(count)->text(), "plain.scr");

  testing::ClickItem(form.FileLst, count - 1);
  EXPECT_EQ(form.State().CurFileName, last);
  EXPECT_EQ(form.LST->Count(), 1);
  EXPECT_EQ(ErrorTexts(), QStringList());
  ExpectStillUsable();
  CloseAndExpectOnlySettingsWritten();
}

// File names with blanks, quotes, control bytes and leading dashes are listed and load; a name
// that is not UTF-8 is shown as Latin-1 and opened by its own bytes.
class HostileFileNameWindow : public HostileWindowTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(HostileFileNameWindow, ListedNameLoads) {
  const std::string& name = GetParam();
  ASSERT_TRUE(testing::WriteFileBytes(libDir_ / name, testing::kPlainScript));
  TForm1& form = Open();
  const QString shown = DisplayText(name);
  ASSERT_EQ(form.FileLst->count(), 2);
  ASSERT_TRUE(SelectFile(shown)) << "not listed as " << shown.toStdString();

  EXPECT_EQ(ErrorTexts(), QStringList());
  EXPECT_EQ(form.State().CurFileName, shown);
  EXPECT_EQ(form.LST->Count(), 1);
  EXPECT_EQ(form.State().CurPac.Name, "'PLAIN.pac'");
  EXPECT_TRUE(form.windowTitle().contains(shown));
  ExpectStillUsable();
  CloseAndExpectOnlySettingsWritten();
}

TEST_F(HostileWindowTest, NamedPipeInPlaceOfAScriptIsRefusedWithoutWaiting) {
  ASSERT_TRUE(testing::WriteFileBytes(libDir_ / "pipe.scr", testing::kPlainScript));
  TForm1& form = Open();
  ASSERT_TRUE(SelectFile("plain.scr"));
  // Between listing and selection the file becomes a pipe that nobody writes to.
  const std::filesystem::path pipe = libDir_ / "pipe.scr";
  std::filesystem::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(SelectFile("pipe.scr"));
  const QStringList errors = ErrorTexts();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("pipe.scr")) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains("not a regular file")) << errors[0].toStdString();
  EXPECT_EQ(form.State().CurFileName, "plain.scr");
  std::filesystem::remove(pipe);
  ExpectStillUsable();
}

INSTANTIATE_TEST_SUITE_P(Names, HostileFileNameWindow,
                         ::testing::ValuesIn(testing::HostileFileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "Name" + std::to_string(info.index);
                         });

// A reload replaces the records of the script it replaces: however often the file is loaded
// again, the window holds one file's worth of records, and the sections listed still show.
TEST_F(HostileWindowTest, EachReloadReplacesTheRecordsOfTheScriptBefore) {
  constexpr int kSections = 40;
  constexpr int kReloads = 12;
  ASSERT_TRUE(
      testing::WriteFileBytes(libDir_ / "lib.scr", testing::GenerateLibrary(kSections, 30)));
  TForm1& form = Open();
  ASSERT_TRUE(SelectFile("lib.scr"));
  const std::size_t perLoad = form.State().PacRecords.size();
  ASSERT_EQ(perLoad, static_cast<std::size_t>(kSections / 2));
  const std::int32_t lines = form.State().FileLines->LineCount();

  const QRect rect = form.FileLst->visualItemRect(form.FileLst->currentItem());
  for (int reload = 1; reload <= kReloads; ++reload) {
    const std::weak_ptr<const ScriptIndex> replaced = form.State().FileLines;
    QTest::mouseDClick(form.FileLst->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(replaced.expired()) << "the script replaced by reload " << reload << " is kept";
    EXPECT_EQ(form.State().PacRecords.size(), perLoad) << "after reload " << reload;
    EXPECT_EQ(form.State().FileLines->LineCount(), lines);
    EXPECT_EQ(form.LST->Count(), kSections / 2);
  }
  testing::ClickItem(form.LST, kSections / 2 - 1);
  EXPECT_EQ(form.State().CurPac.Name, "'PAC000038.pac'");
  EXPECT_TRUE(form.PacMemo->toPlainText().startsWith("Edit 'PAC000038.pac'"));
  EXPECT_EQ(ErrorTexts(), QStringList());
  CloseAndExpectOnlySettingsWritten();
}

// Set by the signal that tells the holder of a file's lease that a reader waits for it.
volatile std::sig_atomic_t readerWaits = 0;

// A regular file whose opening waits on another program, here for the lease it holds on the file
// to be given up, as a hung mount or a log that never ends would keep a read waiting: the window
// goes on handling events meanwhile, and a close ends the wait at once.
TEST_F(HostileWindowTest, AFileThatKeepsItsReaderWaitingLeavesTheWindowAnsweringAndClosable) {
  const fs::path held = libDir_ / "held.scr";
  ASSERT_TRUE(testing::WriteFileBytes(held, testing::kPlainScript));
  TForm1& form = Open();
  // The lease's holder is told by SIGIO that a reader waits; left to its default, it would end
  // the test.
  readerWaits = 0;
  const auto previousHandler = std::signal(SIGIO, [](int) { readerWaits = 1; });
  const FileDescriptor lease(::open(held.c_str(), O_RDONLY | O_CLOEXEC));
  if (lease.Get() < 0 || ::fcntl(lease.Get(), F_SETLEASE, F_WRLCK) != 0) {
    std::signal(SIGIO, previousHandler);
    GTEST_SKIP() << "no file leases here";
  }

  // The user closes the window once the read is held at the lease.
  bool closedWhileWaiting = false;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, &form, [&] {
    if (readerWaits == 0 || !form.isVisible()) return;
    closedWhileWaiting = form.State().CurFileName.isEmpty();
    form.close();
  });
  closer.start();
  ASSERT_TRUE(SelectFile("held.scr"));
  closer.stop();
  EXPECT_TRUE(closedWhileWaiting) << "the window took no event until the file was read";
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.State().CurFileName.isEmpty()) << "the file was read while the lease was held";
  EXPECT_EQ(ErrorTexts(), QStringList());
  const std::string settings = testing::ReadBytes(SettingsPath()).toStdString();
  EXPECT_NE(settings.find("LastDir=" + libDir_.string()), std::string::npos) << settings;

  // The read left behind ends on its own once the lease is given up.
  ::fcntl(lease.Get(), F_SETLEASE, F_UNLCK);
  std::signal(SIGIO, previousHandler);
}

}  // namespace
}  // namespace tarvik
