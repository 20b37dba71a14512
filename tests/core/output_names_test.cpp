/*
 * Checks that SafeFileStem turns a section name into a stem that cannot leave the output folder,
 * and that OutputNamer hands out a different name on every call. The table cases run through one
 * parameterised test, each named after its row. Each OutputNamer test keeps one namer, since its
 * answers depend on what it has already handed out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/output_names.h"

namespace tarvik {
namespace {

// One table row: Name labels the generated test, Section is the input and Stem the expected stem.
struct StemCase {
  const char* Name;
  std::string Section;
  std::string Stem;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const StemCase& c, std::ostream* os) {
  *os << c.Name;
}

class SafeFileStemTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(SafeFileStemTest, KeepsOnlySafeBytesAndNeverLeavesTheFolder) {
  EXPECT_EQ(SafeFileStem(GetParam().Section), GetParam().Stem);
}

// Quotes come off only when both ends carry one, after the blanks around are trimmed, so "'R1.pac"
// keeps its lone quote as '_'. Leading dots become '_': "..\\..\\x" gives "__", then '_' for the
// backslash, keeps the inner "..", and ends "_x". Empty or all-blank input still yields "_".
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileStemTest,
    ::testing::Values(
        StemCase{"Quoted", "'R0805.pac'", "R0805.pac"},
        StemCase{"QuotedWithBlanksAround", "  '0207-10.pac' ", "0207-10.pac"},
        StemCase{"QuotesInside", "'it''s.pac'", "it__s.pac"},
        StemCase{"OneQuoteOnly", "'R1.pac", "_R1.pac"}, StemCase{"EmptyQuotes", "''", "_"},
        StemCase{"LoneQuote", "'", "_"}, StemCase{"QuotedDotDot", "'..'", "__"},
        StemCase{"QuotedParentPath", "'../x.pac'", "___x.pac"}, StemCase{"OnlyBlanks", "   ", "_"},
        StemCase{"Plain", "DIL-8_w.pac", "DIL-8_w.pac"},
        StemCase{"ParentPath", "../x.pac", "___x.pac"},
        StemCase{"AbsolutePath", "/etc/x.pac", "_etc_x.pac"},
        StemCase{"Backslashes", "..\\..\\x", "___.._x"}, StemCase{"DotDot", "..", "__"},
        StemCase{"Dot", ".", "_"}, StemCase{"OnlyDots", ".....", "_____"},
        StemCase{"HiddenFile", ".pac", "_pac"}, StemCase{"Empty", "", "_"},
        StemCase{"Blanks", "a b\tc", "a_b_c"}, StemCase{"NonAscii", "R\xC3\xA9\xE9", "R___"},
        StemCase{"Nul", std::string("a\0b", 3), "a_b"}),
    [](const ::testing::TestParamInfo<StemCase>& info) { return std::string(info.param.Name); });

TEST(SafeFileStem, LongNamesAreCut) {
  EXPECT_EQ(SafeFileStem(std::string(5000, 'x')), std::string(kMaxStemLength, 'x'));
  // A name of only dots is cut to length too, and every dot in it still becomes '_'.
  EXPECT_EQ(SafeFileStem(std::string(5000, '.')), std::string(kMaxStemLength, '_'));
}

TEST(OutputNamer, RepeatedNamesGetNumberedSuffixes) {
  OutputNamer namer;
  EXPECT_EQ(namer.Next("'A.pac'"), "A.pac");
  EXPECT_EQ(namer.Next("'B.pac'"), "B.pac");
  EXPECT_EQ(namer.Next("'A.pac'"), "A.pac-2");
  EXPECT_EQ(namer.Next("'A.pac'"), "A.pac-3");
}

// Names are compared without regard to case, so " 'a.pac' " takes the third number after A.pac and
// A.pac-2.
TEST(OutputNamer, ANameWithAndWithoutItsQuotesGetsTwoFiles) {
  OutputNamer namer;
  EXPECT_EQ(namer.Next("'A.pac'"), "A.pac");
  EXPECT_EQ(namer.Next("A.pac"), "A.pac-2");
  EXPECT_EQ(namer.Next(" 'a.pac' "), "a.pac-3");
}

TEST(OutputNamer, NamesThatBecomeEqualOrDifferOnlyInCaseAreKeptApart) {
  OutputNamer namer;
  EXPECT_EQ(namer.Next("a/b"), "a_b");
  EXPECT_EQ(namer.Next("a_b"), "a_b-2");
  EXPECT_EQ(namer.Next("A_B"), "A_B-3");
}

// A suffix already taken by a plain name is skipped: x-2 is in use, so the second x becomes x-3,
// and a later x-2 gets its own -2.
TEST(OutputNamer, SuffixNeverRepeatsANameItself) {
  OutputNamer namer;
  EXPECT_EQ(namer.Next("x-2"), "x-2");
  EXPECT_EQ(namer.Next("x"), "x");
  EXPECT_EQ(namer.Next("x"), "x-3");
  EXPECT_EQ(namer.Next("x-2"), "x-2-2");
}

TEST(OutputNamer, ManyEqualNamesStayDistinct) {
  OutputNamer namer;
  std::set<std::string> seen;
  // All 20000 calls for one name must differ, and the last is same-20000, so the numbering runs on
  // without gaps.
  for (int i = 0; i < 20000; ++i) EXPECT_TRUE(seen.insert(namer.Next("same")).second);
  EXPECT_TRUE(seen.count("same-20000"));
}

}  // namespace
}  // namespace tarvik
