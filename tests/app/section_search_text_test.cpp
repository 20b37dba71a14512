// The filter's search text finds exactly the sections the section matcher finds.

#include "app/section_search_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/match_pattern.h"
#include "core/script/pac_info.h"

namespace tarvik {
namespace {

RPacInfo Record(std::string name, std::string descr) {
  RPacInfo record;
  record.Name = std::move(name);
  record.Descr = std::move(descr);
  return record;
}

TEST(SectionSearchText, FindsWhatTheMatcherFindsInNamesAndDescriptions) {
  const std::vector<RPacInfo> records = {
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

TEST(SectionSearchText, NoRecordsGiveAnEmptyText) {
  const SectionSearchText search{std::vector<RPacInfo>{}};
  EXPECT_EQ(search.size(), 0u);
  EXPECT_EQ(SectionSearchText().size(), 0u);
}

}  // namespace
}  // namespace tarvik
