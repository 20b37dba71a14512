// The filter field over the section list, driven from the keyboard as a user types.

#include "app/section_filter.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/complete_drawing.h"
#include "app/preview_picture.h"
#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::ClickRadio;

using testing::FindingWindowTest;
using testing::Items;
using testing::WriteBytes;

// The four package sections of passives.scr in listed order; tests compare against it to check
// that an emptied filter brings the whole list back.
const QStringList kAllPackages = {"'C0805.pac'", "'R0805.pac'", "'ARRAY4.pac'", "'SOT23.pac'"};

// Drives the filter field by keyboard and reads back which record each row of the section list
// stands for.
class SectionFilterTest : public FindingWindowTest {
 protected:
  // Focuses the field first, as a user would, so tests that then check where Enter or Ctrl+F moves
  // the focus start from the field.
  void Type(const QString& text) {
    form_->FilterEdt->setFocus();
    QTest::keyClicks(form_->FilterEdt, text);
  }

  // The record index each listed item stands for.
  static QList<qulonglong> Records(const SectionListBox* list) {
    // Compared before and after filtering to check that rows still stand for the same records, not
    // just the same names.
    QList<qulonglong> records;
    for (int row = 0; row < list->Count(); ++row) records << list->ItemRecord(row);
    return records;
  }
};

TEST_F(SectionFilterTest, SitsAtopTheListInsideItsFrameWhileTheListKeepsItsPlace) {
  TForm1& form = Open();
  ASSERT_TRUE(form.FilterEdt->isVisible());
  EXPECT_EQ(form.FilterEdt->parentWidget(), form.LST);
  EXPECT_EQ(form.LST->pos(), QPoint(8, 230));
  EXPECT_EQ(form.LST->width(), 137);
  // The items start below the field, and the field spans the list.
  EXPECT_GE(form.LST->viewport()->y(), form.FilterEdt->geometry().bottom() + 1);
  // The field fills the list's inside, one frame width short on each side.
  EXPECT_EQ(form.FilterEdt->width(), form.LST->width() - 2 * form.LST->frameWidth());
  for (const QSize size : {QSize(700, 600), QSize(400, 300)}) {
    form.resize(size);
    QApplication::processEvents();
    // The list keeps its top at 230 with a 10 pixel margin below: a left pane 300 high gives 300 -
    // 230 - 10 = 60, and std::max keeps the height at 0 once the pane is under 240.
    EXPECT_EQ(form.LST->height(), std::max(0, form.PanLeft->height() - 230 - 10));
    EXPECT_EQ(form.FilterEdt->width(), form.LST->width() - 2 * form.LST->frameWidth());
  }
}

TEST_F(SectionFilterTest, TypingNarrowsByNameOrDescriptionAndShowsTheFirstMatch) {
  TForm1& form = OpenOnFile("passives.scr");
  ASSERT_EQ(Items(form.LST), kAllPackages);

  // "res" stands in R0805's description and, in capitals, in ARRAY4's; not in C0805's.
  Type("rES");
  EXPECT_EQ(Items(form.LST), QStringList({"'R0805.pac'", "'ARRAY4.pac'"}));
  EXPECT_EQ(form.LST->CurrentRow(), 0);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R0805.pac'"));
  EXPECT_EQ(form.DescrTxt->text(), "Resistor, size 0805");
  EXPECT_EQ(form.LTxt->text(), "5   6   8");
  EXPECT_EQ(form.PacMemo->toPlainText(), "Edit 'R0805.pac';\nLayer 21;\nWire 0.1 (0 0) (0 1);");
  EXPECT_TRUE(boxes_.Seen().empty());

  // Each further key narrows again, and the first match is shown again.
  QTest::keyClicks(form.FilterEdt, "istors");
  // "rES" plus "istors" makes "rESistors": ARRAY4's "RESISTORS" holds it in any case, while
  // R0805's "Resistor," lacks the final s.
  EXPECT_EQ(Items(form.LST), QStringList({"'ARRAY4.pac'"}));
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'ARRAY4.pac'"));
  EXPECT_EQ(form.DescrTxt->text(), "Four RESISTORS in one case");

  // A name matches too, in any case.
  form.FilterEdt->clear();
  Type("sot");
  EXPECT_EQ(Items(form.LST), QStringList({"'SOT23.pac'"}));
  EXPECT_EQ(form.State().CurPac.Name, "'SOT23.pac'");
}

// The listing makes the descriptions the filter looks through on its own thread, the window
// answering meanwhile, in either drawing. A record holds its own description once it is shown:
// most of a large listing's never are.
TEST_F(SectionFilterTest, TheFirstKeyFindsDescriptionsNotYetShown) {
  TForm1& form = OpenOnFile("passives.scr");
  for (const bool complete : {false, true}) {
    form.FilterEdt->clear();
    form.Complete->SetOn(complete);
    // Switching kind away and back lists the packages again, so only the first, shown record has a
    // description when typing starts.
    ClickRadio(form.TypeObjet_Symbols);
    ClickRadio(form.TypeObjet_Packages);
    const RecordList& listed = form.State().PacRecords.Listed();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].Descr, "Capacitor size 0805") << "the part shown is not described";
    EXPECT_EQ(listed[2].Descr, "") << "a part not shown is described";
    // ARRAY4's record holds no description here, so this match can only come from the descriptions
    // the listing made for the filter.
    Type("RESISTORS");
    EXPECT_EQ(Items(form.LST), QStringList({"'ARRAY4.pac'"})) << complete;
    EXPECT_EQ(form.DescrTxt->text(), "Four RESISTORS in one case");

    form.FilterEdt->clear();
    ClickRadio(form.TypeObjet_Symbols);
    Type("symbol");
    EXPECT_EQ(Items(form.LST), QStringList({"'R.sym'"})) << complete;
    EXPECT_EQ(form.DescrTxt->text(), "resistor symbol");
  }
}

TEST_F(SectionFilterTest, AClickOnANarrowedListShowsTheSectionClicked) {
  TForm1& form = OpenOnFile("passives.scr");
  Type("0805");
  ASSERT_EQ(Items(form.LST), QStringList({"'C0805.pac'", "'R0805.pac'"}));
  ClickItem(form.LST, 1);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R0805.pac'"));
  EXPECT_EQ(form.State().CurPac.Name, "'R0805.pac'");
  EXPECT_EQ(form.LTxt->text(), "5   6   8");
}

TEST_F(SectionFilterTest, EnterGoesToTheListAndEscapeBringsBackTheWholeList) {
  TForm1& form = OpenOnFile("passives.scr");
  const QList<qulonglong> records = Records(form.LST);
  Type("0805");
  // Return hands the keyboard to the list, where Down moves from the first match, C0805, to R0805.
  QTest::keyClick(form.FilterEdt, Qt::Key_Return);
  ASSERT_TRUE(form.LST->hasFocus());
  QTest::keyClick(form.LST, Qt::Key_Down);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R0805.pac'"));

  form.FilterEdt->setFocus();
  QTest::keyClick(form.FilterEdt, Qt::Key_Escape);
  EXPECT_TRUE(form.FilterEdt->text().isEmpty());
  EXPECT_EQ(Items(form.LST), kAllPackages);
  EXPECT_EQ(Records(form.LST), records) << "the items no longer stand for the same records";
  // The section being looked at stays selected and shown.
  EXPECT_EQ(form.LST->CurrentRow(), 1);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R0805.pac'"));
  // Four records still held means the filter only hides rows and never lists the script again.
  EXPECT_EQ(form.State().PacRecords.size(), 4u) << "filtering must not rebuild the sections";
}

TEST_F(SectionFilterTest, NoMatchEmptiesTheListAndLeavesTheSectionShown) {
  TForm1& form = OpenOnFile("passives.scr");
  // Row 3 is SOT23, so the memo and picture to be kept are SOT23's.
  ClickItem(form.LST, 3);
  const QString memo = form.PacMemo->toPlainText();
  // copy() takes the pixels now, so the later comparison is against what was shown before typing.
  const QImage picture = form.I->Shown().copy();
  Type("diode");
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  EXPECT_EQ(form.I->Shown(), picture);
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));

  // Emptied from there, by Escape, the clear button or Backspace, the list comes back with the
  // section still shown chosen in it.
  const auto emptyings = {
      +[](QLineEdit* field) { QTest::keyClick(field, Qt::Key_Escape); },
      +[](QLineEdit* field) {
        // The clear button is found through the action it carries, by QLineEdit's own object name,
        // and clicked as a mouse would.
        const auto* clear = field->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
        ASSERT_NE(clear, nullptr);
        for (QToolButton* button : field->findChildren<QToolButton*>()) {
          if (button->defaultAction() == clear) button->click();
        }
      },
      +[](QLineEdit* field) {
        // The cursor goes to the end without selecting, so each Backspace removes one character
        // until the field is empty.
        field->end(false);
        while (!field->text().isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
      },
  };
  int way = 0;
  // The unary + turns each lambda into the same plain function pointer type, which lets one
  // initializer list hold all three.
  for (const auto empty : emptyings) {
    // Failures name the way: 0 is Escape, 1 the clear button, 2 Backspace.
    SCOPED_TRACE(way++);
    Type("diode");
    ASSERT_EQ(form.LST->Count(), 0);
    empty(form.FilterEdt);
    EXPECT_EQ(Items(form.LST), kAllPackages);
    EXPECT_EQ(form.LST->CurrentRow(), 3);
    EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));
    EXPECT_EQ(form.PacMemo->toPlainText(), memo);
  }
}

TEST_F(SectionFilterTest, KeepsNarrowingAcrossKindsAndFiles) {
  TForm1& form = OpenOnFile("passives.scr");
  // The filter text outlives a change of kind and of file: "res" then narrows the symbols to R.sym
  // and, in logic.scr, to RESET.sym.
  Type("res");
  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_EQ(Items(form.LST), QStringList({"'R.sym'"}));
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'R.sym'"));

  SelectFile("logic.scr");
  EXPECT_EQ(Items(form.LST), QStringList({"'RESET.sym'"}));
  EXPECT_EQ(form.windowTitle(), Title("logic.scr", "'RESET.sym'"));

  form.FilterEdt->setFocus();
  QTest::keyClick(form.FilterEdt, Qt::Key_Escape);
  // Escape restores NAND.sym yet leaves RESET.sym current, since it is the section shown.
  EXPECT_EQ(Items(form.LST), QStringList({"'NAND.sym'", "'RESET.sym'"}));
  EXPECT_EQ(form.windowTitle(), Title("logic.scr", "'RESET.sym'"));
}

TEST_F(SectionFilterTest, FindsLettersBeyondAsciiWhateverTheScriptsEncoding) {
  // Both files name the same section with an e-acute, one in UTF-8 bytes and one in Latin-1, so
  // both show the same text.
  WriteBytes(lib_ + "/utf8.scr", "Edit 'Pad\xC3\xA9.pac';\nEdit 'Plain.pac';\n");
  WriteBytes(lib_ + "/latin1.scr", "Edit 'Plain.pac';\nEdit 'Pad\xE9.pac';\n");
  TForm1& form = OpenOnFile("utf8.scr");
  Type("d");
  // The e-acute is sent with its text given, so the field receives the character itself and the
  // filter becomes "dé".
  QTest::sendKeyEvent(QTest::Click, form.FilterEdt, Qt::Key_Eacute, QString(QChar(0xE9)),
                      Qt::NoModifier);
  EXPECT_EQ(Items(form.LST), QStringList({QString::fromUtf8("'Pad\xC3\xA9.pac'")}));
  SelectFile("latin1.scr");
  EXPECT_EQ(Items(form.LST), QStringList({QString::fromUtf8("'Pad\xC3\xA9.pac'")}));
  // The list shows the decoded name while the record keeps the script's own Latin-1 bytes.
  EXPECT_EQ(form.State().CurPac.Name, "'Pad\xE9.pac'");
}

TEST_F(SectionFilterTest, CtrlFPutsTheCursorInTheFilter) {
  TForm1& form = OpenOnFile("passives.scr");
  Type("sot");
  // The list takes the focus first so the shortcut is pressed from outside the field.
  form.LST->setFocus();
  QTest::keyClick(form.LST, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(form.FilterEdt->hasFocus());
  EXPECT_EQ(form.FilterEdt->selectedText(), "sot") << "typing should replace the old filter";
}

}  // namespace
}  // namespace tarvik
