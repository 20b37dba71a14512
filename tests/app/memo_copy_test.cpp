// Ctrl+C with the keyboard in a list: the script text selected in the memo, when there is any.
#include "app/memo_copy.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/section_gallery.h"
#include "app/thumbnail_gallery.h"
#include "find_test_support.h"

namespace tarvik {
namespace {

using MemoCopyTest = testing::FindingWindowTest;

void SelectInMemo(QPlainTextEdit* memo, int from, int to) {
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
}

TEST_F(MemoCopyTest, CopiesTheMemosSelectionElseTheListsName) {
  TForm1& form = OpenOnFile("passives.scr");
  QClipboard* clipboard = QApplication::clipboard();
  form.LST->setFocus();
  ASSERT_TRUE(form.LST->hasFocus());

  // Nothing selected: the list copies the name chosen, as lists do.
  clipboard->clear();
  QTest::keyClick(form.LST, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "'C0805.pac'");

  // "Edit 'C0805" selected with the mouse in the memo, the keyboard still in a list.
  SelectInMemo(form.PacMemo, 0, 11);
  for (QWidget* list : {static_cast<QWidget*>(form.LST), static_cast<QWidget*>(form.FileLst)}) {
    clipboard->clear();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "Edit 'C0805") << list->objectName().toStdString();
  }
  SelectInMemo(form.PacMemo, 0, 23);
  form.Thumbnails->GalleryInsteadAct->trigger();
  QWidget* gallery = form.Thumbnails->View;
  gallery->setFocus();
  QTest::keyClick(gallery, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "Edit 'C0805.pac';\nLayer");

  // Another section shown clears the selection; the list's name is copied again.
  form.Thumbnails->ListOnlyAct->trigger();
  form.LST->setFocus();
  QTest::keyClick(form.LST, Qt::Key_Down);
  QTest::keyClick(form.LST, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "'R0805.pac'");
}

}  // namespace
}  // namespace tarvik
