// The filter's search text finds exactly the sections the section matcher finds.

#include "app/section_search_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/generated_library.h"
#include "app/match_pattern.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"

namespace tarvik {
namespace {

RPacInfo Record(std::string name, std::string descr) {
  RPacInfo record;
  record.Name = std::move(name);
  record.Descr = std::move(descr);
  return record;
}

TEST(SectionSearchText, FindsWhatTheMatcherFindsInNamesAndDescriptions) {
  const RecordList records = {
      Record("'R0805.pac'", "Resistor, size 0805"),
      Record("'ARRAY4.pac'", "Four RESISTORS in one case"),
      Record("'SOT23.pac'", ""),
      Record("'Pad\xC3\xA9.pac'", ""),  // UTF-8
      Record("'Pad\xE9.pac'", ""),      // Latin-1
      Record("'AB.pac'", "CD"),         // a text across name and description is in neither
      Record("", "Size_0805_ExactlyHere"),
  };
  const SectionSearchText search(records);
  ASSERT_EQ(search.size(), records.size());
  const QString patterns[] = {
      "",          "res", "RES", "rEsIsToRs", "0805",        "sot", "q",
      "pad\u00e9", "BC",  "'",   "size_0",    "ExactlyHere", "é.",  "resistor, size 0805!"};
  for (const QString& typed : patterns) {
    const SectionMatcher matcher = MatcherFor(typed);
    const std::vector<std::string> spellings = FoldedSpellings(typed);
    EXPECT_EQ(spellings.empty(), typed.isEmpty()) << typed.toStdString();
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(search.Matches(i, spellings), matcher.Matches(records[i]))
          << typed.toStdString() << " in record " << i;
    }
  }
  // A few verdicts spelled out, lest both agree by being wrong alike.
  EXPECT_TRUE(search.Matches(1, FoldedSpellings("resistors")));
  EXPECT_FALSE(search.Matches(0, FoldedSpellings("resistors")));
  EXPECT_TRUE(search.Matches(3, FoldedSpellings(QString::fromUtf8("PAD\xC3\xA9"))));
  EXPECT_TRUE(search.Matches(4, FoldedSpellings(QString::fromUtf8("PAD\xC3\xA9"))));
  EXPECT_FALSE(search.Matches(5, FoldedSpellings("bc")));
}

// A large listing's text is made on several cores at once: each record still finds its own
// name and description, and none of its neighbours', whether the records hold their descriptions
// or they are made for the text, each for its own record.
TEST(SectionSearchText, EachRecordOfALargeListingFindsItsOwnTexts) {
  constexpr std::size_t kRecords = 20000;
  const auto descriptionOf = [](std::size_t i) { return "Part " + std::to_string(i) + "!"; };
  RecordList described;
  RecordList undescribed;
  for (std::size_t i = 0; i < kRecords; ++i) {
    described.push_back(Record("'P" + std::to_string(i) + ".pac'", descriptionOf(i)));
    undescribed.push_back(Record("'P" + std::to_string(i) + ".pac'", ""));
  }
  const PartDescriber describe = [&](std::size_t i, const RPacInfo& record) {
    return record.Name == undescribed[i].Name ? descriptionOf(i) : std::string("another record");
  };
  for (const SectionSearchText& search :
       {SectionSearchText(described), SectionSearchText(undescribed, describe)}) {
    ASSERT_EQ(search.size(), kRecords);
    for (std::size_t i = 0; i < kRecords; ++i) {
      const std::string own = std::to_string(i);
      const std::string next = std::to_string(i + 1);
      ASSERT_TRUE(search.Matches(i, FoldedSpellings(QString::fromStdString("p" + own + "."))));
      ASSERT_TRUE(search.Matches(i, FoldedSpellings(QString::fromStdString("part " + own + "!"))));
      ASSERT_FALSE(search.Matches(i, FoldedSpellings(QString::fromStdString("p" + next + "."))));
      ASSERT_FALSE(search.Matches(i, FoldedSpellings(QString::fromStdString(" " + next + "!"))));
    }
  }
}

// A classic listing's descriptions are made as the text is: each record's as the record alone is
// described.
TEST(SectionSearchText, DescribesALargeListingAsEachRecordAlone) {
  const auto index = std::make_shared<const ScriptIndex>(testing::GenerateLibrary(20000, 4));
  const RecordList records = index->SectionRecords(kSymbols);
  ASSERT_EQ(records.size(), 10000u);
  const SectionSearchText search(
      records, [&](std::size_t, const RPacInfo& record) { return index->DescriptionOf(record); });
  for (std::size_t i = 0; i + 1 < records.size(); i += 97) {
    const std::string alone = index->DescriptionOf(records[i]);
    const std::string next = index->DescriptionOf(records[i + 1]);
    ASSERT_NE(alone, next);
    EXPECT_TRUE(search.Matches(i, FoldedSpellings(QString::fromStdString(alone)))) << i;
    EXPECT_FALSE(search.Matches(i, FoldedSpellings(QString::fromStdString(next)))) << i;
  }
}

TEST(SectionSearchText, NoRecordsGiveAnEmptyText) {
  const SectionSearchText search{RecordList{}};
  EXPECT_EQ(search.size(), 0u);
  EXPECT_EQ(SectionSearchText().size(), 0u);
}

}  // namespace
}  // namespace tarvik
