/*
 * Checks ContainsFolded, a substring search that folds only the ASCII letters of the text and
 * takes a needle already folded. It also checks SectionMatcher, which matches a section when any
 * of its pattern spellings occurs in the name or the description; an empty spelling matches
 * everything.
 */
#include "core/script/section_match.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ContainsFolded, FindsTheNeedleAnywhereWithoutRegardToCase) {
  struct Case {
    std::string_view Text;
    std::string_view Needle;  // folded
    bool Found;
  } cases[] = {
      {"'R1.pac'", "r1", true},
      {"'R1.pac'", "'r1.pac'", true},
      {"'R1.pac'", "pac'", true},  // at the very end
      {"'R1.pac'", "'r", true},    // at the very start
      {"'R1.pac'", "r2", false},
      {"'R1.pac'", "'r1.pac';", false},  // longer than the text
      {"Resistor", "", true},
      {"", "", true},
      {"", "a", false},
      {"aaab", "aab", true},  // a false start before the match
      {"\xC9TAIN", "\xC9tain", true},
      {"\xE9tain", "\xC9tain", false},  // no folding beyond ASCII
  };
  // The rows cover matches at either end, a needle longer than the text, an empty needle found
  // everywhere, a restart after a false start, and bytes above ASCII compared unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsFolded(c.Text, c.Needle), c.Found) << c.Text << " / " << c.Needle;
  }
}

TEST(SectionMatcher, MatchesOnNameOrDescription) {
  // The pattern is folded too, so SOT finds sot-23 in the description.
  const SectionMatcher matcher("SOT");
  EXPECT_TRUE(matcher.Matches("'SOT23.pac'", ""));
  EXPECT_TRUE(matcher.Matches("'Q1.pac'", "transistor in a sot-23 case"));
  EXPECT_FALSE(matcher.Matches("'Q1.pac'", "transistor in a TO-92 case"));
  EXPECT_FALSE(matcher.MatchesEverything());

  RPacInfo pac;
  pac.Name = "'U1.sym'";
  pac.Descr = "Quad NAND";
  EXPECT_TRUE(SectionMatcher("nand").Matches(pac));
  EXPECT_FALSE(SectionMatcher("nor").Matches(pac));
}

TEST(SectionMatcher, EmptyPatternMatchesEverySection) {
  for (const SectionMatcher& matcher :
       {SectionMatcher(""), SectionMatcher(std::vector<std::string>{}),
        SectionMatcher(std::vector<std::string>{"x", ""})}) {
    EXPECT_TRUE(matcher.MatchesEverything());
    EXPECT_TRUE(matcher.Matches("", ""));
    EXPECT_TRUE(matcher.Matches("'R1.pac'", "Resistor"));
  }
}

TEST(SectionMatcher, AnySpellingOfThePatternMatches) {
  // "é" as UTF-8 and as Latin-1: scripts may hold either.
  const SectionMatcher matcher(std::vector<std::string>{"\xC3\xA9l", "\xE9l"});
  EXPECT_TRUE(matcher.Matches("'C\xC3\xA9L.pac'", ""));
  EXPECT_TRUE(matcher.Matches("'Q.pac'", "mod\xE9le"));
  EXPECT_FALSE(matcher.Matches("'Q.pac'", "model"));
}

}  // namespace
}  // namespace tarvik
