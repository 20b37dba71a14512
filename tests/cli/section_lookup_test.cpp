/*
 * Checks how FindSection picks a section: an exact name wins and the first of duplicates is taken.
 * Failing that, a name matches an entry once that entry's surrounding quotes are dropped. "C1.pac"
 * finds index 3 over the quoted entry at 1, "" finds '' at 4, and case changes or partial names
 * find nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/section_lookup.h"

namespace tarvik {
namespace {

class FindSectionTest : public ::testing::Test {
 protected:
  FindSectionTest() {
    for (const char* name : {"'R1.pac'", "'C1.pac'", "'R1.pac'", "C1.pac", "''", "'"}) {
      records_.push_back(RPacInfo{});
      records_.back().Name = name;
    }
    // names_ is built only after records_ is complete, so no later addition to records_ can move
    // the records its pointers refer to.
    for (const RPacInfo& record : records_) names_.push_back(PacName{record.Name, &record});
  }

  // Position of the found entry in the list, -1 for none.
  int Find(std::string_view name) const {
    const PacName* found = FindSection(names_, name);
    return found ? static_cast<int>(found - names_.data()) : -1;
  }

  RecordList records_;
  PacNameList names_;
};

TEST_F(FindSectionTest, ExactNameFirstOccurrence) {
  EXPECT_EQ(Find("'R1.pac'"), 0);
  EXPECT_EQ(Find("'C1.pac'"), 1);
}

TEST_F(FindSectionTest, NameWithoutItsQuotes) {
  EXPECT_EQ(Find("R1.pac"), 0);
}

TEST_F(FindSectionTest, ExactNameBeatsAnEarlierQuotedOne) {
  EXPECT_EQ(Find("C1.pac"), 3);
}

TEST_F(FindSectionTest, EmptyAndLoneQuoteNames) {
  EXPECT_EQ(Find("''"), 4);
  EXPECT_EQ(Find(""), 4) << "the empty name is '' without its quotes";
  EXPECT_EQ(Find("'"), 5);
}

TEST_F(FindSectionTest, NoMatchForPartsOrOtherCase) {
  EXPECT_EQ(Find("R1"), -1);
  EXPECT_EQ(Find("'r1.pac'"), -1);
  EXPECT_EQ(Find("''R1.pac''"), -1);
  EXPECT_EQ(FindSection(PacNameList{}, "R1.pac"), nullptr);
}

}  // namespace
}  // namespace tarvik
