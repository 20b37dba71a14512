// tarvik-render on hostile input: huge, malformed and tricky scripts, and file names that are easy
// to mishandle. Every run must end with a clear exit status, and write nothing but the output
// asked for. The executable runs as a child with arguments passed as raw bytes (a QProcess would
// re-encode names that are not UTF-8), its peak memory taken from the kernel's accounting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/hostile_inputs.h"
#include "core/classic/view.h"
#include "core/script/pac_info.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::kHostileSizes;
using testing::kUnderSanitizer;
using testing::NewEntries;
using testing::TreeSnapshot;

// Only a run that has stopped making progress comes near this; CTest's own timeout is the bound
// that counts, this keeps a hung child from outliving the test.
constexpr auto kHungAfter = std::chrono::minutes(4);

struct ExeRun {
  bool Finished = false;  // exited on its own, neither killed nor hung
  int ExitCode = -1;
  int Signal = 0;  // the signal that ended it, if one did
  std::string Out;
  std::string Err;
  long PeakKiB = 0;  // the child's largest resident set

  std::size_t OutLines() const {
    return static_cast<std::size_t>(std::count(Out.begin(), Out.end(), '\n'));
  }
  bool OneErrorLine() const {
    return std::count(Err.begin(), Err.end(), '\n') == 1 && Err.ends_with('\n');
  }
};

std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs tarvik-render with args, exactly these bytes, in workDir; its output streams go to the
// two files given, so that a listing of any size cannot block it.
ExeRun RunExe(const std::vector<std::string>& args, const fs::path& workDir,
              const fs::path& outFile, const fs::path& errFile) {
  std::vector<std::string> argvStrings{TARVIK_RENDER_EXE};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argvStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string dir = workDir.string();
  const std::string outName = outFile.string();
  const std::string errName = errFile.string();

  ExeRun run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int out = open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || chdir(dir.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
      _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + kHungAfter;
  int status = 0;
  rusage usage{};
  pid_t waited = 0;
  while ((waited = wait4(child, &status, WNOHANG, &usage)) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      wait4(child, &status, 0, &usage);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (waited != child) return run;
  // A sanitizer's report is on stderr, so it is read whatever ended the child.
  run.Out = ReadWhole(outFile);
  run.Err = ReadWhole(errFile);
  run.PeakKiB = usage.ru_maxrss;
  if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
  if (!WIFEXITED(status)) return run;
  run.Finished = true;
  run.ExitCode = WEXITSTATUS(status);
  return run;
}

std::string Describe(const ExeRun& run) {
  std::ostringstream text;
  text << (run.Finished      ? "exit " + std::to_string(run.ExitCode)
           : run.Signal != 0 ? "ended by signal " + std::to_string(run.Signal)
                             : std::string("hung or never started"))
       << ", stderr: " << run.Err.substr(0, 2000);
  return text.str();
}

// The first line of text, or all of it.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The last line of text without its line break.
std::string LastLine(std::string text) {
  if (text.ends_with('\n')) text.pop_back();
  const std::size_t start = text.rfind('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

bool IsPng(const fs::path& path) {
  return ReadWhole(path).starts_with("\x89PNG\r\n\x1a\n");
}

// A scratch tree: work/ holds the scripts and is where the renderer runs and writes; the
// captured output streams sit beside it, made before any snapshot is taken.
class HostileCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Valid());
    root_ = scratch_.Path();
    work_ = root_ / "work";
    fs::create_directories(work_);
    fs::create_directories(root_ / "capture");
    testing::WriteFileBytes(OutFile(), "");
    testing::WriteFileBytes(ErrFile(), "");
  }

  fs::path OutFile() const { return root_ / "capture" / "stdout"; }
  fs::path ErrFile() const { return root_ / "capture" / "stderr"; }

  ExeRun Run(const std::vector<std::string>& args) const {
    return RunExe(args, work_, OutFile(), ErrFile());
  }

  // Entries new in the scratch tree since `before`, prefixed "work/" where they belong there.
  std::vector<std::string> Added(const std::vector<std::string>& before) const {
    return NewEntries(before, TreeSnapshot(root_));
  }

  testing::ScratchTree scratch_;
  fs::path root_;
  fs::path work_;
};

std::vector<std::string> Sorted(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<std::string> FileNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return Sorted(names);
}

// True when name could only be a plain file inside the output folder.
bool IsSafePictureName(const std::string& name, std::string_view extension) {
  if (name.empty() || name.front() == '.' || !name.ends_with(extension)) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

class HostileScriptCli : public HostileCli,
                         public ::testing::WithParamInterface<testing::HostileScript> {
 protected:
  // The arguments for the kind of the case, with the mode options after them.
  std::vector<std::string> Args(std::vector<std::string> rest) const {
    std::vector<std::string> args{GetParam().FileName};
    if (GetParam().Kind == kSymbols) args.push_back("--symbols");
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
  }
};

TEST_P(HostileScriptCli, ListsDrawsTracesAndWritesOnlyWhereAsked) {
  const testing::HostileScript& script = GetParam();
  ASSERT_TRUE(testing::WriteFileBytes(work_ / script.FileName, script.Make()));
  const std::vector<std::string> before = TreeSnapshot(root_);

  const ExeRun list = Run(Args({"--list"}));
  ASSERT_TRUE(list.Finished) << Describe(list);
  EXPECT_EQ(list.ExitCode, 0) << Describe(list);
  EXPECT_EQ(list.Err, "");
  EXPECT_EQ(list.OutLines(), script.Sections);
  EXPECT_EQ(FirstLine(list.Out).substr(0, 200), script.FirstName.substr(0, 200));
  EXPECT_TRUE(LastLine(list.Out) == script.LastName)
      << "last listed: " << LastLine(list.Out).substr(0, 200);

  std::vector<std::string> expectedNew;
  if (script.Sections == 0) {
    const ExeRun missing = Run(Args({"--section", "X.pac", "-o", "x.png"}));
    EXPECT_EQ(missing.ExitCode, 1) << Describe(missing);
    EXPECT_TRUE(missing.OneErrorLine()) << missing.Err;
    EXPECT_NE(missing.Err.find("no "), std::string::npos) << missing.Err;
  } else {
    const ExeRun picture = Run(Args({"--section", script.FirstName, "-o", "first.png"}));
    ASSERT_TRUE(picture.Finished) << Describe(picture);
    EXPECT_EQ(picture.ExitCode, 0) << Describe(picture);
    EXPECT_EQ(picture.Err, "");
    EXPECT_EQ(QImage(QFile::decodeName((work_ / "first.png").c_str())).size(), QSize(500, 500));
    expectedNew.push_back("work/first.png");

    // A name beyond the system's limit for one argument cannot be passed; the first then.
    const std::string& traced = script.LastName.size() < 4096 ? script.LastName : script.FirstName;
    const ExeRun trace = Run(Args({"--section", traced, "--trace"}));
    ASSERT_TRUE(trace.Finished) << Describe(trace);
    EXPECT_EQ(trace.ExitCode, 0) << Describe(trace);
    EXPECT_TRUE(
        trace.Out.starts_with("fillcolor #ffffff\npencolor #c0c0c0\npenwidth 1\n"
                              "rect 0 0 500 500\n"))
        << trace.Out.substr(0, 200);
  }

  if (script.DrawEverySection) {
    const ExeRun all = Run(Args({"--all", "-o", "out"}));
    ASSERT_TRUE(all.Finished) << Describe(all);
    EXPECT_EQ(all.ExitCode, 0) << Describe(all);
    std::vector<std::string> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(work_ / "out")) {
      pictures.push_back(entry.path().filename().string());
      EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << pictures.back();
      EXPECT_TRUE(IsSafePictureName(pictures.back(), ".png")) << pictures.back();
      EXPECT_TRUE(IsPng(entry.path())) << pictures.back();
    }
    EXPECT_EQ(pictures.size(), script.Sections);
    expectedNew.push_back("work/out/");
    for (const std::string& name : pictures) expectedNew.push_back("work/out/" + name);

    const ExeRun traceAll = Run(Args({"--all", "--trace"}));
    ASSERT_TRUE(traceAll.Finished) << Describe(traceAll);
    EXPECT_EQ(traceAll.ExitCode, 0) << Describe(traceAll);
    std::size_t sectionLines = traceAll.Out.starts_with("section ") ? 1 : 0;
    for (std::size_t at = 0; (at = traceAll.Out.find("\nsection ", at)) != std::string::npos;
         ++at) {
      ++sectionLines;
    }
    EXPECT_EQ(sectionLines, script.Sections) << "every section is traced, once";
  }
  EXPECT_EQ(Added(before), Sorted(expectedNew));
}

INSTANTIATE_TEST_SUITE_P(Scripts, HostileScriptCli, ::testing::ValuesIn(testing::HostileScripts()),
                         [](const ::testing::TestParamInfo<testing::HostileScript>& info) {
                           return std::string(info.param.Id);
                         });

// Section names that spell paths, hidden files, terminal escapes and case twins: every picture
// lands in the output folder under a name of its own, and nothing lands anywhere else.
TEST_F(HostileCli, SectionNamesNeverLeadOutOfTheOutputFolder) {
  ASSERT_TRUE(testing::WriteFileBytes(work_ / "names.scr", testing::HostileSectionNamesScript()));
  fs::create_directories(work_ / "deep" / "er");
  const std::vector<std::string> before = TreeSnapshot(root_);

  const ExeRun all = Run({"names.scr", "--all", "-o", "deep/er/out"});
  ASSERT_TRUE(all.Finished) << Describe(all);
  ASSERT_EQ(all.ExitCode, 0) << Describe(all);
  const std::vector<std::string> stems = {
      "___.._escape.pac",   "_etc_passwd.pac", "_.._.pac",     "_hidden.pac",
      "a_b_c.pac",          "ctl___31m_.pac",  "tab_here.pac", "CASE.pac",
      "case.pac-2",         "back_slash.pac",  "_pa",          "___.._win.pac",
      std::string(200, 'L')};
  std::vector<std::string> expected{"work/deep/er/out/"};
  for (const std::string& stem : stems) expected.push_back("work/deep/er/out/" + stem + ".png");
  EXPECT_EQ(Added(before), Sorted(expected));

  const ExeRun svg = Run({"names.scr", "--all", "-o", "svg", "--format", "svg"});
  EXPECT_EQ(svg.ExitCode, 0) << Describe(svg);
  EXPECT_EQ(std::distance(fs::directory_iterator(work_ / "svg"), fs::directory_iterator()),
            static_cast<std::ptrdiff_t>(stems.size()));
  EXPECT_EQ(NewEntries(before, TreeSnapshot(root_)).size(), expected.size() + 1 + stems.size())
      << "only the svg folder and its pictures are new";
}

// A 100-mil grid whose step is a ten-thousandth of a pixel would take millions of lines; the grid
// is cut off at its bound in each direction, while a step of a pixel or more draws every line.
TEST_F(HostileCli, GridOfStepsFarBelowAPixelStaysBounded) {
  ASSERT_TRUE(testing::WriteFileBytes(work_ / "grid.scr", testing::GridStepScript()));
  struct Expected {
    const char* Section;
    int MinLines;
    int MaxLines;
  };
  // Each grid line is one lineto, the wire one more. A step of a pixel or more draws at least a
  // line for every step across the 500 pixels of each direction; a step of several pixels no more
  // than one for every five.
  const int bound = 2 * kMaxGridLinesPerDirection + 1;
  for (const Expected& e : {Expected{"TEN_THOUSAND.pac", 2 * kMaxGridLinesPerDirection, bound},
                            Expected{"ONE_PIXEL.pac", 2 * 500, bound},
                            Expected{"TEN_PIXELS.pac", 2 * 500 / 10, 2 * 500 / 5 + 1},
                            Expected{"NOTHING.pac", 4, 16}}) {
    const ExeRun trace = Run({"grid.scr", "--section", e.Section, "--trace"});
    ASSERT_EQ(trace.ExitCode, 0) << e.Section << ": " << Describe(trace);
    int lines = 0;
    for (std::size_t at = 0; (at = trace.Out.find("lineto ", at)) != std::string::npos; ++at) {
      ++lines;
    }
    EXPECT_GE(lines, e.MinLines) << e.Section;
    EXPECT_LE(lines, e.MaxLines) << e.Section;
  }
}

// Links planted in the output folder under the names a run writes are replaced, never written
// through to the files they point at; links under the names temporary files once had are not the
// run's and stay as they are.
TEST_F(HostileCli, LinksInTheOutputFolderAreNotWrittenThrough) {
  ASSERT_TRUE(testing::WriteFileBytes(work_ / "lib.scr", testing::kPlainScript));
  fs::create_directories(work_ / "out");
  ASSERT_TRUE(testing::WriteFileBytes(root_ / "precious.txt", "keep me"));
  fs::create_symlink(root_ / "precious.txt", work_ / "out" / "PLAIN.pac.png");
  fs::create_symlink(root_ / "precious.txt", work_ / "out" / "PLAIN.pac.png.part");
  fs::create_symlink(root_ / "made-outside.png", work_ / "out" / "single.png.part");

  const ExeRun all = Run({"lib.scr", "--all", "-o", "out"});
  EXPECT_EQ(all.ExitCode, 0) << Describe(all);
  const ExeRun single = Run({"lib.scr", "--section", "PLAIN.pac", "-o", "out/single.png"});
  EXPECT_EQ(single.ExitCode, 0) << Describe(single);

  EXPECT_TRUE(ReadWhole(root_ / "precious.txt") == "keep me") << "written through a link";
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "made-outside.png")));
  for (const char* name : {"PLAIN.pac.png", "single.png"}) {
    EXPECT_FALSE(fs::is_symlink(work_ / "out" / name)) << name;
    EXPECT_TRUE(IsPng(work_ / "out" / name)) << name;
  }
  for (const char* name : {"PLAIN.pac.png.part", "single.png.part"}) {
    EXPECT_TRUE(fs::is_symlink(work_ / "out" / name)) << name;
  }
  EXPECT_EQ(FileNamesIn(work_ / "out"),
            Sorted({"PLAIN.pac.png", "PLAIN.pac.png.part", "single.png", "single.png.part"}))
      << "no temporary file is left";
}

// The big generated library: listed, one section drawn and one traced; in a build without the
// sanitizers it is 100 MB.
class BigScriptCli : public HostileCli {
 protected:
  void SetUp() override {
    HostileCli::SetUp();
    sections_ = testing::WriteBigScript(work_ / "big.scr", kHostileSizes.BigScriptBytes);
    ASSERT_GT(sections_, 1);
    bytes_ = fs::file_size(work_ / "big.scr");
  }

  int Packages() const { return (sections_ + 1) / 2; }
  int LastPackage() const { return sections_ % 2 == 1 ? sections_ - 1 : sections_ - 2; }

  int sections_ = 0;
  std::uintmax_t bytes_ = 0;
};

TEST_F(BigScriptCli, ListingPeakMemoryStaysUnderThreeTimesTheFileSize) {
  if (kUnderSanitizer)
    GTEST_SKIP() << "the sanitizers' shadow memory says nothing of the program's";
  const ExeRun list = Run({"big.scr", "--list"});
  ASSERT_TRUE(list.Finished) << Describe(list);
  ASSERT_EQ(list.ExitCode, 0) << Describe(list);
  EXPECT_EQ(list.OutLines(), static_cast<std::size_t>(Packages()));
  const double peakBytes = static_cast<double>(list.PeakKiB) * 1024.0;
  RecordProperty("script_bytes", std::to_string(bytes_));
  RecordProperty("peak_bytes", std::to_string(static_cast<long long>(peakBytes)));
  EXPECT_LT(peakBytes, 3.0 * static_cast<double>(bytes_))
      << "peak " << list.PeakKiB << " KiB for a script of " << bytes_ / 1024 << " KiB";
}

TEST_F(BigScriptCli, ListsDrawsTheLastPackageAndTracesTheLastSymbol) {
  const std::vector<std::string> before = TreeSnapshot(root_);
  const ExeRun list = Run({"big.scr", "--list"});
  ASSERT_TRUE(list.Finished) << Describe(list);
  EXPECT_EQ(list.ExitCode, 0) << Describe(list);
  EXPECT_EQ(list.OutLines(), static_cast<std::size_t>(Packages()));
  EXPECT_EQ(FirstLine(list.Out), testing::BigScriptSectionName(0));
  EXPECT_EQ(LastLine(list.Out), testing::BigScriptSectionName(LastPackage()));

  const ExeRun picture =
      Run({"big.scr", "--section", testing::BigScriptSectionName(LastPackage()), "-o", "last.png"});
  EXPECT_EQ(picture.ExitCode, 0) << Describe(picture);
  EXPECT_TRUE(IsPng(work_ / "last.png"));

  const int lastSymbol = sections_ % 2 == 0 ? sections_ - 1 : sections_ - 2;
  const ExeRun trace = Run(
      {"big.scr", "--symbols", "--section", testing::BigScriptSectionName(lastSymbol), "--trace"});
  EXPECT_EQ(trace.ExitCode, 0) << Describe(trace);
  EXPECT_NE(trace.Out.find("\ntextout "), std::string::npos)
      << "a symbol's pins and texts are drawn";
  EXPECT_EQ(Added(before), std::vector<std::string>{"work/last.png"});
}

// File names with blanks, quotes, bytes that are not UTF-8 and leading dashes, for the script,
// the picture and the output folder alike.
class HostileFileNameCli : public HostileCli, public ::testing::WithParamInterface<std::string> {
 protected:
  std::string Stem() const { return GetParam().substr(0, GetParam().size() - 4); }
};

TEST_P(HostileFileNameCli, ScriptPictureAndFolderNamesAreTakenAsTheyAre) {
  const std::string& name = GetParam();
  ASSERT_TRUE(testing::WriteFileBytes(work_ / name, testing::kPlainScript));
  const std::vector<std::string> before = TreeSnapshot(root_);

  // "./" and "--" both keep a name that starts with a dash from being read as an option.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"./" + name, "--list"},
        std::vector<std::string>{"--list", "--", name},
        std::vector<std::string>{(work_ / name).string(), "--list"}}) {
    const ExeRun list = Run(args);
    EXPECT_EQ(list.ExitCode, 0) << Describe(list);
    EXPECT_EQ(list.Out, "'PLAIN.pac'\n");
  }

  const std::string picture = Stem() + ".png";
  const ExeRun drawn = Run({"--section", "PLAIN.pac", "-o", picture, "./" + name});
  EXPECT_EQ(drawn.ExitCode, 0) << Describe(drawn);
  EXPECT_TRUE(IsPng(work_ / picture)) << "the picture is written under exactly the name given";

  const std::string folder = Stem() + " pictures";
  const ExeRun all = Run({"--all", "-o", folder, "--", name});
  EXPECT_EQ(all.ExitCode, 0) << Describe(all);
  EXPECT_TRUE(IsPng(work_ / folder / "PLAIN.pac.png"));

  EXPECT_EQ(Added(before), Sorted({"work/" + picture, "work/" + folder + "/",
                                   "work/" + folder + "/PLAIN.pac.png"}));
}

INSTANTIATE_TEST_SUITE_P(Names, HostileFileNameCli,
                         ::testing::ValuesIn(testing::HostileFileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "Name" + std::to_string(info.index);
                         });

std::vector<std::string> NamesWithALeadingDash() {
  std::vector<std::string> names;
  for (const std::string& name : testing::HostileFileNames()) {
    if (name.starts_with("-")) names.push_back(name);
  }
  return names;
}

// Without "./" or "--" such a name is an option, and not one the renderer knows: it stops with
// the usage error, naming the argument, and writes nothing.
using DashNameCli = HostileFileNameCli;

TEST_P(DashNameCli, BareNameIsRefusedAsAnUnknownOption) {
  const std::string& name = GetParam();
  ASSERT_TRUE(testing::WriteFileBytes(work_ / name, testing::kPlainScript));
  const std::vector<std::string> before = TreeSnapshot(root_);
  const ExeRun run = Run({name, "--all", "-o", "out"});
  EXPECT_EQ(run.ExitCode, 2) << Describe(run);
  EXPECT_TRUE(run.OneErrorLine()) << run.Err;
  EXPECT_NE(run.Err.find("unknown option '" + name + "'"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(Added(before), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Names, DashNameCli, ::testing::ValuesIn(NamesWithALeadingDash()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "Name" + std::to_string(info.index);
                         });

// A script that is not a readable file fails with one line naming it, and writes nothing.
TEST_F(HostileCli, ScriptThatIsNoReadableFileFailsWithItsName) {
  fs::create_directories(work_ / "folder.scr");
  fs::create_symlink(work_ / "gone.scr", work_ / "dangling.scr");
  const std::vector<std::string> before = TreeSnapshot(root_);
  for (const std::string name : {"folder.scr", "dangling.scr", "missing.scr"}) {
    const ExeRun run = Run({name, "--all", "-o", "out"});
    EXPECT_EQ(run.ExitCode, 1) << name << ": " << Describe(run);
    EXPECT_TRUE(run.OneErrorLine()) << run.Err;
    EXPECT_NE(run.Err.find("\"" + name + "\""), std::string::npos) << run.Err;
  }
  EXPECT_EQ(Added(before), std::vector<std::string>{}) << "no output folder for a failed load";
}

}  // namespace
}  // namespace tarvik
