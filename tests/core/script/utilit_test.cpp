#include "core/script/utilit.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(CopyLeft, TakesAtMostTheWholeText) {
  EXPECT_EQ(CopyLeft("abcdef", 3), "abc");
  EXPECT_EQ(CopyLeft("abc", 3), "abc");
  EXPECT_EQ(CopyLeft("abc", 99), "abc");
  EXPECT_EQ(CopyLeft("abc", 0), "");
  EXPECT_EQ(CopyLeft("abc", -5), "");
  EXPECT_EQ(CopyLeft("", 4), "");
}

struct DeleteCase {
  std::string Text, Sub, Expected;
};

class DeleteAllStrTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteAllStrTest, DeletesEveryOccurrence) {
  std::string s = GetParam().Text;
  DeleteAllStr(s, GetParam().Sub);
  EXPECT_EQ(s, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteAllStrTest,
    testing::Values(DeleteCase{"a<b>c<b>d", "<b>", "acd"},
                    // A deletion that creates a new occurrence deletes that one too.
                    DeleteCase{"<<b>b>", "<b>", ""}, DeleteCase{"x<<<b>b>b>y", "<b>", "xy"},
                    DeleteCase{"aaa", "aa", "a"}, DeleteCase{"aabbab", "ab", ""},
                    DeleteCase{"a;b;;c", ";", "abc"}, DeleteCase{"'a''b'", "'", "ab"},
                    DeleteCase{"abc", "", "abc"}, DeleteCase{"abc", "abc", ""},
                    DeleteCase{"<B>x", "<b>", "<B>x"}, DeleteCase{"", "a", ""},
                    // Last bytes of sub that end no occurrence, and text after the last one.
                    DeleteCase{"x>y<b>z>>w<b", "<b>", "x>yz>>w<b"},
                    DeleteCase{"</b></</b>b>>", "</b>", ">"}));

struct ReplaceCase {
  std::string Text, Sub, Repl, Expected;
};

class ReplaceAllStrTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllStrTest, ReplacesLeftToRightWithoutRescanning) {
  std::string s = GetParam().Text;
  ReplaceAllStr(s, GetParam().Sub, GetParam().Repl);
  EXPECT_EQ(s, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllStrTest,
                         testing::Values(ReplaceCase{"aaaa", "aa", "a", "aa"},
                                         ReplaceCase{"a\\nb\\n", "\\n", " ", "a b "},
                                         ReplaceCase{"abc", "", "x", "abc"},
                                         ReplaceCase{"abc", "abc", "xyz", "xyz"},
                                         ReplaceCase{"ab", "b", "bb", "abb"},
                                         ReplaceCase{"aXbX", "X", "", "ab"}));

TEST(FreeListItems, ReleasesRecordsAndKeepsTheListUsable) {
  struct Counted {
    int* Live;
    explicit Counted(int* l) : Live(l) { ++*Live; }
    ~Counted() { --*Live; }
  };
  int live = 0;
  std::vector<std::unique_ptr<Counted>> list;
  list.push_back(std::make_unique<Counted>(&live));
  list.push_back(nullptr);
  list.push_back(std::make_unique<Counted>(&live));
  FreeListItems(list);
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(list.empty());
  list.push_back(std::make_unique<Counted>(&live));
  EXPECT_EQ(live, 1);
}

TEST(LowerAscii, ChangesOnlyAToZ) {
  EXPECT_EQ(LowerAscii("WiRe \xC4\xE9 Z@["), "wire \xC4\xE9 z@[");
}

TEST(LowerAscii, LeavesEveryOtherByteIncludingNul) {
  EXPECT_EQ(LowerAscii("AZaz09@[`{'R1.PAC'"), "azaz09@[`{'r1.pac'");
  // Latin-1 and UTF-8 capitals are bytes above 0x7F and stay as they are.
  EXPECT_EQ(LowerAscii("\xC9\xC3\x89"), "\xC9\xC3\x89");
  EXPECT_EQ(LowerAscii(std::string_view("A\0B", 3)), std::string("a\0b", 3));
}

// Texts are lowered a block of bytes at a time: every byte value, at every place of a block and of
// the bytes left after the last whole block, from a start that lies on no boundary, comes out as
// LowerAsciiByte makes it, and nothing past the end is written.
TEST(LowerAscii, LowersEveryByteWhereverItLiesInALongText) {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  for (std::size_t start : {0, 1, 7}) {
    for (std::size_t size = 0; size + start <= bytes.size(); size += 5) {
      const std::string_view from = std::string_view(bytes).substr(start, size);
      std::string into(size + 1, '#');
      LowerAsciiInto(from, into.data());
      for (std::size_t i = 0; i < size; ++i) {
        ASSERT_EQ(into[i], LowerAsciiByte(from[i])) << "byte " << i << " of " << size;
      }
      EXPECT_EQ(into.back(), '#') << size;
    }
  }
  std::string rotated = bytes.substr(3) + bytes.substr(0, 3);
  std::string expected;
  for (const char c : rotated) expected += LowerAsciiByte(c);
  EXPECT_EQ(LowerAscii(rotated), expected);
}

}  // namespace
}  // namespace tarvik
