// Browsing from the keyboard: arrows and type-ahead in both lists, the tab order, and the memo
// and the picture leaving the focus where it is.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QWheelEvent>

#include "app/preview_picture.h"
#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::FindingWindowTest;
using testing::WriteBytes;

using KeyboardBrowsingTest = FindingWindowTest;

// Letters typed while this lives make one word however long the machine takes between them, as
// a user's quick typing does; a wait of the usual interval and more still starts a new word once
// it is gone.
class OneWordTyping {
 public:
  // Saves the current interval and lengthens it to kLongMs, which is 24*60*60*1000 = 86,400,000
  // ms. No real pause between test key clicks can reach that.
  OneWordTyping() : usual_(QApplication::keyboardInputInterval()) {
    QApplication::setKeyboardInputInterval(kLongMs);
  }
  // Restores the saved interval, so later waits of keyboardInputInterval() + 50 ms start a new
  // word again.
  ~OneWordTyping() { QApplication::setKeyboardInputInterval(usual_); }
  OneWordTyping(const OneWordTyping&) = delete;
  OneWordTyping& operator=(const OneWordTyping&) = delete;

 private:
  static constexpr int kLongMs = 24 * 60 * 60 * 1000;
  int usual_;
};

TEST_F(KeyboardBrowsingTest, ArrowsInTheFileListLoadEachFile) {
  WriteBytes(lib_ + "/zener.scr", "Edit 'ZD.pac';\n");
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  // Tabbing into the list picks its first file.
  form.DirEdt->Button()->setFocus();
  // Tabbing from the folder button must land on the file list, whose first entry logic.scr is then
  // loaded; the empty second part of the title is the section part.
  QTest::keyClick(form.DirEdt->Button(), Qt::Key_Tab);
  ASSERT_TRUE(form.FileLst->hasFocus());
  EXPECT_EQ(form.windowTitle(), Title("logic.scr", ""));

  // The files are listed as logic.scr, passives.scr and the zener.scr written above, so each Down
  // loads the next one and Up goes back a step.
  QTest::keyClick(form.FileLst, Qt::Key_Down);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'C0805.pac'"));
  QTest::keyClick(form.FileLst, Qt::Key_Down);
  EXPECT_EQ(form.windowTitle(), Title("zener.scr", "'ZD.pac'"));
  QTest::keyClick(form.FileLst, Qt::Key_Up);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'C0805.pac'"));
  EXPECT_EQ(form.PacMemo->toPlainText().section('\n', 0, 0), "Edit 'C0805.pac';");
  // Browsing by arrows must not bring up any message box.
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(KeyboardBrowsingTest, ArrowsInTheSectionListShowEachSection) {
  TForm1& form = OpenOnFile("passives.scr");
  form.LST->setFocus();
  // copy() keeps the earlier picture as its own image, so the comparison below checks against what
  // was shown before the key press.
  QImage before = form.I->Shown().copy();
  // These are the sections that follow 'C0805.pac' in passives.scr, in order. Each Down must
  // change the title, the memo and the picture together.
  for (const char* name : {"'R0805.pac'", "'ARRAY4.pac'", "'SOT23.pac'"}) {
    QTest::keyClick(form.LST, Qt::Key_Down);
    EXPECT_EQ(form.windowTitle(), Title("passives.scr", name));
    EXPECT_TRUE(form.PacMemo->toPlainText().startsWith(QStringLiteral("Edit ") + name));
    EXPECT_NE(form.I->Shown(), before) << name;
    before = form.I->Shown().copy();
  }
  // Home goes back to the first section, 'C0805.pac'.
  QTest::keyClick(form.LST, Qt::Key_Home);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'C0805.pac'"));
}

TEST_F(KeyboardBrowsingTest, TypeAheadInTheFileListLoadsTheFileTypedFor) {
  TForm1& form = OpenOnFile("logic.scr");
  form.FileLst->setFocus();
  {
    // The braces end this object before the checks, so the usual interval is back by the time they
    // run.
    const OneWordTyping quickly;
    QTest::keyClicks(form.FileLst, "pa");
  }
  EXPECT_EQ(form.FileLst->currentItem()->text(), "passives.scr");
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'C0805.pac'"));
}

TEST_F(KeyboardBrowsingTest, TypeAheadInTheSectionListLooksPastTheQuotes) {
  TForm1& form = OpenOnFile("passives.scr");
  form.LST->setFocus();
  {
    const OneWordTyping quickly;
    QTest::keyClicks(form.LST, "so");
  }
  // "so" finds 'SOT23.pac' even though the name starts with a quote. The current name, the title
  // and the state must all agree on it.
  EXPECT_EQ(form.LST->CurrentText(), "'SOT23.pac'");
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));
  EXPECT_EQ(form.State().CurPac.Name, "'SOT23.pac'");

  // After a pause a new word starts; a letter typed again steps to the next name with it.
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClick(form.LST, Qt::Key_C);
  EXPECT_EQ(form.LST->CurrentText(), "'C0805.pac'");
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClick(form.LST, Qt::Key_A);
  EXPECT_EQ(form.LST->CurrentText(), "'ARRAY4.pac'");
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  // From 'ARRAY4.pac', the next name starting with R is 'R0805.pac'.
  QTest::keyClick(form.LST, Qt::Key_R);
  EXPECT_EQ(form.LST->CurrentText(), "'R0805.pac'");

  // A name that is not there moves nothing.
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  // No name starts with X, so the current section stays where it is.
  QTest::keyClick(form.LST, Qt::Key_X);
  EXPECT_EQ(form.LST->CurrentText(), "'R0805.pac'");
}

TEST_F(KeyboardBrowsingTest, RepeatingALetterStepsThroughTheNamesWithIt) {
  WriteBytes(lib_ + "/rs.scr", "Edit 'R1.pac';\nEdit 'C1.pac';\nEdit 'R2.pac';\nEdit 'R3.pac';\n");
  TForm1& form = OpenOnFile("rs.scr");
  form.LST->setFocus();
  // This lives until the end of the test, so the fourth R below still counts as part of the same
  // repeated-letter word.
  const OneWordTyping quickly;
  // The R names are R1, R2 and R3, with C1 skipped. Starting on R1, three steps go R2, R3, then
  // wrap back to R1.
  QTest::keyClicks(form.LST, "rrr");
  EXPECT_EQ(form.LST->CurrentText(), "'R1.pac'") << "three steps from R1 wrap to R1";
  QTest::keyClick(form.LST, Qt::Key_R);
  EXPECT_EQ(form.LST->CurrentText(), "'R2.pac'");
  EXPECT_EQ(form.windowTitle(), Title("rs.scr", "'R2.pac'"));
}

TEST_F(KeyboardBrowsingTest, TabGoesThroughTheControlsInTheOrderTheyAreLaidOut) {
  TForm1& form = OpenOnFile("passives.scr");
  form.DirEdt->Field()->setFocus();
  QList<QWidget*> visited{QApplication::focusWidget()};
  // Twelve Tabs give 13 visited widgets across a cycle of 6. Step 12 % 6 = 0, so the last one must
  // be the folder field again, which shows the order wraps around twice.
  for (int step = 0; step < 12; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget();
  }
  const QList<QWidget*> cycle = {form.DirEdt->Field(),    form.DirEdt->Button(), form.FileLst,
                                 form.TypeObjet_Packages, form.FilterEdt,        form.LST};
  for (int step = 0; step < visited.size(); ++step) {
    EXPECT_EQ(visited[step], cycle[step % cycle.size()])
        << "step " << step << ": " << visited[step]->objectName().toStdString();
  }
}

TEST_F(KeyboardBrowsingTest, TheMemoAndThePictureLeaveTheFocusOnTheList) {
  TForm1& form = OpenOnFile("passives.scr");
  // Both lists are checked, since either may hold the focus while the memo and picture are used.
  for (QAbstractItemView* list :
       {static_cast<QAbstractItemView*>(form.LST), static_cast<QAbstractItemView*>(form.FileLst)}) {
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    QTest::mouseClick(form.PacMemo->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(list->hasFocus()) << "a click on the memo took the focus";
    // The picture is clicked both directly and through the scroll area's viewport, since either
    // could take the focus.
    QTest::mouseClick(form.I, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(form.SB->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(list->hasFocus()) << "a click on the picture took the focus";
    // An angle delta of (0, -120) is one standard wheel notch downward. sendEvent delivers it at
    // once, with no event loop needed.
    QWheelEvent wheel(QPointF(20, 10), form.PacMemo->viewport()->mapToGlobal(QPointF(20, 10)),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(form.PacMemo->viewport(), &wheel);
    EXPECT_TRUE(list->hasFocus()) << "the wheel over the memo took the focus";
  }
  // The memo still answers its double-click.
  QTest::mouseDClick(form.PacMemo->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  // Only the double-click brings a box. The single clicks and the wheel above brought none, so
  // exactly one is seen.
  EXPECT_EQ(boxes_.Seen().size(), 1u);
}

}  // namespace
}  // namespace tarvik
