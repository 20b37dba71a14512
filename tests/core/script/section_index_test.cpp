/*
 * Checks the section index over lists of script lines. JoinContinuedLines merges each line that
 * ends in a backslash with the next one, in place. BuildPacList joins the lines too, so every
 * index it records refers to the joined list. It then records each Edit section of the asked kind,
 * with its line range and cleaned description. CopyPacLines copies a section without its
 * description lines, sharing the source's bytes, and DetectGridUnit reads the unit of the first
 * grid line.
 */
#include "core/script/section_index.h"

#include <gtest/gtest.h>
#include "tests/core/line_list_printer.h"

namespace tarvik {
namespace {

TEST(DetectGridUnit, DecidesFromTheFirstGridLine) {
  struct Case {
    LineList Lines;
    std::uint8_t Unit;
  } cases[] = {
      {{"GRID MM 1;"}, kUnitMm},
      {{"grid mil 50;"}, kUnitMil},
      {{"Grid inch 0.05;"}, kUnitInch},
      {{"grid mic 10;"}, kUnitMicron},
      {{"grid 0.1;"}, kUnitNone},
      {{"grid mm mil;"}, kUnitMm},  // searched in this order: mm first
      {{"grid mil inch;"}, kUnitMil},
      {{"grid 5;", "grid mm;"}, kUnitNone},  // the first grid line decides alone
      {{"gridmm;", " grid mm;", "Edit 'a.pac';"}, kUnitNone},
      {{}, kUnitNone},
  };
  // Neither gridmm; nor a line with a leading blank counts as a grid line, so that case finds
  // none; an empty list gives none too.
  for (const Case& c : cases) {
    EXPECT_EQ(DetectGridUnit(c.Lines), c.Unit) << (c.Lines.empty() ? "" : c.Lines[0]);
  }
}

TEST(JoinContinuedLines, JoinsChainsAndKeepsTheLastBackslash) {
  // The first two lines drop their backslashes and take in c, giving abc. The lone backslash joins
  // the empty line after it into an empty line, and e with its backslash takes in the next empty
  // line. f is last, has nothing to join and keeps its backslash.
  LineList lines{"a\\", "b\\", "c", "d", "\\", "", "e\\", "", "f\\"};
  JoinContinuedLines(lines);
  EXPECT_EQ(lines, (LineList{"abc", "d", "", "e", "f\\"}));
}

TEST(JoinContinuedLines, JoinedLineThatStillEndsWithBackslashGoesOn) {
  // The first line ends in two backslashes. Joining the empty line drops one, so it still ends in
  // one and goes on to take in b, while c stays apart.
  LineList lines{"a\\\\", "", "b", "c"};
  JoinContinuedLines(lines);
  EXPECT_EQ(lines, (LineList{"ab", "c"}));
}

TEST(JoinContinuedLines, EmptyLineNeverContinues) {
  LineList lines{"", "x"};
  JoinContinuedLines(lines);
  EXPECT_EQ(lines, (LineList{"", "x"}));
}

TEST(JoinContinuedLines, LongChainBecomesOneLine) {
  LineList lines;
  // 100000 lines of ab plus a backslash, then end, join into one line of 100000 × 2 + 3 = 200003
  // characters.
  for (int i = 0; i < 100000; ++i) lines.push_back("ab\\");
  lines.push_back("end");
  JoinContinuedLines(lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 100000u * 2 + 3);
}

TEST(CleanDescr, DropsPrefixTagsQuotesAndSemicolons) {
  // The word Description and the quotes go, tags go, and the escaped newline leaves one blank; a
  // bare Description gives an empty string, and unquoted text is kept.
  EXPECT_EQ(CleanDescr("Description '<b>Chip</b>\\nsize 0805';"), "Chip size 0805");
  EXPECT_EQ(CleanDescr("Description 'a<p>b\\c<<b>b>';"), "a bc");
  EXPECT_EQ(CleanDescr("Description"), "");
  EXPECT_EQ(CleanDescr("Description x"), "x");
  EXPECT_EQ(CleanDescr("Description 'x\\;'\\'y;\\';"), "xy");
}

const LineList kScript = {
    "Grid mm;",                                // 0
    "Edit 'R1.pac';",                          // 1
    "Description '<b>Chip</b>\\nsize 0805';",  // 2
    "Wire 0.1 (0 0) (1 0);",                   // 3
    "Edit 'U1.sym';",                          // 4
    "Pin 'A' in none short r0 both 0 (0 0);",  // 5
    "Edit 'D1.dev';",                          // 6
    "Layer 1;",                                // 7
    "Edit 'C1.pac';",                          // 8
    "Description 'first",                      // 9
    "second';",                                // 10
    "Smd 1 1 0 (0 0);",                        // 11
};

TEST(BuildPacList, ListsPackagesWithRangesAndDescriptions) {
  LineList lines = kScript;
  PacNameList names;
  PacRecordList records;
  // Each name entry holds the quoted name and a pointer to a record that records owns, in the same
  // order.
  BuildPacList(lines, names, records, kPackages);
  ASSERT_EQ(names.size(), 2u);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(names[0].Name, "'R1.pac'");
  EXPECT_EQ(names[0].Record, records[0].get());
  const RPacInfo& r1 = *records[0];
  EXPECT_EQ(r1.LineStart, 1);
  EXPECT_EQ(r1.LineEnd, 3);  // ended by the symbol's Edit line
  EXPECT_EQ(r1.DescrStart, 2);
  EXPECT_EQ(r1.DescrEnd, 2);
  EXPECT_EQ(r1.Descr, "Chip size 0805");
  const RPacInfo& c1 = *records[1];
  EXPECT_EQ(c1.Name, "'C1.pac'");
  EXPECT_EQ(c1.LineStart, 8);
  EXPECT_EQ(c1.LineEnd, 11);  // the last section ends at the last line
  EXPECT_EQ(c1.DescrStart, 9);
  EXPECT_EQ(c1.DescrEnd, 10);
  EXPECT_EQ(c1.Descr, "firstsecond");  // joined without a separator
}

TEST(BuildPacList, OtherKindEndsSectionAndOpensNone) {
  LineList lines = kScript;
  PacNameList names;
  PacRecordList records;
  // Only the symbol is listed, and a section with no description gets a DescrStart of 0.
  BuildPacList(lines, names, records, kSymbols);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].Name, "'U1.sym'");
  EXPECT_EQ(names[0].Record->LineStart, 4);
  EXPECT_EQ(names[0].Record->LineEnd, 5);  // the device's Edit line ends it
  EXPECT_EQ(names[0].Record->DescrStart, 0);
}

TEST(BuildPacList, UnknownKindMeansPackagesAndRebuildsAppend) {
  LineList lines = kScript;
  PacNameList names;
  PacRecordList records;
  // Kind 7 lists packages. Each call clears names but appends to records, so after two calls
  // records holds four and the names point at the newest two.
  BuildPacList(lines, names, records, 7);
  BuildPacList(lines, names, records, kPackages);
  EXPECT_EQ(names.size(), 2u);  // names are cleared, records kept
  EXPECT_EQ(records.size(), 4u);
  EXPECT_EQ(names[1].Record, records[3].get());
}

TEST(BuildPacList, CaseRulesOfEditAndExtension) {
  // Only Edit in exactly that case counts, and only a lower-case .pac. The name is the text after
  // Edit up to the semicolon, quoted or not, and a bare Edit opens nothing.
  LineList lines{"edit 'a.pac';", "EDIT 'b.pac';", "Edit 'c.PAC';", "Edit x.pac y;", "Edit"};
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kPackages);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].Name, "x.pac y");  // the extension may stand anywhere
  EXPECT_EQ(names[0].Record->LineEnd, 4);
}

TEST(BuildPacList, IndexesReferToJoinedLines) {
  LineList lines{"Edit 'a.pac';", "Wire 0.1 \\", "(0 0) \\", "(1 0);", "Edit 'b.pac';", "x"};
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kPackages);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(lines[1], "Wire 0.1 (0 0) (1 0);");
  EXPECT_EQ(names[0].Record->LineEnd, 1);
  EXPECT_EQ(names[1].Record->LineStart, 2);
}

TEST(BuildPacList, SecondDescriptionMovesStartAndAppends) {
  LineList lines{"Edit 'a.pac';", "Description 'one';", "x", "Description 'two';"};
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kPackages);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->DescrStart, 3);
  EXPECT_EQ(records[0]->DescrEnd, 3);
  // The whole second line is appended; only the first 12 characters are dropped.
  EXPECT_EQ(records[0]->Descr, "oneDescription two");
}

TEST(BuildPacList, UnclosedDescriptionExcludesNothingFromTheCopy) {
  // The description never closes, so DescrEnd stays 0 while DescrStart is 1. With the end before
  // the start, CopyPacLines leaves nothing out and copies all three section lines.
  LineList lines{"Edit 'a.pac';", "Description 'never closed", "Wire 1 (0 0) (1 1)",
                 "Edit 'b.sym';"};
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kPackages);
  ASSERT_EQ(records.size(), 1u);
  const RPacInfo& r = *records[0];
  EXPECT_EQ(r.DescrStart, 1);
  EXPECT_EQ(r.DescrEnd, 0);
  LineList copy;
  CopyPacLines(lines, copy, r.LineStart, r.LineEnd, r.DescrStart, r.DescrEnd);
  EXPECT_EQ(copy.size(), 3u);
}

TEST(CopyPacLines, LeavesOutTheDescription) {
  // The stale entry shows the copy is replaced, not appended to; a start after the end copies
  // nothing.
  LineList copy{"stale"};
  CopyPacLines(kScript, copy, 8, 11, 9, 10);
  EXPECT_EQ(copy, (LineList{"Edit 'C1.pac';", "Smd 1 1 0 (0 0);"}));
  CopyPacLines(kScript, copy, 5, 4, 0, 0);
  EXPECT_TRUE(copy.empty());
}

// A part of a huge script costs its views, not a second copy of its bytes.
TEST(CopyPacLines, SharesTheBytesOfTheScript) {
  LineList copy;
  CopyPacLines(kScript, copy, 8, 11, 9, 10);
  ASSERT_EQ(copy.size(), 2u);
  // Equal data pointers show that each copied line views the script's own bytes.
  EXPECT_EQ(copy[0].data(), kScript[8].data());
  EXPECT_EQ(copy[1].data(), kScript[11].data());
  copy.push_back("Wire 1 (0 0) (1 1);");
  EXPECT_EQ(kScript.size(), 12u) << "the script keeps its lines";
}

TEST(CopyPacLines, StaysInsideTheSourceForAStaleRange) {
  LineList copy;
  CopyPacLines(kScript, copy, 10, 500, 0, 0);
  EXPECT_EQ(copy.size(), 2u);
  CopyPacLines(kScript, copy, -3, 0, 0, 0);
  EXPECT_EQ(copy, (LineList{"Grid mm;"}));
}

}  // namespace
}  // namespace tarvik
