// Which drawing lines the classic drawing draws and which it leaves out.
#include "core/classic/classic_coverage.h"

#include <gtest/gtest.h>

#include "core/classic/render_state.h"

namespace tarvik {
namespace {

struct CoverageCase {
  const char* Line;
  LineCoverage Expected;
};

TEST(ClassicCoverage, OneCommandALineAsTheClassicDrawingReadsIt) {
  using enum LineCoverage;
  const CoverageCase cases[] = {
      {"Edit 'x.pac';", kNotDrawing},
      {"Layer 21;", kNotDrawing},
      {"Change Drill 0.8;", kNotDrawing},
      {"Wire 0.1 (0 0) (1 0);", kDrawn},
      {"Circle 0.1 (0 0) (1 0);", kDrawn},
      {"Text '>NAME' R0 (0 0);", kDrawn},
      {"Pin 'A' In None Short R0 Both 0 (0 0);", kDrawn},
      {"Smd 1 1 -20 '1' (0 0);", kDrawn},
      {"Change Drill 0.8; Pad 1.6 Round '1' (0 0);", kDrawn},
      // A rotation word adds a number, so the count no longer fits.
      {"Smd 1 1 -20 R90 '1' (0 0);", kLeftOut},
      {"Rect R0 (0 0) (1 1);", kLeftOut},
      // A pad is read only after a drill change on its line.
      {"Pad 1.6 Round '1' (0 0);", kLeftOut},
      {"Hole 1 (0 0);", kLeftOut},
      {"Polygon 0.1 (0 0) (1 0) (1 1);", kLeftOut},
      {"Wire 0.1 (5 5);", kLeftOut},
      {"wire  0.1 (0 0) (1 0);", kDrawn},
      {"\tWire 0.1 (0 0) (1 0);", kLeftOut},
      // The line is read as its first command only.
      {"Layer 21; Wire 0.1 (0 0) (1 0);", kLeftOut},
      {"Wire 0.1 (0 0) (1 0); Wire 0.1 (2 2) (3 3);", kLeftOut},
  };
  LineList section;
  for (const CoverageCase& c : cases) section.push_back(c.Line);
  const std::vector<LineCoverage> coverage = ClassicCoverage(section);
  ASSERT_EQ(coverage.size(), std::size(cases));
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    EXPECT_EQ(coverage[i], cases[i].Expected) << cases[i].Line;
  }
  EXPECT_EQ(TallyOf(coverage), (DrawingLineTally{7, 16}));
}

}  // namespace
}  // namespace tarvik
