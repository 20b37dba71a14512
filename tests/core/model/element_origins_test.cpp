// File lines of the elements of a part, past continued lines and descriptions.
#include "core/model/element_origins.h"

#include <gtest/gtest.h>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/script/line_origins.h"
#include "core/script/section_index.h"

namespace tarvik {
namespace {

// The raw lines hold a description over two lines, a wire continued by a backslash, and two
// elements on one line.
TEST(FileLineOf, CountsTheLinesOfTheFile) {
  const LineList raw{"Grid mil;",                   // 1
                     "Edit 'a.pac';",               // 2
                     "Description 'two",            // 3
                     "lines';",                     // 4
                     "Wire 5 (0 0) \\",             // 5
                     "(10 0);",                     // 6
                     "Pad '1' (0 0); Hole (5 5);",  // 7
                     "Edit 'b.pac';",               // 8
                     "Smd 10 10 (0 0);"};           // 9
  // A copy goes to BuildCompleteList, since it takes the lines to change them, while raw keeps the
  // file as written for FirstFileLines.
  LineList lines = raw;
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  const std::vector<std::int32_t> firsts = FirstFileLines(raw);
  std::vector<std::int32_t> found;
  for (const CompletePart& part : parts) {
    const PartReading reading = ReadCompletePart(SectionLines(lines, part.Record), part.Start);
    // The indexes of the section's lines within the whole list, mapping element lines back to the
    // list.
    const std::vector<std::int32_t> partLines = SectionLineIndexes(part.Record, lines.size());
    for (const PartElement& element : reading.Model.Elements) {
      found.push_back(FileLineOf(element, partLines, firsts));
    }
  }
  EXPECT_EQ(found, (std::vector<std::int32_t>{5, 7, 7, 9}));
  // Indexes that reach no line give none.
  PartElement far;
  far.Line = 3;
  // Index 3 is past a two-entry list, so it gives 0.
  EXPECT_EQ(FileLineOf(far, {0, 1}, firsts), 0);
  // Index 3 reaches 40, past the file's lines, so it also gives 0.
  EXPECT_EQ(FileLineOf(far, {0, 1, 2, 40}, firsts), 0);
}

}  // namespace
}  // namespace tarvik
