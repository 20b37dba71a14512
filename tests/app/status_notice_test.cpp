// The status line's standing notes: what a script that lists nothing of the kind chosen holds.
#include "app/status_notice.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/complete_drawing.h"
#include "core/script/pac_info.h"
#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::ClickRadio;
using testing::WriteBytes;

TEST(NothingListedTextTest, NamesTheKindMissingAndCountsTheOther) {
  EXPECT_EQ(NothingListedText(kPackages, 12), "No packages in this file; 12 symbols");
  EXPECT_EQ(NothingListedText(kSymbols, 1), "No symbols in this file; 1 package");
  EXPECT_EQ(NothingListedText(kPackages, 0), "No packages or symbols in this file");
  EXPECT_EQ(NothingListedText(kSymbols, 0), "No symbols or packages in this file");
}

TEST(SectionCountTest, CountsAsTheListShows) {
  const ScriptIndex script(
      std::string_view("Edit 'A.pac';\nEdit 'B.sym';\nEdit 'C.p\\\nac';\n"
                       "edit 'D.pac';\n"));
  EXPECT_EQ(SectionCount(script, kPackages), 2u);
  EXPECT_EQ(SectionCount(script, kSymbols), 1u);
}

using NothingListedWindowTest = testing::FindingWindowTest;

TEST_F(NothingListedWindowTest, TheStatusLineSaysWhatTheFileHoldsInstead) {
  TForm1& form = OpenOnFile("passives.scr");
  EXPECT_TRUE(form.Notice->text().isEmpty());
  const QString memo = form.PacMemo->toPlainText();

  // Symbols only: the packages listed are none, and the part shown before stays, as it did.
  SelectFile("logic.scr");
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.Notice->text(), "No packages in this file; 2 symbols");
  EXPECT_TRUE(form.Notice->isVisible());
  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_EQ(form.LST->Count(), 2);
  EXPECT_TRUE(form.Notice->text().isEmpty());

  // Not a script at all.
  WriteBytes(lib_ + "/notes.scr", "Just some notes,\nnothing to draw.\n");
  form.DirEdt->Choose(lib_);
  SelectFile("notes.scr");
  EXPECT_EQ(form.Notice->text(), "No symbols or packages in this file");

  // A filter that hides every section is not a file without any.
  SelectFile("passives.scr");
  form.FilterEdt->setFocus();
  QTest::keyClicks(form.FilterEdt, "nothing like it");
  ClickRadio(form.TypeObjet_Packages);
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_TRUE(form.Notice->text().isEmpty());
}

TEST_F(NothingListedWindowTest, FirstViewsSayWhatToDoAndEachNoteGoesWithItsCause) {
  TForm1& form = Open();
  // The home folder holds no scripts.
  EXPECT_EQ(form.Notice->text(), "No scripts (.scr) in this folder: choose another with Ctrl+O");
  form.DirEdt->Choose(lib_);
  EXPECT_EQ(form.Notice->text(), "Choose a script on the left");

  WriteBytes(lib_ + "/capitals.scr",
             "Grid mil;\nEdit 'A.PAC';\nWire 1 (0 0) (10 0);\nEdit 'B.PAC';\n"
             "Wire 1 (0 0) (0 10);\n");
  WriteBytes(lib_ + "/mixed.scr",
             "Grid mil;\nEdit 'A.pac';\nWire 1 (0 0) (10 0);\nEdit 'B.PAC';\n"
             "Wire 1 (0 0) (0 10);\n");
  form.DirEdt->Choose(lib_);
  SelectFile("capitals.scr");
  const QString capitals =
      "No packages or symbols in this file; the complete drawing lists 2 packages (View > "
      "Complete drawing, Ctrl+D)";
  EXPECT_EQ(form.Notice->text(), capitals);
  // The complete drawing lists them: the note goes, and comes back with the classic drawing.
  QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(form.Complete->On());
  EXPECT_EQ(form.LST->Count(), 2);
  EXPECT_TRUE(form.Notice->text().isEmpty()) << form.Notice->text().toStdString();
  QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(form.Notice->text(), capitals);

  SelectFile("mixed.scr");
  EXPECT_EQ(form.Notice->text(),
            "Classic drawing lists 1 package; the complete drawing lists 2 packages (View > "
            "Complete drawing, Ctrl+D)");
  // Another file takes the note away with its cause.
  SelectFile("passives.scr");
  EXPECT_TRUE(form.Notice->text().isEmpty()) << form.Notice->text().toStdString();
}

}  // namespace
}  // namespace tarvik
