// How a length's unit is shown: its name, and decimals down to a tenth of a mil.
#include "app/unit_text.h"

#include <gtest/gtest.h>

#include "core/script/script_words.h"

namespace tarvik {
namespace {

TEST(UnitTextTest, NamesEachUnitAndShowsItsDecimals) {
  const struct {
    std::uint8_t Unit;
    const char* Name;
    int Decimals;
  } cases[] = {
      {kUnitMm, "mm", 3},         {kUnitInch, "inch", 4},  {kUnitMil, "mil", 1},
      {kUnitMicron, "micron", 0}, {kUnitNone, "units", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(UnitText(c.Unit), QString::fromLatin1(c.Name));
    EXPECT_EQ(DecimalsFor(MilsPerUnit(c.Unit)), c.Decimals);
  }
}

}  // namespace
}  // namespace tarvik
