// The keys of the window: F1 lists them, Ctrl+O chooses a folder, Ctrl+Q quits.
#include "app/shortcuts_help.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenuBar>

#include "app/folder_chooser.h"
#include "app/picture_zoom.h"
#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::ReadBytes;

using ShortcutsHelpTest = testing::FindingWindowTest;

TEST_F(ShortcutsHelpTest, F1ListsEveryKeyOfTheMenusAndOfTheControls) {
  TForm1& form = Open();
  QTest::keyClick(&form, Qt::Key_F1);
  ASSERT_NE(form.Shortcuts->Dialog, nullptr);
  EXPECT_TRUE(form.Shortcuts->Dialog->isVisible());
  const QString text = form.Shortcuts->Text();
  int keys = 0;
  // Only actions with a key of their own that sit in some menu or widget count; submenus and
  // detached actions are passed over.
  for (const QAction* action : form.findChildren<QAction*>()) {
    if (action->shortcut().isEmpty() || action->menu() != nullptr) continue;
    if (action->associatedObjects().isEmpty()) continue;
    ++keys;
    // The help is markup, so each key is sought as its native text with HTML escaping applied.
    EXPECT_TRUE(
        text.contains(action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped()))
        << action->text().toStdString();
  }
  // At least ten keys, so that the loop cannot pass by finding none.
  EXPECT_GE(keys, 10) << "the window's menus have lost their keys";
  // These keys belong to controls rather than to menu actions, so the loop above cannot find them.
  for (const char* key :
       {"Ctrl+O", "Ctrl+Q", "Ctrl+Shift+F", "Ctrl+9", "F1", "Escape in the filter", "Ctrl+wheel",
        "Middle or left button dragged", "Down in Find in folder", "Enter on a hit"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << key;
  }
}

TEST_F(ShortcutsHelpTest, CtrlOChoosesAFolderAndCtrlQQuits) {
  TForm1& form = Open();
  QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
  FolderChooser* chooser = nullptr;
  // The last visible chooser is taken to be the one Ctrl+O opened; a hidden one left from before
  // is skipped.
  for (FolderChooser* open : form.findChildren<FolderChooser*>()) {
    if (open->isVisible()) chooser = open;
  }
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->Enter(QFile::encodeName(lib_)));
  chooser->accept();
  EXPECT_EQ(form.State().LastDir, QFile::encodeName(lib_));

  // The keyboard back with the window once the chooser has gone.
  form.activateWindow();
  // Focus comes back in its own time, and Ctrl+Q sent before the window is active would miss it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; },
                              testing::kEventWaitMs));
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
  // Quitting writes the settings, and the folder just chosen is kept in them.
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains(("LastDir=" + lib_).toUtf8()));
}

}  // namespace
}  // namespace tarvik
