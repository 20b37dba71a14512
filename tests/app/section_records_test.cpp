#include "app/section_records.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/script/pac_info.h"
#include "core/script/script_index.h"

namespace tarvik {
namespace {

std::shared_ptr<const ScriptIndex> Script(const char* text) {
  return std::make_shared<const ScriptIndex>(std::string_view(text));
}

// A number kept by a list item or a thumbnail of a replaced script must find nothing, never a
// section of the script that replaced it.
TEST(SectionRecords, NumbersOfAReplacedScriptFindNothingAndAreNeverGivenAgain) {
  SectionRecords records;
  records.StartOver(Script("Edit 'A.pac';\nWire;\nEdit 'B.pac';\nEdit 'S.sym';\n"));
  const SectionRecords::Numbers packages = records.List(kPackages);
  ASSERT_EQ(packages.End - packages.First, 2u);
  ASSERT_NE(records.Find(packages.First + 1), nullptr);
  EXPECT_EQ(records.Find(packages.First + 1)->Name, "'B.pac'");
  const SectionRecords::Numbers symbols = records.List(kSymbols);
  EXPECT_EQ(symbols.First, packages.End);
  ASSERT_NE(records.Find(symbols.First), nullptr);
  EXPECT_EQ(records.Find(symbols.First)->Name, "'S.sym'");

  records.StartOver(Script("Edit 'C.pac';\nDescription 'new';\n"));
  EXPECT_EQ(records.size(), 0u) << "the replaced script's records are still held";
  for (std::size_t number = packages.First; number < symbols.End; ++number) {
    EXPECT_EQ(records.Find(number), nullptr) << number;
    EXPECT_EQ(records.Described(number), nullptr) << number;
  }
  const SectionRecords::Numbers fresh = records.List(kPackages);
  EXPECT_EQ(fresh.First, symbols.End);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.Find(fresh.First)->Descr, "") << "described before it was asked for";
  EXPECT_EQ(records.Described(fresh.First)->Descr, "new");
  EXPECT_EQ(records.Find(fresh.End), nullptr);

  records.clear();
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(records.Find(fresh.First), nullptr);
}

// Switching kinds or drawings lists again and again: only the last listing's records may be held,
// or memory grows by a listing at every switch.
TEST(SectionRecords, EachListingTakesThePlaceOfTheOneBefore) {
  SectionRecords records;
  records.StartOver(Script("Edit 'A.pac';\nEdit 'B.pac';\nEdit 'S.sym';\n"));
  const SectionRecords::Numbers first = records.List(kPackages);
  for (int i = 0; i < 20; ++i) {
    records.List(kSymbols);
    records.Add({RPacInfo{}, RPacInfo{}, RPacInfo{}});
  }
  const SectionRecords::Numbers last = records.List(kPackages);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(records.Find(first.First), nullptr) << "a listing replaced is still found";
  ASSERT_NE(records.Find(last.First), nullptr);
  EXPECT_EQ(records.Find(last.First)->Name, "'A.pac'");
  EXPECT_EQ(records.Described(last.First + 1)->Name, "'B.pac'");
  const SectionRecords::Numbers added = records.Add({RPacInfo{}});
  EXPECT_EQ(added.First, last.End) << "a number given twice";
  EXPECT_EQ(records.Find(last.First), nullptr);
  EXPECT_EQ(records.size(), 1u);
}

}  // namespace
}  // namespace tarvik
