// The window's message boxes show their texts as they are: names of files and folders may look
// like markup.
#include "app/message_boxes.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include "app/dir_edit.h"
#include "window_test.h"

namespace tarvik {
namespace {

using MessageBoxWindowTest = testing::WindowTest;

TEST_F(MessageBoxWindowTest, AFolderNamedLikeMarkupIsNamedAsItIs) {
  TForm1& form = Open();
  const QString gone = scratch_.filePath("<h1>Big</h1><img src=x>");
  form.DirEdt->Choose(gone);
  ASSERT_EQ(boxes_.Seen().size(), 1u);
  const testing::SeenBox& box = boxes_.Seen()[0];
  EXPECT_TRUE(box.Text.contains(gone)) << box.Text.toStdString();
  ASSERT_TRUE(Qt::mightBeRichText(box.Text)) << "would not have been taken for markup";
  EXPECT_EQ(box.Format, Qt::PlainText);
}

TEST_F(MessageBoxWindowTest, QuestionsAndNotesArePlainTextToo) {
  // The question at close, after a settings file that cannot be written.
  TForm1& form = Open();
  ASSERT_TRUE(QDir().mkpath(SettingsPath()));
  EXPECT_FALSE(form.close());
  // The count of numbers in the memo's sixth line.
  QTest::mouseDClick(form.PacMemo->viewport(), Qt::LeftButton);
  ASSERT_EQ(boxes_.Seen().size(), 3u);
  EXPECT_EQ(boxes_.Seen()[0].Icon, QMessageBox::Critical);
  EXPECT_EQ(boxes_.Seen()[1].Icon, QMessageBox::Question);
  EXPECT_EQ(boxes_.Seen()[2].Icon, QMessageBox::Information);
  for (const testing::SeenBox& box : boxes_.Seen()) EXPECT_EQ(box.Format, Qt::PlainText);
}

}  // namespace
}  // namespace tarvik
