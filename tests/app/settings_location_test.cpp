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
  const QString program_dir = dir.filePath("bin");
  const QString user_dir = dir.filePath("user");
  ASSERT_TRUE(QDir().mkpath(program_dir));
  EXPECT_EQ(ConfigFilePath(program_dir, user_dir), program_dir + "/config.ini");
  EXPECT_FALSE(QFileInfo::exists(user_dir)) << "the user's folder was made for nothing";
}

TEST(SettingsLocationTest, InTheUsersFolderWhenTheProgramsCannotHoldIt) {
  QTemporaryDir dir;
  testing::WriteBytes(dir.filePath("not-a-folder"), "x");
  for (const QString& program_dir : {dir.filePath("missing"), dir.filePath("not-a-folder")}) {
    const QString user_dir = dir.filePath("user/config/tarvik");
    EXPECT_EQ(ConfigFilePath(program_dir, user_dir), user_dir + "/config.ini")
        << program_dir.toStdString();
    EXPECT_TRUE(QFileInfo(user_dir).isDir()) << "the user's folder was not made";
  }
}

}  // namespace
}  // namespace tarvik
