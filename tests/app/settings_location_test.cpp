/*
 * Checks where ConfigFilePath puts config.ini: beside the program when the program's folder exists
 * as a folder, and otherwise in the user's folder, which it then creates. The first test also
 * checks that the user's folder is not created when it is not used.
 */
#include "app/settings_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app_test_support.h"

namespace tarvik {
namespace {

TEST(SettingsLocationTest, BesideTheProgramWhenItsFolderIsWritable) {
  QTemporaryDir dir;
  const QString programDir = dir.filePath("bin");
  const QString userDir = dir.filePath("user");
  ASSERT_TRUE(QDir().mkpath(programDir));
  EXPECT_EQ(ConfigFilePath(programDir, userDir), programDir + "/config.ini");
  EXPECT_FALSE(QFileInfo::exists(userDir)) << "the user's folder was made for nothing";
}

TEST(SettingsLocationTest, InTheUsersFolderWhenTheProgramsCannotHoldIt) {
  QTemporaryDir dir;
  testing::WriteBytes(dir.filePath("not-a-folder"), "x");
  for (const QString& programDir : {dir.filePath("missing"), dir.filePath("not-a-folder")}) {
    // None of this nested path exists yet, so ConfigFilePath must make every level of it.
    const QString userDir = dir.filePath("user/config/tarvik");
    EXPECT_EQ(ConfigFilePath(programDir, userDir), userDir + "/config.ini")
        << programDir.toStdString();
    EXPECT_TRUE(QFileInfo(userDir).isDir()) << "the user's folder was not made";
  }
}

}  // namespace
}  // namespace tarvik
