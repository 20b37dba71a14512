// Orientation words: R with any angle, after M and S in either order.
#include "core/script/orientation.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ReadOrientation, RotationWordsWithMirrorAndSpin) {
  struct Case {
    const char* Word;
    bool Valid;
    double Angle;
    bool Mirror;
    bool Spin;
  };
  // A word is M and S in either order, at most once each, then R and a number that may be negative
  // or fractional, in any case. A word is refused when R has no number, a letter repeats or
  // anything follows the number.
  const Case cases[] = {
      {"R0", true, 0, false, false},       {"r90", true, 90, false, false},
      {"MR180", true, 180, true, false},   {"SR0", true, 0, false, true},
      {"SMR45.5", true, 45.5, true, true}, {"MSR270", true, 270, true, true},
      {"R-90", true, -90, false, false},   {"R", false, 0, false, false},
      {"MMR90", false, 0, false, false},   {"R90x", false, 0, false, false},
      {"X90", false, 0, false, false},     {"Round", false, 0, false, false},
      {"", false, 0, false, false},
  };
  for (const Case& c : cases) {
    const std::optional<Orientation> read = ReadOrientation(c.Word);
    ASSERT_EQ(read.has_value(), c.Valid) << c.Word;
    // Refused words have no fields to compare, so their listed values are never checked.
    if (!read) continue;
    EXPECT_DOUBLE_EQ(read->Angle, c.Angle) << c.Word;
    EXPECT_EQ(read->Mirror, c.Mirror) << c.Word;
    EXPECT_EQ(read->Spin, c.Spin) << c.Word;
  }
}

}  // namespace
}  // namespace tarvik
