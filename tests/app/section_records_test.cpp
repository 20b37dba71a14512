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
  const SectionRecords::Numbers symbols = records.List(kSymbols);
  EXPECT_EQ(symbols.First, packages.End);
  ASSERT_NE(records.Find(packages.First + 1), nullptr);
  EXPECT_EQ(records.Find(packages.First + 1)->Name, "'B.pac'");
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

}  // namespace
}  // namespace tarvik
