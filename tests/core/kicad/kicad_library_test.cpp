/*
 * Checks writing a whole script as a KiCad library into a fresh temporary folder for each test.
 * Packages become .kicad_mod files in a .pretty folder and symbols become one .kicad_sym file,
 * both named after the script with its blank turned into an underscore. The tests compare sorted
 * file names and the notes, check that an existing library is replaced, and check that a link or
 * file in its place is refused with nothing left behind.
 */
#include "core/kicad/kicad_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class KicadLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kicad-library-XXXXXX").native();
    // mkdtemp replaces the XXXXXX in the buffer in place and returns null on failure, so
    // afterwards the string names the folder it made.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // Removes the folder with everything written into it.
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename());
    // Sorted, because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  const LineList script_{"Grid mm;",      "Edit 'R1.pac';",        "Description 'one';",
                         "Layer 41;",     "Wire 0.2 (0 0) (1 0);", "Edit 'r1.PAC';",
                         "Layer 1;",      "Smd '1' 1 1 R0 (0 0);", "Edit 'S.sym';",
                         "Pin 'A' (0 0);"};
  const fs::path scriptPath_ = "lib/my lib.scr";
  fs::path folder_;
};

TEST_F(KicadLibraryTest, EachPackageBecomesAFootprintFileNamedAfterIt) {
  const KicadExport written = WriteKicadLibrary(scriptPath_, script_, folder_);
  ASSERT_TRUE(written.Ok()) << written.Error;
  // Three parts are counted, though only the two packages give footprint files.
  EXPECT_EQ(written.Parts, 3u);
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"my_lib.kicad_sym", "my_lib.pretty"}));
  // Names that differ only in case get files of their own.
  EXPECT_EQ(Names(folder_ / "my_lib.pretty"),
            (std::vector<std::string>{"R1.kicad_mod", "r1-2.kicad_mod"}));
  ASSERT_EQ(written.Notes.size(), 1u);
  // The note carries the script path and its file line counted from 1, unlike the section-relative
  // line in a footprint's notes.
  EXPECT_EQ(written.Notes[0], "lib/my lib.scr:5: layer 41 written to Dwgs.User");
}

TEST_F(KicadLibraryTest, ALibraryThereIsReplacedAsAWhole) {
  const fs::path library = folder_ / "my_lib.pretty";
  fs::create_directory(library);
  std::ofstream(library / "OLD.kicad_mod") << "(footprint \"OLD\")";
  ASSERT_TRUE(WriteKicadLibrary(scriptPath_, script_, folder_).Ok());
  EXPECT_EQ(Names(library), (std::vector<std::string>{"R1.kicad_mod", "r1-2.kicad_mod"}));
  // No copy of the old library is kept beside the new one.
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"my_lib.kicad_sym", "my_lib.pretty"}))
      << "nothing left aside";
}

TEST_F(KicadLibraryTest, ALinkOrAFileInThePlaceOfTheLibraryIsLeftAlone) {
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directory(elsewhere);
  std::ofstream(elsewhere / "KEEP.kicad_mod") << "kept";
  fs::create_directory_symlink(elsewhere, folder_ / "my_lib.pretty");
  // The call is made with a symlink standing where the .pretty folder would go.
  KicadExport written = WriteKicadLibrary(scriptPath_, script_, folder_);
  EXPECT_FALSE(written.Ok());
  EXPECT_NE(written.Error.find("it is a link"), std::string::npos) << written.Error;
  // The folder behind the link keeps its contents.
  EXPECT_EQ(Names(elsewhere), std::vector<std::string>{"KEEP.kicad_mod"});

  // fs::remove on a symlink removes only the link.
  fs::remove(folder_ / "my_lib.pretty");
  std::ofstream(folder_ / "my_lib.pretty") << "a file";
  written = WriteKicadLibrary(scriptPath_, script_, folder_);
  EXPECT_NE(written.Error.find("it is not a folder"), std::string::npos) << written.Error;
  // Neither a staging folder nor the symbol library is left after the refusal.
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"elsewhere", "my_lib.pretty"}))
      << "nothing staged stays behind";
}

}  // namespace
}  // namespace tarvik
