/*
 * Checks how text is cut into lines and how a LineList holds them. SplitLines and
 * LineList::ViewsInto cut alike at LF, CR and CR LF and stop at a NUL. Views point into a shared
 * text and keep its owner alive, while copies and joined lines own their bytes. A copy shares
 * lines until either side changes them. LoadLineList and LoadScriptFile read files as raw bytes,
 * name the path and reason when a file is missing, a directory or a pipe, and count a CR LF across
 * two read pieces as one break.
 */
#include "core/script/line_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include "tests/core/line_list_printer.h"

namespace tarvik {
namespace {

// Name becomes each instance's suffix through the naming lambda below, so every Name must be
// unique and made of letters, digits or underscores.
struct SplitCase {
  std::string Name;
  std::string Text;
  LineList Expected;
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, SplitsAtEveryKindOfBreak) {
  EXPECT_EQ(SplitLines(GetParam().Text), GetParam().Expected);
}

// Split as views, the lines are the same, and each lies in the text instead of a copy of it.
TEST_P(SplitLinesTest, ViewsSplitAsCopiesDo) {
  // ViewsInto takes both the bytes to point into and an owner that keeps them alive, hence the
  // shared pointer.
  const auto text = std::make_shared<const std::string>(GetParam().Text);
  const LineList views = LineList::ViewsInto(*text, text);
  EXPECT_EQ(views, GetParam().Expected);
  const LineList copy = views;
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_TRUE(views.Shares(views[i])) << i;
    // A copy of a view list points at the very same bytes rather than duplicating them.
    EXPECT_EQ(copy[i].data(), views[i].data()) << i;
  }
  EXPECT_FALSE(SplitLines(GetParam().Text).Shares(GetParam().Text));
}

// In CrOnly the first CR ends "a", the second ends an empty line, and the last ends "b" without
// adding a line. In LfCrIsTwoBreaks, LF then CR are not paired as CR LF is, so an empty line falls
// between.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLinesTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoBreak", "abc", {"abc"}},
                    SplitCase{"TrailingBreakAddsNothing", "a\nb\n", {"a", "b"}},
                    SplitCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    SplitCase{"CrOnly", "a\r\rb\r", {"a", "", "b"}},
                    SplitCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"OnlyBreak", "\n", {""}},
                    SplitCase{"NulEndsText", std::string("ab\ncd\0ef\ngh", 11), {"ab", "cd"}},
                    SplitCase{"NulAfterBreak", std::string("ab\n\0", 4), {"ab"}},
                    SplitCase{"HighBytesKept", "\xE9t\xE9\r\n\xFF", {"\xE9t\xE9", "\xFF"}}),
    [](const auto& info) { return info.param.Name; });

TEST(LineList, CopiesOwnTheirBytes) {
  LineList copy;
  {
    LineList original{"first", "second"};
    original.push_back(std::string(3 << 20, 'x'));  // larger than one storage block
    copy = original;
  }
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy[0], "first");
  EXPECT_EQ(copy[2], std::string(3 << 20, 'x'));
  LineList moved = std::move(copy);
  EXPECT_EQ(moved[1], "second");
}

// Views keep their bytes' owner: they outlive every other holder of it, and a line joined from
// several is the list's own copy.
TEST(LineList, ViewsKeepTheTextTheyLieIn) {
  LineList lines;
  {
    const auto text = std::make_shared<const std::string>("one\ntwo \\\nthree\nfour");
    lines = LineList::ViewsInto(*text, text);
  }
  // "two " with its trailing backslash joins "three" as "two three": the backslash goes and the
  // blank before it stays.
  lines.JoinLinesEndingWith('\\');
  ASSERT_EQ(lines, (LineList{"one", "two three", "four"}));
  EXPECT_TRUE(lines.Shares(lines[0]));
  EXPECT_FALSE(lines.Shares(lines[1]));
  EXPECT_TRUE(lines.Shares(lines[2]));
}

// A copy costs no second set of lines: it holds the same bytes until one of the two changes its
// lines, which leaves the other as it was.
TEST(LineList, ACopySharesTheLinesUntilEitherChanges) {
  LineList original{"one", "two\\", "three"};
  // An open line is not yet counted, so the list still has 3 lines, and the copy below has no open
  // line.
  original.AppendToOpenLine("open");
  LineList copy = original;
  ASSERT_EQ(copy.size(), 3u);
  for (std::size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy[i].data(), original[i].data());
  EXPECT_FALSE(copy.HasOpenLine());

  original.CloseOpenLine();
  original.push_back("four");
  // Joining drops the backslash without adding a blank, so "two\" and "three" give "twothree".
  copy.JoinLinesEndingWith('\\');
  copy.push_back("five");
  EXPECT_EQ(original, (LineList{"one", "two\\", "three", "open", "four"}));
  EXPECT_EQ(copy, (LineList{"one", "twothree", "five"}));
  LineList again = copy;
  again.Erase(0, 1);
  copy.Truncate(1);
  EXPECT_EQ(again, (LineList{"twothree", "five"}));
  EXPECT_EQ(copy, (LineList{"one"}));
}

TEST(LineList, LinesBuiltInPiecesSurviveNewBlocks) {
  LineList lines;
  for (int i = 0; i < 3000; ++i) {
    lines.AppendToOpenLine(std::string(500, static_cast<char>('a' + i % 26)));
    lines.AppendToOpenLine(std::to_string(i));
    lines.CloseOpenLine();
  }
  for (int i = 0; i < 3000; i += 97) {
    EXPECT_EQ(lines[i], std::string(500, static_cast<char>('a' + i % 26)) + std::to_string(i));
  }
}

class LoadLineListTest : public testing::Test {
 protected:
  void SetUp() override {
    // The random seed is the same for every test in a run, so the test name keeps each test's
    // directory apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvik_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    // Binary mode keeps CR LF as written, and the temporary stream closes, flushing the bytes,
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(LoadLineListTest, LoadsBytesAsTheyAre) {
  const LoadResult result = LoadLineList(Write("a.scr", "Grid mm;\r\nEdit 'R\xE9.pac';\r\n"));
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_EQ(result.Lines, (LineList{"Grid mm;", "Edit 'R\xE9.pac';"}));
}

TEST_F(LoadLineListTest, CrLfSplitAcrossReadPiecesIsOneBreak) {
  // The loader reads in pieces of 1 MiB: put a CR exactly at the end of the first piece.
  std::string text(1 << 20, 'x');
  // The CR is the last byte of the first piece and its LF starts the second. Read as one break,
  // this gives 2 lines, the first being 1 MiB - 1 'x'.
  text[(1 << 20) - 1] = '\r';
  text += "\nnext";
  const LoadResult result = LoadLineList(Write("big.scr", text));
  ASSERT_TRUE(result.Ok());
  ASSERT_EQ(result.Lines.size(), 2u);
  EXPECT_EQ(result.Lines[0].size(), (1u << 20) - 1);
  EXPECT_EQ(result.Lines[1], "next");
}

TEST_F(LoadLineListTest, MissingFileNamesFileAndReason) {
  const std::string path = (dir_ / "gone.scr").string();
  const LoadResult result = LoadLineList(path);
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.Lines.empty());
  EXPECT_NE(result.Error.find(path), std::string::npos);
  EXPECT_NE(result.Error.find("No such file"), std::string::npos);
}

TEST_F(LoadLineListTest, DirectoryIsReportedNotLoaded) {
  std::filesystem::create_directories(dir_ / "folder.scr");
  const LoadResult result = LoadLineList((dir_ / "folder.scr").string());
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.Lines.empty());
  EXPECT_NE(result.Error.find("folder.scr"), std::string::npos);
  EXPECT_NE(result.Error.find("directory"), std::string::npos);
}

TEST_F(LoadLineListTest, ScriptFileRefusesAPipeInsteadOfWaitingForAWriter) {
  const std::string pipe = (dir_ / "pipe.scr").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening the fifo, which has no writer, must fail with an error rather than block the test.
  const LoadResult refused = LoadScriptFile(pipe);
  EXPECT_FALSE(refused.Ok());
  EXPECT_NE(refused.Error.find("not a regular file"), std::string::npos) << refused.Error;

  const LoadResult loaded = LoadScriptFile(Write("plain.scr", "Edit 'a.pac';\n"));
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded.Lines, (LineList{"Edit 'a.pac';"}));
  EXPECT_FALSE(LoadScriptFile((dir_ / "gone.scr").string()).Ok());
}

TEST_F(LoadLineListTest, BinaryJunkLoadsWithoutFault) {
  std::string junk;
  // The bytes run from 1 to 255 and are never 0, so no NUL cuts the 4999 bytes short.
  for (int i = 1; i < 5000; ++i) junk += static_cast<char>((i * 37) % 255 + 1);
  const LoadResult result = LoadLineList(Write("junk.scr", junk));
  ASSERT_TRUE(result.Ok());
  EXPECT_FALSE(result.Lines.empty());
}

}  // namespace
}  // namespace tarvik
