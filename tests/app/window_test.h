// The surroundings of a window test: a scratch folder holding the library folder "lib", the home
// folder "home" (HOME points at it) and the settings file, a renderer state as at the program's
// start, every message box answered, and the window, opened when the test asks.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app_test_support.h"
#include "core/classic/render_state.h"
#include "qt/display_text.h"

namespace tarvik::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.isValid());
    lib_ = scratch_.filePath("lib");
    home_ = scratch_.filePath("home");
    ASSERT_TRUE(QDir().mkpath(lib_));
    ASSERT_TRUE(QDir().mkpath(home_));
    homeEnv_ = std::make_unique<ScopedEnv>("HOME", home_.toUtf8());
  }

  void TearDown() override {
    if (form_) form_->hide();
    form_.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor was left up";
    // Qt passes over names that are not UTF-8, and would leave such folders behind.
    std::error_code error;
    std::filesystem::remove_all(LocalPath(scratch_.path()), error);
  }

  virtual QString SettingsPath() const { return scratch_.filePath("config.ini"); }
  void AddScript(const QString& name, const QByteArray& bytes) {
    WriteBytes(lib_ + "/" + name, bytes);
  }

  // Opens the window, made active so that it takes the keyboard on a real display too.
  TForm1& Open(const QString& settingsPath) {
    form_ = std::make_unique<TForm1>(settingsPath);
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get(), kEventWaitMs));
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get(), kEventWaitMs));
    return *form_;
  }
  TForm1& Open() { return Open(SettingsPath()); }

  // Closes the window as the user does and forgets it, for a restart.
  void Close() {
    ASSERT_TRUE(form_->close());
    form_.reset();
  }

  // Opens the window on the library folder and chooses the file there as a user clicks it.
  TForm1& OpenOn(const QString& file) {
    TForm1& form = Open();
    form.DirEdt->Choose(lib_);
    SelectFile(file);
    return form;
  }
  TForm1& OpenOnFile(const QString& file) { return OpenOn(file); }

  void SelectFile(const QString& name) {
    const int row = Row(form_->FileLst, name);
    ASSERT_GE(row, 0) << name.toStdString();
    ClickItem(form_->FileLst, row);
  }

  // The texts of the message boxes shown so far with this icon.
  QStringList BoxTexts(QMessageBox::Icon icon) const {
    QStringList texts;
    for (const auto& box : boxes_.Seen()) {
      if (box.Icon == icon) texts << box.Text;
    }
    return texts;
  }
  QStringList ErrorTexts() const { return BoxTexts(QMessageBox::Critical); }

  static QString Title(const QString& file, const QString& section) {
    return "Tarvik - V1.0 / " + file + " / " + section;
  }

  QTemporaryDir scratch_;
  QString lib_;
  QString home_;
  std::unique_ptr<ScopedEnv> homeEnv_;
  ModalWatcher boxes_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace tarvik::testing
