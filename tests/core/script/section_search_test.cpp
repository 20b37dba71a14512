/*
 * Checks the search for sections that match a pattern. FindMatchingSections joins continued lines
 * in the list it is given, then reports each hit with its name, its kind, its place in the list of
 * its kind and its first line. The classic drawing finds packages and symbols; the complete
 * drawing finds devices too. SearchScriptFile does the same from a file, or returns an error that
 * names the path. The complete drawing's file search must agree with loading the lines and
 * searching them.
 */
#include "core/script/section_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/section_index.h"

namespace tarvik {
namespace {

const LineList kMixedScript = {
    "Grid mm;",                                    // 0
    "Edit 'R1.pac';",                              // 1
    "Description '<b>Resistor</b>\\nsize 0805';",  // 2
    "Wire 0.1 (0 0) (1 0);",                       // 3
    "Edit 'OPAMP.sym';",                           // 4
    "Description 'Operational \\",                 // 5, continued
    "amplifier';",                                 // 6
    "Pin 'A' in none short r0 both 0 (0 0);",      // 7
    "Edit 'R2.pac';",                              // 8
    "Edit 'RES.sym';",                             // 9
    "Description 'resistor';",                     // 10
    "Edit 'LIB.dev';",                             // 11
    "Description 'resistor network';",             // 12
};

std::vector<std::string> HitNames(const std::vector<SectionHit>& hits) {
  std::vector<std::string> names;
  for (const SectionHit& hit : hits) names.push_back(hit.Name);
  return names;
}

TEST(FindMatchingSections, ListsBothKindsInFileOrderWithTheirListPlaces) {
  LineList lines = kMixedScript;
  // RES finds R1.pac by its description and RES.sym by its name. RES.sym is symbol 1 because
  // OPAMP.sym comes first, and the device LIB.dev is not searched.
  const std::vector<SectionHit> hits = FindMatchingSections(lines, SectionMatcher("RES"));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Name, "'R1.pac'");
  EXPECT_EQ(hits[0].Kind, kPackages);
  EXPECT_EQ(hits[0].Ordinal, 0);
  EXPECT_EQ(hits[1].Name, "'RES.sym'");
  EXPECT_EQ(hits[1].Kind, kSymbols);
  EXPECT_EQ(hits[1].Ordinal, 1);
  // Lines are joined as the section list joins them, so places agree with the list.
  EXPECT_EQ(hits[1].LineStart, 8);
  EXPECT_EQ(lines.size(), kMixedScript.size() - 1);
}

TEST(FindMatchingSections, AgreesWithTheSectionListOfEachKind) {
  for (const int kind : {kPackages, kSymbols}) {
    // Each function rewrites the list it is given, so each gets its own copy.
    LineList searched = kMixedScript;
    LineList listed = kMixedScript;
    PacNameList names;
    PacRecordList records;
    BuildPacList(listed, names, records, kind);
    // The empty pattern matches everything, so every listed section of the kind is checked against
    // its hit.
    for (const SectionHit& hit : FindMatchingSections(searched, SectionMatcher(""))) {
      if (hit.Kind != kind) continue;
      ASSERT_LT(static_cast<std::size_t>(hit.Ordinal), names.size());
      EXPECT_EQ(names[hit.Ordinal].Name, hit.Name);
      EXPECT_EQ(names[hit.Ordinal].Record->LineStart, hit.LineStart);
    }
  }
}

TEST(FindMatchingSections, MatchesTheJoinedCleanedDescriptionOnly) {
  struct Case {
    const char* Pattern;
    std::vector<std::string> Names;
  } cases[] = {
      {"operational amplifier", {"'OPAMP.sym'"}},  // across the continued line
      {"<b>", {}},                                 // tags are cleaned away
      {"network", {}},                             // no package or symbol of that kind
      {"r2", {"'R2.pac'"}},
      {"Wire", {}},  // drawing lines are not searched
  };
  // network occurs only in the device's description, which this drawing does not search; r2
  // matches by name, though R2.pac has no description.
  for (const Case& c : cases) {
    LineList lines = kMixedScript;
    EXPECT_EQ(HitNames(FindMatchingSections(lines, SectionMatcher(c.Pattern))), c.Names)
        << c.Pattern;
  }
}

// Devices are drawn by the complete drawing alone: it finds them by name and description, each
// with its place in the list of devices, among the packages and symbols in file order.
TEST(FindMatchingSections, TheCompleteDrawingFindsDevicesToo) {
  struct Case {
    const char* Pattern;
    Drawing Which;
    std::vector<std::string> Names;
  } cases[] = {
      {"network", Drawing::kComplete, {"'LIB.dev'"}},
      {"lib.dev", Drawing::kComplete, {"'LIB.dev'"}},
      {"network", Drawing::kClassic, {}},
      {"res", Drawing::kComplete, {"'R1.pac'", "'RES.sym'", "'LIB.dev'"}},
  };
  for (const Case& c : cases) {
    LineList lines = kMixedScript;
    // With the complete drawing, res finds all three in file order, and LIB.dev, the only device,
    // has place 0 in the device list.
    const std::vector<SectionHit> hits =
        FindMatchingSections(lines, SectionMatcher(c.Pattern), c.Which);
    EXPECT_EQ(HitNames(hits), c.Names) << c.Pattern;
    for (const SectionHit& hit : hits) {
      if (hit.Name == "'LIB.dev'") {
        EXPECT_EQ(hit.Kind, kDevices);
        EXPECT_EQ(hit.Ordinal, 0);
      }
    }
  }
}

TEST(SearchScriptFile, ReadsTheFileOrNamesWhyNot) {
  const std::filesystem::path folder = ::testing::TempDir();
  const std::string path = (folder / "section_search_test.scr").string();
  {
    // Written in binary so the CRLF endings reach the file unchanged; the inner scope closes the
    // file before it is read.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "Edit 'A.pac';\r\nDescription 'first';\r\nEdit 'B.sym';\r\n";
  }
  const ScriptSearchResult found = SearchScriptFile(path, SectionMatcher("b.sym"));
  EXPECT_TRUE(found.Ok()) << found.Error;
  EXPECT_EQ(HitNames(found.Hits), std::vector<std::string>{"'B.sym'"});
  // After the file is removed the search fails with an error naming the path and no hits.
  std::remove(path.c_str());

  const ScriptSearchResult missing = SearchScriptFile(path, SectionMatcher("b"));
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.Error.find(path), std::string::npos) << missing.Error;
  EXPECT_TRUE(missing.Hits.empty());
}

// The complete drawing searches a file from its index, both kinds in one listing: it must find
// what the search of its joined lines finds, at the same places, and fail as the other does.
TEST(SearchScriptFile, TheCompleteDrawingFindsWhatItsLinesHold) {
  const std::filesystem::path folder = ::testing::TempDir();
  const std::string path = (folder / "section_search_complete_test.scr").string();
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The extra lines add bare LF endings and odd cases of Edit and of the extensions.
    for (const std::string_view line : kMixedScript) file << line << "\r\n";
    file << "edit 'lower.PAC';\nDescription 'a resistor';\nEDIT 'UPPER.SYM';\n";
  }
  for (const char* pattern : {"", "res", "operational amplifier", "r2", "upper", "*.pac"}) {
    // The lines are loaded afresh for each pattern, since the search joins them in place.
    LineList lines = LoadLineList(path).Lines;
    const std::vector<SectionHit> expected =
        FindMatchingSections(lines, SectionMatcher(pattern), Drawing::kComplete);
    const ScriptSearchResult found =
        SearchScriptFile(path, SectionMatcher(pattern), Drawing::kComplete);
    ASSERT_TRUE(found.Ok()) << found.Error;
    ASSERT_EQ(found.Hits.size(), expected.size()) << pattern;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(found.Hits[i].Name, expected[i].Name) << pattern;
      EXPECT_EQ(found.Hits[i].Kind, expected[i].Kind) << pattern;
      EXPECT_EQ(found.Hits[i].Ordinal, expected[i].Ordinal) << pattern;
      EXPECT_EQ(found.Hits[i].LineStart, expected[i].LineStart) << pattern;
    }
  }
  std::remove(path.c_str());
  // With the file gone, both drawings report the same error.
  EXPECT_EQ(SearchScriptFile(path, SectionMatcher("b"), Drawing::kComplete).Error,
            SearchScriptFile(path, SectionMatcher("b")).Error);
}

}  // namespace
}  // namespace tarvik
