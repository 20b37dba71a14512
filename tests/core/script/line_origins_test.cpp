// Where joined lines and section lines stand in the file.
#include "core/script/line_origins.h"

#include <gtest/gtest.h>

#include "core/script/section_index.h"

namespace tarvik {
namespace {

TEST(FirstFileLines, CountsEveryLineAContinuedLineTakes) {
  const LineList raw{"a", "b \\", "c \\", "d", "e", "f\\\\", "", "g", "h\\"};
  LineList joined = raw;
  JoinContinuedLines(joined);
  const std::vector<std::int32_t> firsts = FirstFileLines(raw);
  ASSERT_EQ(firsts.size(), joined.size());
  // "f\\" joined with the empty line leaves "f\", which goes on with "g".
  EXPECT_EQ(joined, (LineList{"a", "b c d", "e", "fg", "h\\"}));
  EXPECT_EQ(firsts, (std::vector<std::int32_t>{1, 2, 5, 6, 9}));
}

TEST(FirstFileLines, AgreesWithJoiningOnEveryShortMixOfLines) {
  // Every list of four lines made of these pieces.
  const std::string_view pieces[] = {"", "x", "\\", "x\\", "\\\\"};
  for (int code = 0; code < 625; ++code) {
    LineList raw;
    for (int i = 0, rest = code; i < 4; ++i, rest /= 5) raw.push_back(pieces[rest % 5]);
    LineList joined = raw;
    JoinContinuedLines(joined);
    EXPECT_EQ(FirstFileLines(raw).size(), joined.size()) << code;
  }
}

TEST(SectionLineIndexes, LeaveOutTheDescriptionAsSectionLinesDoes) {
  RPacInfo record;
  record.LineStart = 3;
  record.LineEnd = 8;
  record.DescrStart = 4;
  record.DescrEnd = 5;
  EXPECT_EQ(SectionLineIndexes(record, 20), (std::vector<std::int32_t>{3, 6, 7, 8}));
  // Cut to the script.
  EXPECT_EQ(SectionLineIndexes(record, 7), (std::vector<std::int32_t>{3, 6}));
}

}  // namespace
}  // namespace tarvik
