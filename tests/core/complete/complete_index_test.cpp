// Listing parts for the complete drawing: names in any case, the unit in force per part, and the
// settings each part starts from.
#include "core/complete/complete_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/script/script_index.h"
#include "core/script/script_tokens.h"
#include "core/script/section_index.h"
#include "fuzz/index_difference.h"
#include "tests/support/generated_library.h"

namespace tarvik {
namespace {

using namespace std::string_literals;

std::vector<std::string> NamesListed(LineList lines, int kind) {
  std::vector<std::string> names;
  for (const CompletePart& part : BuildCompleteList(lines, kind)) names.push_back(part.Record.Name);
  return names;
}

TEST(BuildCompleteList, NamesInAnyCaseAndEditInAnyCase) {
  const LineList lines{"Grid mm;",
                       "EDIT 'SOT23.PAC';",
                       "Wire 0.1 (0 0) (1 0);",
                       "edit 'r0805.Pac';",
                       "  Edit 'OPAMP.SYM';",
                       "Edit 'DUAL.dev';",
                       "Edit R1.pac;",
                       "Edit;",
                       "Layer 21; Edit 'not.pac';",
                       "Edit 'plain.pac';"};
  EXPECT_EQ(NamesListed(lines, kPackages),
            (std::vector<std::string>{"'SOT23.PAC'", "'r0805.Pac'", "R1.pac", "'plain.pac'"}));
  EXPECT_EQ(NamesListed(lines, kSymbols), (std::vector<std::string>{"'OPAMP.SYM'"}));
  EXPECT_EQ(NamesListed(lines, kBothKinds),
            (std::vector<std::string>{"'SOT23.PAC'", "'r0805.Pac'", "'OPAMP.SYM'", "R1.pac",
                                      "'plain.pac'"}));
}

TEST(BuildCompleteList, ListsWhatTheClassicListShowsAsItShowsIt) {
  LineList classicLines{"Grid mil;",           "Edit 'A.pac';", "Description 'one';",
                        "Wire 1 (0 0) (1 1);", "Edit 'B.sym';", "Edit 'C.pac';",
                        "Rect (0 0) (1 1);"};
  LineList completeLines = classicLines;
  PacNameList names;
  PacRecordList records;
  BuildPacList(classicLines, names, records, kPackages);
  const CompletePartList parts = BuildCompleteList(completeLines, kPackages);
  ASSERT_EQ(parts.size(), names.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const RPacInfo& classic = *names[i].Record;
    const RPacInfo& complete = parts[i].Record;
    EXPECT_EQ(complete.Name, classic.Name);
    EXPECT_EQ(complete.LineStart, classic.LineStart);
    EXPECT_EQ(complete.LineEnd, classic.LineEnd);
    EXPECT_EQ(complete.DescrStart, classic.DescrStart);
    EXPECT_EQ(complete.DescrEnd, classic.DescrEnd);
    EXPECT_EQ(complete.Descr, classic.Descr);
  }
}

TEST(BuildCompleteList, EachPartTakesTheUnitInForceAtItsEditLine) {
  LineList lines{"Edit 'before.pac';",  // no grid line before: the file's first one
                 "Grid mil;",          "Edit 'mil.pac';",
                 "Grid inch 0.1;",
                 "Grid 0.05;",  // names no unit
                 "Edit 'inch.pac';",   "Set Wire_Bend 2; GRID MIC;",
                 "Edit 'micron.sym';", "Description 'Grid mm;';",
                 "Edit 'still.pac';",  "Grid mm;",
                 "Edit 'mm.pac';",     "Wire 0.1 (0 0) (1 0);",
                 "Grid mil;",  // inside the part: the next part's unit
                 "Edit 'last.pac';"};
  const CompletePartList parts = BuildCompleteList(lines, kBothKinds);
  std::vector<std::pair<std::string, std::uint8_t>> units;
  for (const CompletePart& part : parts) units.emplace_back(part.Record.Name, part.Start.GridUnit);
  EXPECT_EQ(units, (std::vector<std::pair<std::string, std::uint8_t>>{{"'before.pac'", kUnitMil},
                                                                      {"'mil.pac'", kUnitMil},
                                                                      {"'inch.pac'", kUnitInch},
                                                                      {"'micron.sym'", kUnitMicron},
                                                                      {"'still.pac'", kUnitMicron},
                                                                      {"'mm.pac'", kUnitMm},
                                                                      {"'last.pac'", kUnitMil}}));
}

TEST(BuildCompleteList, WithoutAnyGridLineTheFallbackUnit) {
  LineList lines{"Edit 'a.pac';", "Wire 10 (0 0) (100 0);"};
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].Start.GridUnit, kFallbackUnit);
}

TEST(BuildCompleteList, PartsStartFromTheSettingsTheScriptLeftBefore) {
  LineList lines{"Grid mm;",
                 "Edit 'first.pac';",
                 "Layer 25; Change Size 1.27; Change Drill 1.0;",
                 "Change Align center right;",
                 "Edit 'SYM1.SYM';",
                 "Change Width 0.254;",
                 "Grid mil;",
                 "Edit 'second.pac';",
                 "Description 'Layer 1; Change Size 2';",
                 "Change Shape Octagon; Change Roundness -50; Change Length Short;",
                 "Edit 'third.pac';"};
  const CompletePartList parts = BuildCompleteList(lines, kBothKinds);
  ASSERT_EQ(parts.size(), 4u);

  // Nothing set before the first part: the kind's start layer and the defaults.
  EXPECT_EQ(parts[0].Start.Layer, kPackageStartLayer);
  EXPECT_EQ(parts[0].Start.GridUnit, kUnitMm);
  CarriedSettings defaults;
  defaults.GridUnit = kUnitMm;
  defaults.Layer = kPackageStartLayer;
  EXPECT_EQ(parts[0].Start, defaults);

  const CarriedSettings& symbol = parts[1].Start;
  EXPECT_EQ(symbol.Layer, 25);
  EXPECT_NEAR(symbol.TextSizeMils, 50, 1e-4);  // 1.27 mm
  EXPECT_NEAR(symbol.DrillMils, 39.37, 0.01);
  EXPECT_EQ(symbol.Align, (TextAlignment{VerticalAlign::kCenter, HorizontalAlign::kRight}));

  // Lengths keep their size when the unit changes; the description's words are no commands.
  const CarriedSettings& second = parts[2].Start;
  EXPECT_EQ(second.GridUnit, kUnitMil);
  EXPECT_EQ(second.Layer, 25);
  EXPECT_NEAR(second.WireWidthMils, 10, 1e-4);
  EXPECT_NEAR(second.TextSizeMils, 50, 1e-4);

  const CarriedSettings& third = parts[3].Start;
  EXPECT_EQ(third.Shape, PadShape::kOctagon);
  EXPECT_EQ(third.SmdRoundness, 50);
  EXPECT_EQ(third.PinLengthMils, 100);
}

// The settings a part starts from are those of reading every command of each line before it
// that sets something, however the listing spares itself reading the rest of such a line, and
// however often the same line comes again.
TEST(BuildCompleteList, SettingLinesCarryEveryCommandTheyHold) {
  const std::vector<std::vector<std::string>> cases{
      {"Change Drill 1.2; Pad 1.6 Round 'P1' (1 2);"},
      {"Change Drill 1.2; Lay 22;"},
      {"Change Drill 1.2; Pad 1 'a' (0 0); CHA Size 3;"},
      {"Change Drill 1.2;Grid mil; Change Size 40;"},
      {"Pad 'a;b' (1 2); Layer 23;"},
      {"Grid 'a;' mil;"},
      {"Change Text 'x; Layer 3'; Layer 24; Wire 0.2 (0 0) (1 1);"},
      {"Change Size 2 #; Layer 26;"},
      {"Change Size 3; 'text; Layer 27'"},
      {"Change Size 1.5; Wire 0.2 (0 0) (1 1) (2 2) (3 3) (4 4) (5 5) (6 6) (7 7) (8 8);"},
      {"Layer 21;", "Change Drill 1;", "Layer 21; Change Size 4;", "Layer 21;"},
      {"Change Drill 1.2; Pad 1.6 Round 'P1' (1 2);", "Change Drill 0.6;",
       "Change Drill 1.2; Pad 1.6 Round 'P2' (3 4); Layer 28;",
       "Change Drill 1.2; Pad 1.6 Round 'P1' (1 2);"},
      {"Change Size 2;", "Change Size 2; Layer 29;", "Change Size 2;",
       "Change Size 2; Text 'a' (0 0);"},
  };
  for (const std::vector<std::string>& setting : cases) {
    std::vector<std::string> script{"Grid mm;"};
    script.insert(script.end(), setting.begin(), setting.end());
    CarriedSettings expected;
    std::string text;
    LineList lines;
    for (const std::string& line : script) {
      for (const ScriptCommand& command : ReadCommands(line)) ApplySetting(command, expected);
      text += line + "\n";
      lines.push_back(line);
    }
    text += "Edit 'a.pac';\n";
    lines.push_back("Edit 'a.pac';");
    if (expected.Layer == 0) expected.Layer = kPackageStartLayer;
    const ScriptIndex index(text);
    const CompletePartList parts = BuildCompleteList(index, kPackages);
    ASSERT_EQ(parts.size(), 1u) << ::testing::PrintToString(setting);
    EXPECT_EQ(parts[0].Start, expected) << ::testing::PrintToString(setting);
    EXPECT_EQ(BuildCompleteList(lines, kPackages).at(0).Start, expected)
        << ::testing::PrintToString(setting);
  }
}

// A line feed can stand in a line only when lines come from elsewhere than a file split into
// lines; the commands read it as a blank, and so does the listing, which once took it for part of
// the first word and missed the command.
TEST(BuildCompleteList, ReadsFirstWordsAfterTheBlanksTheCommandsSkip) {
  LineList lines{"\nLayer 25;", "\v\nEdit 'a.pac';", "\n\tChange Size 70;", "Edit 'b.pac';"};
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].Record.Name, "'a.pac'");
  EXPECT_EQ(parts[0].Start.Layer, 25);
  EXPECT_NEAR(parts[1].Start.TextSizeMils, 70, 1e-4);
}

TEST(BuildCompleteList, DescriptionEndsAtTheFirstSemicolonOutsideQuotes) {
  LineList lines{"Edit 'a.pac';",      "Description '<b>Chip</b>; 0805 &amp; more\\n",
                 "second line';",      "Wire 1 (0 0) (1 1);",
                 "Edit 'b.pac';",      "Description 'never closed",
                 "Wire 1 (0 0) (1 1);"};
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].Record.DescrStart, 1);
  EXPECT_EQ(parts[0].Record.DescrEnd, 2);
  EXPECT_EQ(parts[0].Record.LineEnd, 3);
  EXPECT_EQ(parts[0].Record.Descr, "Chip 0805 &amp more second line");
  // Never closed: it excludes no line, as in the classic list.
  EXPECT_EQ(parts[1].Record.DescrStart, 5);
  EXPECT_EQ(parts[1].Record.DescrEnd, 0);
  EXPECT_EQ(SectionLines(lines, parts[1].Record).size(), 3u);
}

// A quote left open runs the description no further than the next edit line: the parts after it
// are listed with descriptions of their own, and the pass over the script stays one.
TEST(BuildCompleteList, AnUnclosedQuoteEndsAtTheNextEditLine) {
  LineList lines{"Edit 'a.pac';",       "Description 'open; still open",
                 "Wire 1 (0 0) (1 1);", "EDIT 'b.PAC';",
                 "Description 'two';",  "Edit 'c.sym';",
                 "Edit 'd.pac';"};
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].Record.LineEnd, 2);
  EXPECT_EQ(parts[0].Record.Descr, "open still openWire 1 (0 0) (1 1)");
  EXPECT_EQ(parts[1].Record.Name, "'b.PAC'");
  EXPECT_EQ(parts[1].Record.DescrStart, 4);
  EXPECT_EQ(parts[1].Record.DescrEnd, 4);
  EXPECT_EQ(parts[1].Record.Descr, "two");
  EXPECT_EQ(parts[2].Record.Name, "'d.pac'");
}

TEST(BuildCompleteList, JoinsContinuedLinesFirst) {
  LineList lines{"Edit 'a.pac';", "Wire 1 (0 0) \\", "(1 1);", "Edit 'b.pac';"};
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Wire 1 (0 0) (1 1);");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1].Record.LineStart, 2);
}

TEST(BuildCompleteList, NamesAndLookUpByEditLine) {
  LineList lines{"Edit 'a.pac';", "Wire 1 (0 0) (1 1);", "Edit 'b.PAC';", "Edit 'c.pac';"};
  const CompletePartList parts = BuildCompleteList(lines, kPackages);
  const PacNameList names = NamesOf(parts);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1].Name, "'b.PAC'");
  EXPECT_EQ(names[1].Record, &parts[1].Record);
  EXPECT_EQ(FindPartAt(parts, 2), &parts[1]);
  EXPECT_EQ(FindPartAt(parts, 3), &parts[2]);
  EXPECT_EQ(FindPartAt(parts, 1), nullptr);
  EXPECT_EQ(FindPartAt(parts, 9), nullptr);
}

// Scripts of every form the listing reads: cases, breaks, continued lines, quotes, settings.
const std::vector<std::string> kOddTexts = {
    ""s,
    "Edit 'a.pac';"s,
    "Grid mm;\nLayer 21;\nEDIT 'SOT23.PAC';\nWire 0.1 (0 0) (1 0);\nedit 'r.Pac';\n"s,
    "  Edit 'OPAMP.SYM';\r\nPin 'A' (0 0);\r\nEdit 'DUAL.dev';\r\nEdit 'b.pac';\r\n"s,
    "Layer 21; Edit 'not.pac';\nEdit R1.pac; Layer 51;\nWire 1 (0 0) (1 1);\n"s,
    "Edit 'a.pac';\rDescription 'one\rtwo';\rWire;\rEdit 'b.sym';\r"s,
    "Edit 'a.pac';\nDescription 'it''s; open\nEdit 'b.pac';\nDescription 'x';\n"s,
    "Edit 'a.pac';\nWire 1 (0 0) \\\n(1 1);\nEdit 'b.pac';\nWire 1 \\"s,
    "Ed\\\nit 'a.pac';\nChange Drill 1.2\\\n;\nEdit 'b.pac';\n"s,
    "\\\nEdit 'a.pac';\n\\\n\\\n"s,
    "Grid mil;\nEdit 'a.pac';\nWi\0re;\nEdit 'b.pac';\n"s,
    "Edit 'a.pac';\nGrid inch;\nChange Size 0.1;\nEdit 'b.pac';\nText 'x' (0 0);\n"s,
    // Setting commands after blanks, after other commands, in short forms, and words that only
    // start like them.
    "Grid mm;\nEdit 'a.pac';\n  layer 22;\nWire 1 (0 0) (1 1); lay 23;\nEdit 'b.pac';\n"
    "Wire 1 (0 0) (1 1);\t;  CHANGE Size 3 ;\nLabel (0 0);\nCircle 1 (0 0) (1 1);\n"
    "Edit 'c.pac';\n\tgrid inch;\nWire 1 (0 0) (1 1);;\f g\n"s,
    "\tedit 'a.pac';\n \tdescription 'x\nstill; ';\n Edit 'b.PAC';\n  DESCRIPTION 'y';\n"s,
    // Descriptions before any part, late in a part, begun again inside one, continued, and
    // words that only start like edit or description.
    "Description 'none';\nlayer 94;\nedit 'a.sym';\ndelete;\nDescriptions 'x';\nPin 'A' (0 0);\n"
    "Description 'late\ndescription 'again; ';\nlayer 95;\nEDIT'b.sym';\nDescr\\\niption 'c';\n"
    "editor;\nedit('c.sym');\r\n Change Length Short;\rEdit 'd.dev';\nDescription 'e\nEdit 'e.pac';\n"s,
};

// The window lists from the script's index, one joined line at a time, without a copy of the
// whole: each text must list the same parts, from the same settings, with the same lines.
TEST(BuildCompleteList, FromTheIndexAsFromTheJoinedLines) {
  for (const std::string& text : kOddTexts) {
    const ScriptIndex index(text);
    EXPECT_EQ(fuzzing::CompleteListDifference(index, index.JoinedLines()), "")
        << "text: " << ::testing::PrintToString(text);
  }
  const std::string library = testing::GenerateLibrary(30, 20);
  const ScriptIndex index(library);
  EXPECT_EQ(fuzzing::CompleteListDifference(index, index.JoinedLines()), "");
}

// The window lists for drawing from the lines the index marks, and settles each part's settings
// when it is first drawn: the same parts, and the same settings whichever part comes first.
TEST(BuildCompleteList, FromMarkedLinesSettledLaterAsFromEveryLine) {
  std::vector<std::string> texts = kOddTexts;
  texts.push_back(testing::GenerateLibrary(30, 20));
  for (const std::string& text : texts) {
    EXPECT_EQ(fuzzing::MarkedListDifference(std::make_shared<const ScriptIndex>(text)), "")
        << "text: " << ::testing::PrintToString(text);
  }
}

// Finding parts in a folder reads each file in pieces, keeping none of it: every text lists as
// from its whole text, with lines, CR LF pairs and continued lines across the pieces.
TEST(BuildCompleteList, ForFindingAFileReadInPiecesListsAsFromItsText) {
  std::vector<std::string> texts = kOddTexts;
  texts.push_back(testing::GenerateLibrary(30, 20));
  for (const std::string& text : texts) {
    EXPECT_EQ(fuzzing::FindingListDifference(text, ScriptIndex(text)), "")
        << "text: " << ::testing::PrintToString(text);
  }
  const std::string path = ::testing::TempDir() + "tarvik-finding.scr";
  // Larger than a piece, its lines ending in CR LF.
  std::string library;
  for (const char c : testing::GenerateLibrary(4000, 20)) {
    if (c == '\n') library += '\r';
    library += c;
  }
  ASSERT_TRUE(testing::WriteTextFile(path, library));
  const CompleteFileListing listed = ListPartsOfFile(path, kEveryKind);
  ASSERT_TRUE(listed.Ok()) << listed.Error;
  const CompletePartList whole =
      BuildCompleteList(ScriptIndex(library), kEveryKind, ListedFor::kFinding);
  ASSERT_EQ(listed.Parts.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(std::tie(listed.Parts[i].Record.Name, listed.Parts[i].Record.LineEnd,
                       listed.Parts[i].Record.Descr, listed.Parts[i].TextEnd),
              std::tie(whole[i].Record.Name, whole[i].Record.LineEnd, whole[i].Record.Descr,
                       whole[i].TextEnd));
  }

  const CompleteFileListing tooLarge = ListPartsOfFile(path, kEveryKind, 1000);
  EXPECT_TRUE(tooLarge.TooLarge);
  EXPECT_TRUE(tooLarge.Parts.empty());
  const CompleteFileListing missing = ListPartsOfFile(path + ".gone", kEveryKind);
  EXPECT_NE(missing.Error.find(path + ".gone"), std::string::npos) << missing.Error;
  std::remove(path.c_str());
}

// Finding parts lists every kind in one pass without the settings: the same parts, in file order,
// with the same lines and descriptions as the three listings for drawing.
TEST(BuildCompleteList, ForFindingListsEveryKindAsTheListingsForDrawing) {
  std::vector<std::string> texts = kOddTexts;
  texts.push_back(testing::GenerateLibrary(30, 20));
  for (const std::string& text : texts) {
    const ScriptIndex index(text);
    CompletePartList drawn;
    for (const int kind : {kPackages, kSymbols, kDevices}) {
      for (CompletePart& part : BuildCompleteList(index, kind)) drawn.push_back(std::move(part));
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](const CompletePart& a, const CompletePart& b) {
      return a.Record.LineStart < b.Record.LineStart;
    });
    const CompletePartList found = BuildCompleteList(index, kEveryKind, ListedFor::kFinding);
    ASSERT_EQ(found.size(), drawn.size()) << ::testing::PrintToString(text);
    for (std::size_t i = 0; i < found.size(); ++i) {
      const RPacInfo& a = found[i].Record;
      const RPacInfo& b = drawn[i].Record;
      EXPECT_EQ(found[i].Kind, drawn[i].Kind);
      EXPECT_EQ(std::tie(a.Name, a.LineStart, a.LineEnd, a.DescrStart, a.DescrEnd, a.Descr),
                std::tie(b.Name, b.LineStart, b.LineEnd, b.DescrStart, b.DescrEnd, b.Descr))
          << ::testing::PrintToString(text) << " part " << i;
      EXPECT_EQ(std::tie(found[i].TextStart, found[i].TextEnd),
                std::tie(drawn[i].TextStart, drawn[i].TextEnd));
    }
  }
}

}  // namespace
}  // namespace tarvik
