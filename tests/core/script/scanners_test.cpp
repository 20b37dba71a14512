/*
 * Checks the scanners that pull numbers, points, words and command kinds out of one script line.
 * TokenToFloat gives a number only when the whole token forms one. ScanNumbers and ScanPoints
 * count all that a line holds but store into fixed lists, numbers from index 1 and points from
 * index 0. SplitWords fills words from index 1, lowercased and cut to 30 characters. Guard fields
 * around the lists catch writes past their end.
 */
#include "core/script/scanners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvik {
namespace {

struct TokenCase {
  std::string Token;
  float Value;
};

TEST(TokenToFloat, WholeTokenMustFormTheNumber) {
  const TokenCase cases[] = {
      {"5", 5.0f},   {"5.", 5.0f},  {".5", 0.5f},  {"+5", 5.0f},    {"-2.25", -2.25f},
      {".", 0.0f},   {"-", 0.0f},   {"+-1", 0.0f}, {"1.2.3", 0.0f}, {"1-2", 0.0f},
      {"1-3", 0.0f}, {"--1", 0.0f}, {"0.1", 0.1f}, {"007", 7.0f},
  };
  // A token that is not wholly a number, such as "1.2.3" or "+-1", gives 0. Exact equality means
  // "0.1" must round as the literal 0.1f does.
  for (const TokenCase& c : cases) EXPECT_EQ(TokenToFloat(c.Token), c.Value) << c.Token;
}

TEST(TokenToFloat, HugeAndTinyDigitRunsStayDefined) {
  // Overflow gives a signed infinity and underflow gives zero, never an error.
  EXPECT_EQ(TokenToFloat(std::string(400, '9')), INFINITY);
  EXPECT_EQ(TokenToFloat("-" + std::string(400, '9')), -INFINITY);
  EXPECT_EQ(TokenToFloat(std::string(50, '9')), INFINITY);  // beyond a float, within a double
  EXPECT_EQ(TokenToFloat("0." + std::string(400, '0') + "1"), 0.0f);
  EXPECT_TRUE(std::signbit(TokenToFloat("-0")));
}

TEST(ScanNumbers, CountsNumbersEndedByDelimitersAndCollectsQuotes) {
  // Stored numbers start at n[1]. R90 counts as 90, while the quoted 'R1' goes to quoted, giving 3
  // numbers.
  NumberList n{};
  std::string quoted;
  EXPECT_EQ(ScanNumbers("text 'R1' R90 (1.5 2);", n, quoted), 3);
  EXPECT_EQ(n[1], 90.0f);
  EXPECT_EQ(n[2], 1.5f);
  EXPECT_EQ(n[3], 2.0f);
  EXPECT_EQ(quoted, "R1");
}

TEST(ScanNumbers, EdgeCases) {
  struct Case {
    std::string Line;
    int Count;
    std::vector<float> Values;
    std::string Quoted;
  } cases[] = {
      {"layer 21;", 1, {21}, ""},
      {"layer 21", 0, {}, ""},  // a token without a following delimiter is dropped
      {"x 'ab' 'cd' 3;", 1, {3}, "abcd"},
      {"x 'it''s';", 0, {}, "its"},
      {"x '12 34' 5;", 1, {5}, "12 34"},
      {"x 1\t2 ;", 1, {12}, ""},  // a tab does not separate
      {"wire 0.5(1 2);", 2, {0.51f, 2}, ""},
      {"x 1.5mm;", 1, {1.5f}, ""},
      {"x - +-1 1.2.3 4;", 4, {0, 0, 0, 4}, ""},
      {"x 1e-3;", 1, {0}, ""},
      {"", 0, {}, ""},
  };
  // A tab joins "1" and "2" into 12, and "(" does not end "0.5", so it runs on into 0.51. "1e-3"
  // counts but gives 0.
  for (const Case& c : cases) {
    NumberList n{};
    // quoted starts as "stale" so that each case shows it is reset.
    std::string quoted = "stale";
    EXPECT_EQ(ScanNumbers(c.Line, n, quoted), c.Count) << c.Line;
    for (std::size_t i = 0; i < c.Values.size(); ++i) EXPECT_EQ(n[i + 1], c.Values[i]) << c.Line;
    EXPECT_EQ(quoted, c.Quoted) << c.Line;
  }
}

TEST(ScanNumbers, CountsBeyondTheRoomButStoresOnlyTwenty) {
  std::string line = "x";
  for (int i = 1; i <= 5000; ++i) line += " " + std::to_string(i);
  line += ";";
  // Guard cells around the list catch any write past its room.
  struct Guarded {
    float Before = -1;
    NumberList Numbers{};
    float After = -1;
  } g;
  std::string quoted;
  EXPECT_EQ(ScanNumbers(line, g.Numbers, quoted), 5000);
  // Only n[1] to n[20] are written, so the last kept is 20 and both guards stay -1.
  EXPECT_EQ(g.Numbers[20], 20.0f);
  EXPECT_EQ(g.Before, -1.0f);
  EXPECT_EQ(g.After, -1.0f);
}

TEST(ScanPoints, WidthEntriesAndPoints) {
  PointList p{};
  ASSERT_EQ(ScanPoints("wire 0.15 (1 2) (3 4);", p), 3);
  EXPECT_EQ(p[0].X, 0.15f);
  // A lone number before the groups becomes an entry whose Y is kWidthMarker.
  EXPECT_EQ(p[0].Y, kWidthMarker);
  EXPECT_EQ(p[1].X, 1.0f);
  EXPECT_EQ(p[1].Y, 2.0f);
  EXPECT_EQ(p[2].X, 3.0f);
  EXPECT_EQ(p[2].Y, 4.0f);
}

TEST(ScanPoints, RotationWordQuotesAndOddGroups) {
  PointList p{};
  // Numbers inside quotes are skipped, and R90 becomes a marker entry of 90.
  ASSERT_EQ(ScanPoints("text '(9 9)' R90 (1 2);", p), 2);
  EXPECT_EQ(p[0].X, 90.0f);
  EXPECT_EQ(p[0].Y, kWidthMarker);
  EXPECT_EQ(p[1].X, 1.0f);

  // One number in a group gives Y = 0; a third and fourth number of a group are dropped.
  p[1].Y = 77;
  ASSERT_EQ(ScanPoints("x (5) (1 2 3 4) (6 7);", p), 3);
  EXPECT_EQ(p[0].X, 5.0f);
  EXPECT_EQ(p[0].Y, 0.0f);
  EXPECT_EQ(p[1].Y, 2.0f);
  EXPECT_EQ(p[2].X, 6.0f);
  EXPECT_EQ(p[2].Y, 7.0f);
}

TEST(ScanPoints, StoresAtMostTwentyEntriesWithoutTouchingTheLast) {
  std::string line = "wire";
  for (int i = 0; i < 30; ++i)
    line += " (" + std::to_string(i) + " " + std::to_string(i + 100) + ")";
  line += ";";
  struct Guarded {
    PointList Points{};
    float After = -1;
  } g;
  // Of the 30 groups only kMaxPoints are stored: entry 19 is (19, 119) and the guard after the
  // list is left alone.
  ASSERT_EQ(ScanPoints(line, g.Points), kMaxPoints);
  EXPECT_EQ(g.Points[19].X, 19.0f);
  EXPECT_EQ(g.Points[19].Y, 119.0f);
  EXPECT_EQ(g.After, -1.0f);
}

TEST(SplitWords, PinLine) {
  WordList w;
  std::string quoted;
  // The quoted name goes lowercased to quoted, not into the words. Parentheses separate, so 1 and
  // 2 are words, and w[9] stays empty.
  ASSERT_EQ(SplitWords("'A' in none middle r0 both 0 (1 2);", w, quoted), 8);
  const std::vector<std::string> expected{"in", "none", "middle", "r0", "both", "0", "1", "2"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(w[i + 1], expected[i]);
  EXPECT_EQ(w[9], "");
  EXPECT_EQ(quoted, "a");
}

TEST(SplitWords, ClearsOldWordsAndLimitsRoom) {
  WordList w;
  w[3] = "stale";
  std::string quoted = "stale";
  EXPECT_EQ(SplitWords("", w, quoted), 0);
  EXPECT_EQ(w[3], "");
  EXPECT_EQ(quoted, "");

  std::string many;
  for (int i = 0; i < 50; ++i) many += "w" + std::to_string(i) + " ";
  EXPECT_EQ(SplitWords(many + std::string(40, 'Z') + " x", w, quoted), kMaxWords);
  // w[1] is "w0", so w[10] is "w9", and the list fills before the 40-letter word.
  EXPECT_EQ(w[10], "w9");

  EXPECT_EQ(SplitWords(std::string(40, 'Q') + " x", w, quoted), 1);
  // A word is cut to 30 characters and lowercased.
  EXPECT_EQ(w[1], std::string(30, 'q'));
}

TEST(SplitWords, LastWordNeedsAFollowingSeparator) {
  WordList w;
  std::string quoted;
  EXPECT_EQ(SplitWords("a b", w, quoted), 1);
  EXPECT_EQ(SplitWords("a b ", w, quoted), 2);
  EXPECT_EQ(SplitWords("a 'unclosed", w, quoted), 0);  // a quote is no separator
  EXPECT_EQ(quoted, "unclosed");
}

TEST(CommandKind, MatchesPrefixesWithTheirBlank) {
  const std::pair<std::string, int> cases[] = {
      {"wire 1 (0 0);", kCmdWire}, {"WIRE 1", kCmdWire},     {"Wire ", kCmdWire},
      {"wire", kCmdNone},          {" wire 1", kCmdNone},    {"wire\t1", kCmdNone},
      {"Arc x", kCmdArc},          {"rect ", kCmdRect},      {"TEXT ", kCmdText},
      {"circle ", kCmdCircle},     {"smd ", kCmdSmd},        {"Change drill", kCmdChange},
      {"pin ", kCmdPin},           {"Layer 21;", kCmdLayer}, {"", kCmdNone},
      {"Edit 'a.pac';", kCmdNone},
  };
  // Matching ignores case but needs the blank: "wire" alone, a leading blank or a tab gives
  // kCmdNone.
  for (const auto& [line, code] : cases) EXPECT_EQ(CommandKind(line), code) << line;
}

TEST(ChangeKind, DrillSizeOrNothing) {
  EXPECT_EQ(ChangeKind("Drill 0.8 1.6 (0 0);"), kChangeDrill);
  EXPECT_EQ(ChangeKind("SIZE 1.27;"), kChangeSize);
  // "size" with nothing after it is not a Size change.
  EXPECT_EQ(ChangeKind("size"), kChangeNone);
  EXPECT_EQ(ChangeKind("ratio 8;"), kChangeNone);
  EXPECT_EQ(ChangeKind(""), kChangeNone);
}

}  // namespace
}  // namespace tarvik
