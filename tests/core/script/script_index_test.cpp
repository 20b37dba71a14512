#include "core/script/script_index.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/script/section_index.h"
#include "fuzz/index_difference.h"
#include "tests/core/line_list_printer.h"
#include "tests/support/generated_library.h"

namespace tarvik {
namespace {

using fuzzing::IndexDifference;
using namespace std::string_literals;

// Each text is indexed by ScriptIndex and by the line-list functions, which must agree in full.
TEST(ScriptIndex, AgreesWithTheLineListOnEdgeCases) {
  const std::vector<std::string> texts = {
      ""s,
      "\n"s,
      "\r"s,
      "\r\n"s,
      "\n\r"s,
      "\r\r\n\n"s,
      "Edit 'a.pac';"s,                            // no final line break
      "Edit 'a.pac';\nWire 1 (0 0) (1 1);"s,       // last line without a break
      "Wire;\nEdit 'a.pac';"s,                     // "Edit " at the very end
      "Wire;\nEdit "s,                             // nothing after "Edit "
      "Wire;\r\nEdit 'a.pac';\r\n"s,               // CR LF throughout
      "Edit 'a.pac';\rWire 1;\rEdit 'b.pac';\r"s,  // lone CRs
      "Edit 'a.pac';\nWi\0re;\nEdit 'b.pac';\n"s,  // a NUL ends the text
      "\0Edit 'a.pac';\n"s,                        // at the very start
      "Edit 'a.pac';\nWire \\\n\0(1 1);\n"s,       // NUL right after a continued line
      "Edit 'a.pac';\nWire 1 \\"s,                 // a continued line at the end
      "Edit 'a.pac';\nWire 1 \\\n"s,               // the same, with its break
      "Edit 'a.pac';\nWire 1 \\\r\n\r\n"s,         // continued onto an empty line
      "Edit 'a.pac';\nDescription 'open\nWire;\nEdit 'b.pac';\nDescription 'x';\n"s,
      "Edit 'a.pac';\nDescription 'a\nDescription 'b';\nWire;\n"s,  // two descriptions
      "Edit 'a.pac';\nDescription 'a';\nWire;\nDescription 'b\n"s,  // second never closed
      "Edit 'a.pac';\nDescription '<b>Chip</b>\\nsize\\\n 0805';\nWire;\n"s,
      "Edit 'a.sym';\nDescription 'x';\nEdit 'b.pac';\nDescription 'y';\n"s,
      "Edit 'a.pac.sym';\nDescription 'both';\n"s,  // listed as either kind
      "Wire;\nDescription 'no section';\nEdit 'a.pac';\n"s,
      "edit 'a.pac';\nEDIT 'b.pac';\nEdit 'c.PAC';\nEdit'd.pac';\n"s,
      "Edi\\\nt 'a.pac';\nWire;\n"s,  // "Edit " made by joining
      "Edit 'a.p\\\nac';\nWire;\n"s,  // the extension made by joining
      "Edit 'a.pac';\nDesc\\\nription 'x\\\n;'\nWire;\n"s,
      "\\\nEdit 'a.pac';\n"s,       // a lone "\" joined with the Edit line
      "a\\\\\n\nEdit 'a.pac';\n"s,  // "\\" onto an empty line still ends in "\"
      "Edit 'a.pac';\na\\\\\\\n\n\nb\n"s,
      "Edit 'a.pac';\n\\\n\\\n\\\n\\\n"s,  // a chain of lone "\"
      "Edit 'a.pac';\n\\\\\\\\\n\n\n\nx\n"s,
      "Edit 'a.pac';\nx\\\r\\\r\\\ry\r"s,
      "grid mm;\nEdit 'a.pac';\n"s,
      "  Grid mm;\nGRID inch;\nEdit 'a.pac';\n"s,  // the first line beginning with "grid " decides
      "Gridmm;\ngRiD mil mm;\n"s,
      "Grid\\\n mm;\nGrid mic;\n"s,  // the grid is looked for before joining
      "Grid;\nGrid mm;\n"s,          // a grid line without a unit still decides
      "Edit 'a.pac';\nGrid mm\\\nEdit 'b.pac';\n"s,
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(IndexDifference(text), "") << "text: " << ::testing::PrintToString(text);
  }
}

// The scan reads 16 bytes at a time: every break, a CR LF split over two blocks, a NUL and a "\"
// are tried at every place around the first block boundaries.
TEST(ScriptIndex, AgreesWhereverBreaksFallInTheBlocks) {
  const std::vector<std::string> tails = {
      "\r\nEdit 'a.pac';\r\nx\r\n"s,
      "\rEdit 'a.pac';\r"s,
      "\nEdit 'a.pac';\n"s,
      "\\\r\nEdit 'a.pac';\\\r\n"s,
      "\0Edit 'a.pac';\n"s,
      "\r"s,
      "\\\n"s,
      "\nDescription 'a\\\n;"s,
      "\r\n\r\n"s,
  };
  for (std::size_t lead = 0; lead < 50; ++lead) {
    for (const std::string& tail : tails) {
      for (const std::string& head : {"Edit 'h.pac';\n"s, ""s}) {
        const std::string text = head + std::string(lead, 'x') + tail + std::string(lead % 7, 'y');
        EXPECT_EQ(IndexDifference(text), "") << "text: " << ::testing::PrintToString(text);
      }
    }
  }
}

// Every short sequence of the pieces that make scripts hard to split.
TEST(ScriptIndex, AgreesOnEveryShortMixOfPieces) {
  const std::vector<std::string> pieces = {
      "Edit 'a.pac';", "Description 'd", ";", "\\", "\n", "\r", "\0"s, "Grid mm", "x.sym"};
  std::vector<std::string> texts = {""};
  for (int length = 0; length < 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (const std::string& piece : pieces) longer.push_back(text + piece);
    }
    for (const std::string& text : longer) {
      ASSERT_EQ(IndexDifference(text), "") << "text: " << ::testing::PrintToString(text);
    }
    texts = std::move(longer);
  }
}

TEST(ScriptIndex, AgreesOnTheGeneratedLibrary) {
  EXPECT_EQ(IndexDifference(testing::GenerateLibrary(60, 45)), "");
  EXPECT_EQ(IndexDifference(testing::GenerateContinuedChain(5000)), "");
}

TEST(ScriptIndex, ListsWithoutDescriptionsUntilOneIsAskedFor) {
  const ScriptIndex index("Edit 'R1.pac';\nDescription '<b>Chip</b>\\nsize 0805';\nWire;\n");
  PacNameList names;
  PacRecordList records;
  index.ListSections(kPackages, names, records);
  ASSERT_EQ(names.size(), 1u);
  RPacInfo record = *names[0].Record;
  EXPECT_EQ(record.Descr, "");
  EXPECT_EQ(index.DescriptionOf(record), "Chip size 0805");
  EXPECT_EQ(index.SectionLines(record), (LineList{"Edit 'R1.pac';", "Wire;"}));
}

// A part's lines are views into the script's bytes, not a copy of them: a huge part costs its
// views. Only a continued line, joined, is copied. The lines keep the bytes when the index goes.
TEST(ScriptIndex, SectionLinesAreViewsIntoTheScript) {
  LineList lines;
  {
    const ScriptIndex index(
        "Grid mm;\nEdit 'a.pac';\nDescription 'x';\nLayer 21;\n"
        "Wire 1 (0 0) \\\n(1 1);\nCircle 1 (0 0) (1 0);\n"s);
    const RecordList records = index.SectionRecords(kPackages);
    ASSERT_EQ(records.size(), 1u);
    lines = index.SectionLines(records.front());
    const LineList joined = index.JoinedLines();
    EXPECT_TRUE(joined.Shares(joined[0]));
  }
  ASSERT_EQ(lines, (LineList{"Edit 'a.pac';", "Layer 21;", "Wire 1 (0 0) (1 1);",
                             "Circle 1 (0 0) (1 0);"}));
  const LineList copy = lines;
  for (const std::size_t i : {0, 1, 3}) {
    EXPECT_TRUE(lines.Shares(lines[i])) << i;
    EXPECT_EQ(copy[i].data(), lines[i].data()) << i;
  }
  EXPECT_FALSE(lines.Shares(lines[2]));
}

TEST(ScriptIndex, RecordOfAnotherScriptGivesNoLines) {
  const ScriptIndex index("Edit 'a.pac';\nWire;\n");
  RPacInfo stranger;
  stranger.LineStart = 1;
  stranger.LineEnd = 1;
  EXPECT_TRUE(index.SectionLines(stranger).empty());
}

class LoadScriptIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvik_index_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(LoadScriptIndexTest, IndexesTheFileAsTheLineListLoadsIt) {
  // Larger than one read of the reference loader, with a CR LF across its boundary.
  std::string text = testing::GenerateLibrary(40, 30);
  text += std::string((1 << 20) - text.size() % (1 << 20) - 1, 'x') + "\r\nEdit 'last.pac';";
  const std::string path = Write("big.scr", text);
  const ScriptIndexResult loaded = LoadScriptIndex(path);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error;
  const LoadResult reference = LoadScriptFile(path);
  ASSERT_TRUE(reference.Ok());
  LineList joined = reference.Lines;
  JoinContinuedLines(joined);
  EXPECT_EQ(loaded.Index.JoinedLines(), joined);
  EXPECT_EQ(loaded.Index.GridUnit(), DetectGridUnit(reference.Lines));
  EXPECT_EQ(IndexDifference(text), "");
}

TEST_F(LoadScriptIndexTest, EmptyFileHasNoSections) {
  const ScriptIndexResult loaded = LoadScriptIndex(Write("empty.scr", ""));
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded.Index.LineCount(), 0);
  PacNameList names;
  PacRecordList records;
  loaded.Index.ListSections(kPackages, names, records);
  EXPECT_TRUE(names.empty());
}

TEST_F(LoadScriptIndexTest, FailsAsTheLineListLoaderFails) {
  const std::string missing = (dir_ / "gone.scr").string();
  EXPECT_EQ(LoadScriptIndex(missing).Error, LoadScriptFile(missing).Error);
  std::filesystem::create_directories(dir_ / "folder.scr");
  const std::string folder = (dir_ / "folder.scr").string();
  EXPECT_FALSE(LoadScriptIndex(folder).Ok());
  EXPECT_EQ(LoadScriptIndex(folder).Error, LoadScriptFile(folder).Error);
  const std::string pipe = (dir_ / "pipe.scr").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_NE(LoadScriptIndex(pipe).Error.find("not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace tarvik
