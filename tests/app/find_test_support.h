// A window on a scratch library for the tests of filtering, finding, keyboard browsing and the
// remembered place: a home folder, a library folder of a few scripts, and the settings file.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app_test_support.h"

namespace tarvik::testing {

// Packages with descriptions, and symbols, on a millimetre grid.
inline const QByteArray kPassives =
    "Grid mm;\n"
    "Edit 'C0805.pac';\n"
    "Description '<b>Capacitor</b>\\nsize 0805';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'R0805.pac';\n"
    "Description 'Resistor, size 0805';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (0 1);\n"
    "Edit 'ARRAY4.pac';\n"
    "Description 'Four RESISTORS in one case';\n"
    "Layer 21;\n"
    "Rect (0 0) (2 1);\n"
    "Edit 'SOT23.pac';\n"
    "Layer 21;\n"
    "Circle 0.1 (0 0) (1 0);\n"
    "Edit 'C.sym';\n"
    "Pin 'P1' Pas Short R0 (0 0);\n"
    "Edit 'R.sym';\n"
    "Description 'resistor symbol';\n"
    "Pin 'P1' Pas Short R0 (0 0);\n"
    "Wire 0.254 (0 0) (2.54 0);\n";

// Symbols only, on a mil grid.
inline const QByteArray kLogic =
    "Grid mil;\n"
    "Edit 'NAND.sym';\n"
    "Description 'Quad NAND gate';\n"
    "Pin 'A' In None Short R0 (0 0);\n"
    "Edit 'RESET.sym';\n"
    "Pin 'R' In None Short R0 (0 0);\n"
    "Wire 10 (0 0) (100 0);\n";

class FindingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.isValid());
    home_ = scratch_.filePath("home");
    lib_ = scratch_.filePath("lib");
    ASSERT_TRUE(QDir().mkpath(home_));
    ASSERT_TRUE(QDir().mkpath(lib_));
    WriteBytes(lib_ + "/passives.scr", kPassives);
    WriteBytes(lib_ + "/logic.scr", kLogic);
    homeEnv_ = std::make_unique<ScopedEnv>("HOME", home_.toUtf8());
  }

  void TearDown() override {
    if (form_) form_->hide();
    form_.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor was left up";
  }

  QString SettingsPath() const { return scratch_.filePath("config.ini"); }

  // Opens the window as the program does, shown and active so that it gets the keys.
  TForm1& Open() {
    form_ = std::make_unique<TForm1>(SettingsPath());
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return *form_;
  }

  // Closes the window as the user does and forgets it, for a restart.
  void Close() {
    ASSERT_TRUE(form_->close());
    form_.reset();
  }

  TForm1& OpenOnFile(const QString& name) {
    TForm1& form = Open();
    form.DirEdt->Choose(lib_);
    SelectFile(name);
    return form;
  }

  void SelectFile(const QString& name) {
    const int row = Row(form_->FileLst, name);
    ASSERT_GE(row, 0) << name.toStdString();
    ClickItem(form_->FileLst, row);
  }

  QString Title(const QString& file, const QString& section) const {
    return "Tarvik - V1.0 / " + file + " / " + section;
  }

  QTemporaryDir scratch_;
  QString home_;
  QString lib_;
  std::unique_ptr<ScopedEnv> homeEnv_;
  ModalWatcher boxes_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace tarvik::testing
