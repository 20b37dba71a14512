// The surroundings of a window test: a scratch folder holding the library folder "lib" and the
// settings file, HOME pointed at a folder of its own, every message box answered, and the
// window, opened when the test asks.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app_test_support.h"

namespace tarvik::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.isValid());
    lib_ = scratch_.filePath("lib");
    ASSERT_TRUE(QDir().mkpath(lib_));
    ASSERT_TRUE(QDir().mkpath(scratch_.filePath("home")));
    homeEnv_ = std::make_unique<ScopedEnv>("HOME", scratch_.filePath("home").toUtf8());
  }

  void TearDown() override {
    if (form_) form_->hide();
    form_.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor was left up";
  }

  QString SettingsPath() const { return scratch_.filePath("config.ini"); }
  void AddScript(const QString& name, const QByteArray& bytes) {
    WriteBytes(lib_ + "/" + name, bytes);
  }

  // Opens the window, made active so that it takes the keyboard on a real display too.
  TForm1& Open() {
    form_ = std::make_unique<TForm1>(SettingsPath());
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return *form_;
  }

  // Opens the window on the library folder and chooses the file there as a user clicks it.
  TForm1& OpenOn(const QString& file) {
    TForm1& form = Open();
    form.DirEdt->Choose(lib_);
    SelectFile(file);
    return form;
  }

  void SelectFile(const QString& name) {
    const int row = Row(form_->FileLst, name);
    EXPECT_GE(row, 0) << name.toStdString();
    if (row >= 0) ClickItem(form_->FileLst, row);
  }

  QTemporaryDir scratch_;
  QString lib_;
  std::unique_ptr<ScopedEnv> homeEnv_;
  ModalWatcher boxes_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace tarvik::testing
