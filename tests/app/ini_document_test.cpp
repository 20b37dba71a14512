#include "app/ini_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app_test_support.h"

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
  EXPECT_EQ(doc.ToBytes(), before);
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

}  // namespace
}  // namespace tarvik
