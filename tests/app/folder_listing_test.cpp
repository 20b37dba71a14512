/*
 * Checks ListScriptFiles, which is given a folder as local 8-bit bytes and returns either the
 * names found there or an error. The first test fixes which entries count as scripts and how they
 * are ordered, the second that names outside ASCII come back intact, and the third that a folder
 * it cannot read gives no names and an error quoting the folder and the system's reason.
 */
#include "app/folder_listing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app_test_support.h"

namespace tarvik {
namespace {

TEST(FolderListingTest, ListsScriptFilesOfAnyCaseSortedWithoutRegardToCase) {
  QTemporaryDir dir;
  // Only names ending in ".scr", in any case, are expected: "notes.txt", "c.scr.bak" and the bare
  // "scr" are left out.
  for (const char* name : {"b.SCR", "A.scr", "notes.txt", "a2.Scr", "c.scr.bak", "scr", "B.scr"}) {
    testing::WriteBytes(dir.filePath(name), "grid mm;\n");
  }
  // A folder with a script's name is not listed, nor is the link to nothing made below; the link
  // to A.scr is.
  ASSERT_TRUE(QDir().mkdir(dir.filePath("folder.scr")));
  ASSERT_TRUE(QFile::link(dir.filePath("A.scr"), dir.filePath("link.scr")));
  ASSERT_TRUE(QFile::link(dir.filePath("missing"), dir.filePath("dangling.scr")));

  const FolderListing listing = ListScriptFiles(QFile::encodeName(dir.path()));
  ASSERT_TRUE(listing.Ok()) << listing.Error.toStdString();
  // Sorted without regard to case, "A.scr" comes before "a2.Scr" because '.' sorts before '2';
  // "B.scr" and "b.SCR" differ only in case, and the capital comes first.
  EXPECT_EQ(listing.Names, QStringList({"A.scr", "a2.Scr", "B.scr", "b.SCR", "link.scr"}));
}

TEST(FolderListingTest, NonAsciiNamesAreListed) {
  QTemporaryDir dir;
  const QString name = QString::fromUtf8("r\xC3\xA9sistances.scr");
  testing::WriteBytes(dir.filePath(name), "");
  const FolderListing listing = ListScriptFiles(QFile::encodeName(dir.path()));
  EXPECT_EQ(listing.Names, QStringList({name}));
}

TEST(FolderListingTest, FolderThatCannotBeReadGivesItsNameAndTheReason) {
  QTemporaryDir dir;
  testing::WriteBytes(dir.filePath("plain-file"), "");
  struct Case {
    QString Folder;
    QString Reason;
  };
  for (const Case& c : {Case{dir.filePath("gone"), "No such file or directory"},
                        Case{dir.filePath("plain-file"), "Not a directory"},
                        Case{QString(), "No such file or directory"}}) {
    const FolderListing listing = ListScriptFiles(QFile::encodeName(c.Folder));
    EXPECT_FALSE(listing.Ok());
    EXPECT_TRUE(listing.Names.isEmpty());
    EXPECT_TRUE(listing.Error.contains("\"" + c.Folder + "\"")) << listing.Error.toStdString();
    EXPECT_TRUE(listing.Error.contains(c.Reason)) << listing.Error.toStdString();
  }
}

}  // namespace
}  // namespace tarvik
