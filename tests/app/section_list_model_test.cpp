// The section list's rows show their records' names as they are asked for, and a name shown is
// found again by its text, in whichever encoding the script wrote it.

#include "app/section_list_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/section_records.h"
#include "core/script/pac_info.h"

namespace tarvik {
namespace {

const std::string kAscii = "'R0805.pac'";
const std::string kLatin1 = "'Pad\xE9.pac'";
const std::string kUtf8 = "'Pad\xC3\xA9.pac'";

RecordList Named(const std::vector<std::string>& names) {
  RecordList records;
  for (const std::string& name : names) {
    RPacInfo record;
    record.Name = name;
    records.push_back(record);
  }
  return records;
}

TEST(SectionListModel, ShowsEachRecordsNameAndFindsTheFirstRowShowingAText) {
  const QString accented = QString::fromUtf8("'Pad\xC3\xA9.pac'");
  struct Case {
    std::vector<std::string> Names;
    std::vector<std::uint32_t> Shown;  // empty: every section
    QString Text;
    int Row;
  };
  const Case cases[] = {
      {{kAscii, kLatin1, kUtf8}, {}, "'R0805.pac'", 0},
      {{kAscii, kLatin1, kUtf8}, {}, accented, 1},
      {{kAscii, kUtf8, kLatin1}, {}, accented, 1},
      {{kAscii, kLatin1, kUtf8}, {0, 2}, accented, 1},
      // Whose Latin-1 bytes are a name in UTF-8 that shows as another text.
      {{kAscii, kUtf8}, {}, QString::fromLatin1("'Pad\xC3\xA9.pac'"), -1},
      {{kAscii, kLatin1}, {}, "'Pad.pac'", -1},
      {{}, {}, "'R0805.pac'", -1},
  };
  for (const Case& each : cases) {
    SectionRecords records;
    SectionListModel model(records, nullptr);
    model.SetSections(records.Add(Named(each.Names)));
    if (each.Shown.empty()) {
      model.ShowAll();
    } else {
      model.Show(each.Shown);
    }
    EXPECT_EQ(model.RowOfText(each.Text), each.Row) << each.Text.toStdString();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QString shown = model.data(model.index(row), Qt::DisplayRole).toString();
      const std::string& name = records.Find(model.RecordOf(row))->Name;
      EXPECT_EQ(shown, name == kAscii ? QString("'R0805.pac'") : accented) << row;
    }
  }
}

// The rows of a listing replaced meanwhile show nothing and are never found by text.
TEST(SectionListModel, RowsOfAReplacedListingShowNothing) {
  SectionRecords records;
  SectionListModel model(records, nullptr);
  model.SetSections(records.Add(Named({kAscii})));
  model.ShowAll();
  records.Add(Named({kAscii}));
  EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
  EXPECT_EQ(model.RowOfText("'R0805.pac'"), -1);
}

}  // namespace
}  // namespace tarvik
