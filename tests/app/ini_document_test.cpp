#include "app/ini_document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/dir_edit.h"
#include "app_test_support.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

struct ValueCase {
  const char* Name;
  const char* Text;
  const char* Expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.Name;
}

class IniValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(IniValueTest, FindsLastDirOfGeneral) {
  const IniDocument doc = IniDocument::Parse(QByteArray(GetParam().Text));
  EXPECT_EQ(doc.Value("General", "LastDir", "fallback"), QString::fromUtf8(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, IniValueTest,
    ::testing::Values(
        ValueCase{"Plain", "[General]\nLastDir=/data/lib\n", "/data/lib"},
        ValueCase{"CaseOfNamesIgnored", "[GENERAL]\nlastdir=/data/lib\n", "/data/lib"},
        ValueCase{"BlanksTrimmed", "  [General]  \n  LastDir =  /data/my lib  \n", "/data/my lib"},
        ValueCase{"QuotesDropped", "[General]\nLastDir=\"/data/my lib\"\n", "/data/my lib"},
        ValueCase{"CrLfBreaks", "[General]\r\nLastDir=/data/lib\r\n", "/data/lib"},
        ValueCase{"LoneCrBreaks", "[General]\rLastDir=/data/lib\r", "/data/lib"},
        ValueCase{"Utf8BomSkipped", "\xEF\xBB\xBF[General]\nLastDir=/d\xC3\xA9j\xC3\xA0\n",
                  "/d\xC3\xA9j\xC3\xA0"},
        ValueCase{"EmptyValueIsAValue", "[General]\nLastDir=\n", ""},
        ValueCase{"FirstOfTwoWins", "[General]\nLastDir=/one\nLastDir=/two\n", "/one"},
        ValueCase{"OtherSectionIgnored", "[Other]\nLastDir=/other\n", "fallback"},
        ValueCase{"CommentIgnored", "[General]\n;LastDir=/commented\n#LastDir=/too\n", "fallback"},
        ValueCase{"EqualsInValueKept", "[General]\nLastDir=/a=b\n", "/a=b"},
        ValueCase{"SecondSectionOfSameName", "[General]\nX=1\n[Other]\n[General]\nLastDir=/b\n",
                  "/b"},
        ValueCase{"EmptyText", "", "fallback"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct SetCase {
  const char* Name;
  const char* Before;
  const char* After;
};

void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.Name;
}

class IniSetValueTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(IniSetValueTest, ChangesOnlyLastDir) {
  IniDocument doc = IniDocument::Parse(QByteArray(GetParam().Before));
  ASSERT_TRUE(doc.SetValue("General", "LastDir", "/x"));
  EXPECT_EQ(doc.ToBytes(), QByteArray(GetParam().After));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, IniSetValueTest,
    ::testing::Values(
        SetCase{"NewFile", "", "[General]\nLastDir=/x\n"},
        SetCase{"ReplacesValue", "[General]\nLastDir=/old\nKeep=1\n",
                "[General]\nLastDir=/x\nKeep=1\n"},
        SetCase{"KeepsSpellingOfKey", "; note\n[general]\n lastdir = /old \n",
                "; note\n[general]\nlastdir=/x\n"},
        SetCase{"AddsKeyInsideSection", "[General]\nKeep=1\n\n[Other]\nb=2\n",
                "[General]\nKeep=1\nLastDir=/x\n\n[Other]\nb=2\n"},
        SetCase{"AddsSectionAtEnd", "[Other]\na=1\n", "[Other]\na=1\n\n[General]\nLastDir=/x\n"},
        SetCase{"NoBreakAtEnd", "[Other]\na=1", "[Other]\na=1\n\n[General]\nLastDir=/x\n"},
        SetCase{"KeepsCrLf", "[General]\r\nLastDir=/old\r\n; c\r\n",
                "[General]\r\nLastDir=/x\r\n; c\r\n"},
        SetCase{"KeepsBom", "\xEF\xBB\xBF[General]\nLastDir=/old\n",
                "\xEF\xBB\xBF[General]\nLastDir=/x\n"},
        SetCase{"LeavesCommentedKey", "[General]\n;LastDir=/c\n",
                "[General]\n;LastDir=/c\nLastDir=/x\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IniDocumentTest, ValueWithLineBreakIsRefusedAndChangesNothing) {
  const QByteArray before("[General]\nLastDir=/old\n");
  IniDocument doc = IniDocument::Parse(before);
  EXPECT_FALSE(doc.SetValue("General", "LastDir", "/a\n[Evil]\nk=v"));
  EXPECT_FALSE(doc.SetValue("General", "LastDir", "/a\rb"));
  EXPECT_FALSE(doc.SetValue("General", "LastDir", QString::fromUtf8("/a\0b", 4)));
  EXPECT_EQ(doc.ToBytes(), before);
}

TEST(IniDocumentTest, ValuesQuotedWhereNeededComeBackWhole) {
  const struct {
    const char* Value;
    const char* Stored;
  } cases[] = {
      {"/data/lib", "/data/lib"},         {"/data/my lib", "/data/my lib"},
      {"/data/lib ", "\"/data/lib \""},   {" /data/lib", "\" /data/lib\""},
      {"/data/lib\t", "\"/data/lib\t\""}, {"\"/data/lib\"", "\"\"/data/lib\"\""},
      {"\"/data/lib", "\"/data/lib"},     {"", ""},
  };
  for (const auto& c : cases) {
    IniDocument doc;
    ASSERT_TRUE(doc.SetValueBytes("General", "LastDir", QuotedWhereNeeded(QByteArray(c.Value))));
    EXPECT_EQ(doc.ToBytes(), QByteArray("[General]\nLastDir=") + c.Stored + "\n") << c.Value;
    EXPECT_EQ(IniDocument::Parse(doc.ToBytes()).ValueBytes("General", "LastDir", {}), c.Value);
  }
}

TEST(IniDocumentTest, NonAsciiValueRoundTripsThroughAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("config.ini");
  IniDocument doc;
  ASSERT_TRUE(
      doc.SetValue("General", "LastDir", QString::fromUtf8("/bibl\xC3\xADoteca/\xE6\x97\xA5")));
  ASSERT_EQ(WriteIniFile(doc, path), QString());
  const IniReadResult read = ReadIniFile(path);
  ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
  EXPECT_EQ(read.Document.Value("General", "LastDir", {}),
            QString::fromUtf8("/bibl\xC3\xADoteca/\xE6\x97\xA5"));
}

TEST(IniFileTest, MissingFileReadsAsEmptyWithoutError) {
  QTemporaryDir dir;
  const IniReadResult read = ReadIniFile(dir.filePath("config.ini"));
  EXPECT_TRUE(read.Ok());
  EXPECT_TRUE(read.Document.ToBytes().isEmpty());
}

TEST(IniFileTest, FolderInPlaceOfTheFileIsAReadErrorNamingIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("config.ini");
  ASSERT_TRUE(QDir().mkdir(path));
  const IniReadResult read = ReadIniFile(path);
  EXPECT_FALSE(read.Ok());
  EXPECT_TRUE(read.Error.contains(path)) << read.Error.toStdString();
}

TEST(IniFileTest, WriteIntoMissingFolderFailsNamingFileAndReason) {
  QTemporaryDir dir;
  const QString path = dir.filePath("gone/config.ini");
  const QString error = WriteIniFile(IniDocument::Parse("[General]\nLastDir=/x\n"), path);
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  EXPECT_GT(error.size(), path.size() + 30) << "no reason given: " << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(IniFileTest, FailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("config.ini");
  ASSERT_TRUE(QDir().mkdir(path));
  testing::WriteBytes(dir.filePath("config.ini/inside"), "kept");
  const QString error = WriteIniFile(IniDocument::Parse("[General]\nLastDir=/x\n"), path);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_EQ(ReadBytes(dir.filePath("config.ini/inside")), QByteArray("kept"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(IniFileTest, WriteLeavesWhatIsNoRegularFileAlone) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString path = dir.filePath("config.ini");
  ASSERT_TRUE(QFile::link(pipe, path));
  const QString error = WriteIniFile(IniDocument::Parse("[General]\nLastDir=/x\n"), path);
  EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST(IniFileTest, WriteReplacesTheWholeFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("config.ini");
  WriteBytes(path, "[General]\nLastDir=/a/very/long/old/folder/name/that/is/longer\nK=1\n");
  IniReadResult read = ReadIniFile(path);
  ASSERT_TRUE(read.Ok());
  ASSERT_TRUE(read.Document.SetValue("General", "LastDir", "/b"));
  ASSERT_EQ(WriteIniFile(read.Document, path), QString());
  EXPECT_EQ(ReadBytes(path), QByteArray("[General]\nLastDir=/b\nK=1\n"));
}

// The settings file as the window reads it at start and writes it at close.

// Makes writing a file fail past a few bytes, as a full disk does: the write that crosses the
// limit stops short, the next one fails (File too large) instead of ending the process.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldAction_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldAction_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldAction_;
};

// Sets free whoever opens a named pipe to read it, by opening its writing end and closing it
// again, so that a test of a reader that should never wait fails rather than hangs.
class PipeReleaser {
 public:
  explicit PipeReleaser(QByteArray path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~PipeReleaser() {
    stop_ = true;
    thread_.join();
  }
  PipeReleaser(const PipeReleaser&) = delete;
  PipeReleaser& operator=(const PipeReleaser&) = delete;

  // True once somebody had opened the pipe for reading.
  bool Released() const { return released_; }

 private:
  void Run() {
    while (!stop_) {
      struct stat info {};
      if (lstat(path_.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) return;
      // Without a reader this fails at once rather than waiting for one.
      const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        close(fd);
        released_ = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  QByteArray path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> released_{false};
  std::thread thread_;
};

class SettingsFileWindowTest : public testing::WindowTest {
 protected:
  QString Home() const { return scratch_.filePath("home"); }

  std::vector<testing::SeenBox> BoxesOf(QMessageBox::Icon icon) const {
    std::vector<testing::SeenBox> found;
    for (const testing::SeenBox& box : boxes_.Seen()) {
      if (box.Icon == icon) found.push_back(box);
    }
    return found;
  }

  // What the scratch folder holds, hidden entries too: no temporary file may be left there.
  QStringList ScratchEntries() const {
    return QDir(scratch_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }
};

TEST_F(SettingsFileWindowTest, WriteThatFailsAtCloseKeepsTheOldFileAndAsks) {
  const QByteArray old =
      ("; kept by hand\n[General]\nLastDir=" + lib_ + "\nKeep=1\n\n[Other]\nkey=value\n").toUtf8();
  WriteBytes(SettingsPath(), old);
  TForm1& form = Open();
  ASSERT_TRUE(boxes_.Seen().empty());
  {
    const ScopedFileSizeLimit fullDisk(8);
    EXPECT_FALSE(form.close());  // "Close anyway?" answered No
  }
  EXPECT_EQ(ReadBytes(SettingsPath()), old);
  ASSERT_EQ(boxes_.Seen().size(), 2u);
  EXPECT_EQ(boxes_.Seen()[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_.Seen()[0].Text.contains(SettingsPath()))
      << boxes_.Seen()[0].Text.toStdString();
  EXPECT_TRUE(boxes_.Seen()[0].Text.contains("File too large"))
      << boxes_.Seen()[0].Text.toStdString();
  EXPECT_EQ(boxes_.Seen()[1].Icon, QMessageBox::Question);
  EXPECT_TRUE(boxes_.Seen()[1].Text.contains("Close anyway?"));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(ScratchEntries(), QStringList({"config.ini", "home", "lib"}));

  // With room again the close goes through, keeping all that was there.
  boxes_.Forget();
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(ReadBytes(SettingsPath()), old);
}

struct UnreadableSettings {
  const char* Name;
  // Puts in place of the settings file something the start cannot read; false when this run
  // cannot make it so.
  bool (*Make)(const QString& path);
};

void PrintTo(const UnreadableSettings& c, std::ostream* os) {
  *os << c.Name;
}

bool MakeNamedPipe(const QString& path) {
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A link to a node like /dev/zero made in the library folder where this run may make one (as
// the superuser), else to /dev/zero itself: a close gone wrong writes through the link, and only
// a run without rights cannot replace /dev/zero then.
bool MakeLinkToEndlessDevice(const QString& path) {
  const QString node = QFileInfo(path).dir().filePath(QStringLiteral("lib/zero"));
  if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0) {
    return QFile::link(node, path);
  }
  return geteuid() != 0 && QFile::link(QStringLiteral("/dev/zero"), path);
}

// Mostly holes, so it costs no disk.
bool MakeTooLargeFile(const QString& path) {
  WriteBytes(path, "[General]\nLastDir=/somewhere\n");
  QFile file(path);
  return file.resize(kMaxSettingsFileBytes + 1);
}

bool MakeFileWithoutReadPermission(const QString& path) {
  WriteBytes(path, "[General]\nLastDir=/somewhere\nKeep=1\n");
  // Permissions do not stop the superuser from reading.
  return geteuid() != 0 && chmod(QFile::encodeName(path).constData(), 0200) == 0;
}

// The type, size and bytes of what stands at path, the bytes read with read permission lent
// for the while.
QString Describe(const QString& path) {
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("missing");
  QString text = QStringLiteral("mode %1 size %2").arg(info.st_mode, 0, 8).arg(info.st_size);
  if (S_ISREG(info.st_mode) && info.st_size < 4096) {
    chmod(QFile::encodeName(path).constData(), info.st_mode | S_IRUSR);
    text += QStringLiteral(" bytes ") + QString::fromUtf8(ReadBytes(path));
    chmod(QFile::encodeName(path).constData(), info.st_mode);
  }
  return text;
}

class UnreadableSettingsWindowTest : public SettingsFileWindowTest,
                                     public ::testing::WithParamInterface<UnreadableSettings> {};

// The start tells why it cannot use the file and carries on with the defaults; the close then
// leaves the file exactly as it was, without a word, since the start has said so.
TEST_P(UnreadableSettingsWindowTest, StartsOnDefaultsAndLeavesTheFileAsItIs) {
  if (!GetParam().Make(SettingsPath())) GTEST_SKIP() << "cannot be made in this run";
  const QString before = Describe(SettingsPath());
  const PipeReleaser releaser(QFile::encodeName(SettingsPath()));

  TForm1& form = Open();
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  EXPECT_EQ(boxes_.Seen()[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_.Seen()[0].Text.contains(SettingsPath()))
      << boxes_.Seen()[0].Text.toStdString();
  EXPECT_TRUE(boxes_.Seen()[0].Text.contains("leaves the file as it is"))
      << boxes_.Seen()[0].Text.toStdString();
  EXPECT_EQ(form.State().LastDir, Home());

  form.DirEdt->Choose(lib_);
  boxes_.Forget();
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(Describe(SettingsPath()), before);
  EXPECT_FALSE(releaser.Released()) << "the settings file was opened as a pipe";
  EXPECT_EQ(ScratchEntries(), QStringList({"config.ini", "home", "lib"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnreadableSettingsWindowTest,
    ::testing::Values(UnreadableSettings{"NamedPipe", MakeNamedPipe},
                      UnreadableSettings{"LinkToDevZero", MakeLinkToEndlessDevice},
                      UnreadableSettings{"LargerThanAnySettings", MakeTooLargeFile},
                      UnreadableSettings{"WithoutReadPermission", MakeFileWithoutReadPermission}),
    [](const auto& info) { return std::string(info.param.Name); });

struct FolderNameCase {
  const char* Name;  // of a folder beside the library folder "lib"
  bool Quoted;       // in the settings file
};

void PrintTo(const FolderNameCase& c, std::ostream* os) {
  *os << '"' << c.Name << '"';
}

class FolderNameSettingsTest : public SettingsFileWindowTest,
                               public ::testing::WithParamInterface<FolderNameCase> {};

// Blanks at the end of a folder's name are kept: the next start shows that folder, not "lib"
// beside it. Names that need no quotes keep the plain form.
TEST_P(FolderNameSettingsTest, TheFolderComesBackAsItIs) {
  const QString odd = scratch_.filePath(QString::fromUtf8(GetParam().Name));
  ASSERT_TRUE(QDir().mkpath(odd));
  WriteBytes(odd + "/odd.scr", "Edit 'A.pac';\n");
  AddScript("plain.scr", "Edit 'B.pac';\n");
  TForm1& form = Open();
  form.DirEdt->Choose(odd);
  ASSERT_EQ(form.State().LastDir, odd);
  EXPECT_TRUE(form.close());
  form_.reset();
  const QString stored = GetParam().Quoted ? '"' + odd + '"' : odd;
  EXPECT_EQ(ReadBytes(SettingsPath()), ("[General]\nLastDir=" + stored + "\n").toUtf8());

  const TForm1& next = Open();
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(next.State().LastDir, odd);
  EXPECT_EQ(testing::Items(next.FileLst), QStringList({"odd.scr"}));
}

INSTANTIATE_TEST_SUITE_P(Names, FolderNameSettingsTest,
                         ::testing::Values(FolderNameCase{"lib ", true},
                                           FolderNameCase{"lib \t ", true},
                                           FolderNameCase{" lib", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A folder name cut at a NUL byte would be another folder: it is refused, and the file gets a
// folder the file system can name.
TEST_F(SettingsFileWindowTest, RememberedFolderHoldingANulIsRefused) {
  AddScript("lib.scr", "Edit 'A.pac';\n");
  WriteBytes(SettingsPath(),
             "[General]\nLastDir=" + lib_.toUtf8() + QByteArray("\0/elsewhere\n", 12));
  const TForm1& form = Open();
  const auto errors = BoxesOf(QMessageBox::Critical);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].Text.contains(lib_ + "\\0/elsewhere")) << errors[0].Text.toStdString();
  EXPECT_EQ(form.State().LastDir, Home());
  EXPECT_EQ(testing::Items(form.FileLst), QStringList());

  EXPECT_TRUE(form_->close());
  EXPECT_EQ(ReadBytes(SettingsPath()), ("[General]\nLastDir=" + Home() + "\n").toUtf8());
}

}  // namespace
}  // namespace tarvik
