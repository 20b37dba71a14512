// What tarvik-render reads and writes, run as a user runs it: only regular files of a bounded
// size are read, pictures are written whole without touching what is not theirs, and what goes
// to a terminal cannot command it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "render_process.h"

// Readable failure messages; found by argument-dependent lookup, so they live beside QString.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
// Prints the bytes unchanged between quotes, so a failed comparison of Out or Err shows the output
// as text.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toStdString() << '"';
}

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::Finish;
using cli_test::RunRenderExe;
using cli_test::RunRenderFedBy;
using cli_test::RunRenderOnTerminal;
using cli_test::RunResult;
using cli_test::Scratch;

// Long enough for any run that does not wait; a run that waits for input fails after it.
constexpr int kPromptMs = 30000;

// Two sections whose listing is "'A.pac'\n'B.pac'\n", with the quotes kept. The script is 86
// bytes: 9 + 14 + 9 + 22 + 14 + 18.
const QByteArray kLibrary =
    "Grid mm;\n"
    "Edit 'A.pac';\n"
    "Layer 1;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'B.pac';\n"
    "Rect (0 0) (1 1);\n";

// Each test gets a fresh Scratch folder with lib.scr written from kLibrary, so tests share no
// files.
class RenderRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp ends the test before its body runs, so no test writes into a folder that
    // is not valid.
    ASSERT_TRUE(scratch_.Valid());
    library_ = scratch_.Write("lib.scr", kLibrary);
  }

  // The refusal every failure test expects: exit code 1, exactly one line on stderr holding both
  // the given name and the reason, and nothing on stdout. Stderr is printed when a check fails.
  void ExpectFailureNaming(const RunResult& run, const QString& name, const char* reason) const {
    EXPECT_EQ(run.ExitCode, 1) << run.Err.toStdString();
    EXPECT_TRUE(run.OneErrorLine()) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(name.toUtf8())) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(reason)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }

  // Temporary folder that holds every input and output of one test.
  Scratch scratch_;
  // Path of lib.scr inside scratch_.
  QString library_;
};

// Nothing ever opens the FIFO for writing, so a run that waited for a writer would hit the
// kPromptMs timeout. Getting the "not a regular file" error instead shows the run did not wait.
TEST_F(RenderRunTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  const QString pipe = scratch_.Path("pipe.scr");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ExpectFailureNaming(RunRenderExe({pipe, "--list"}, {}, {}, kPromptMs), pipe,
                      "not a regular file");
}

// "yes" writes without end, so /dev/stdin is a pipe that never reaches its end. The run must
// refuse it by type rather than read it.
TEST_F(RenderRunTest, EndlessStandardInputIsRefusedAtOnce) {
  ExpectFailureNaming(RunRenderFedBy({"yes"}, {"/dev/stdin", "--list"}, kPromptMs), "/dev/stdin",
                      "not a regular file");
}

// The counterpart of the test above: with stdin redirected from lib.scr, /dev/stdin names a
// regular file, so it is read and both sections are listed.
TEST_F(RenderRunTest, AScriptFromARedirectedFileIsRead) {
  QProcess render;
  render.setStandardInputFile(library_);
  render.setProgram(QStringLiteral(TARVIK_RENDER_EXE));
  render.setArguments({"/dev/stdin", "--list"});
  render.start();
  const RunResult run = Finish(render);
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out, "'A.pac'\n'B.pac'\n");
}

// The 2048 padding newlines make 86 + 2048 = 2134 bytes. That is over 2K (2048) and under 3k
// (3072), so the first run is refused and the second passes. The raised run also covers the "="
// form and the lower-case suffix.
TEST_F(RenderRunTest, AScriptAboveTheSizeLimitIsRefusedAndTheLimitCanBeRaised) {
  const QString big = scratch_.Write("big.scr", kLibrary + QByteArray(2048, '\n'));
  const RunResult refused = RunRenderExe({big, "--list", "--max-size", "2K"});
  ExpectFailureNaming(refused, big, "larger than the limit of 2048 bytes");
  EXPECT_TRUE(refused.Err.contains("--max-size")) << refused.Err.toStdString();

  const RunResult raised = RunRenderExe({big, "--list", "--max-size=3k"});
  EXPECT_EQ(raised.ExitCode, 0) << raised.Err.toStdString();
  EXPECT_EQ(raised.Out, "'A.pac'\n'B.pac'\n");
  // With no --max-size, the 2134-byte script still lists, so the default limit lies above it.
  const RunResult byDefault = RunRenderExe({big, "--list"});
  EXPECT_EQ(byDefault.Out, "'A.pac'\n'B.pac'\n");
}

TEST_F(RenderRunTest, HelpTellsTheLimitAndWhatReachesATerminal) {
  const RunResult run = RunRenderExe({"--help"});
  EXPECT_TRUE(run.Out.contains("--max-size SIZE")) << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains("1G"));
  EXPECT_TRUE(run.Out.contains("regular file"));
  EXPECT_TRUE(run.Out.contains("on a terminal"));
}

// Owner and group may only read the picture. The run must fail naming it, and the old contents
// must still be there afterwards.
TEST_F(RenderRunTest, AReadOnlyPictureIsLeftAloneAndTheRunFails) {
  const QString picture = scratch_.Write("a.png", "the user's own");
  ASSERT_TRUE(QFile::setPermissions(picture, QFile::ReadOwner | QFile::ReadGroup));
  ExpectFailureNaming(RunRenderExe({library_, "--section", "A.pac", "-o", picture}), picture,
                      "read-only");
  QFile::setPermissions(picture, QFile::ReadOwner | QFile::WriteOwner);
  // Only the two original files remain, so the failed run left no temporary file beside the
  // picture.
  EXPECT_EQ(cli_test::FilesBelow(scratch_.Path("")), QStringList({"a.png", "lib.scr"}));
  QFile file(picture);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "the user's own");
}

// Files ending in ".part" already sit beside both outputs. Both runs must succeed, keep those
// files and their contents, and still write the pictures.
TEST_F(RenderRunTest, AFileNamedLikeATemporaryOneIsNotTouched) {
  const QString folder = scratch_.Path("out");
  ASSERT_TRUE(QDir().mkpath(folder));
  scratch_.Write("out/a.png.part", "unrelated");
  scratch_.Write("out/A.pac.png.part", "unrelated too");
  const RunResult single = RunRenderExe({library_, "--section", "A.pac", "-o", folder + "/a.png"});
  EXPECT_EQ(single.ExitCode, 0) << single.Err.toStdString();
  const RunResult all = RunRenderExe({library_, "--all", "-o", folder});
  EXPECT_EQ(all.ExitCode, 0) << all.Err.toStdString();
  // --all writes one "<name>.png" per section, with the quotes of 'A.pac' dropped. Both ".part"
  // files are still there.
  EXPECT_EQ(FilesBelow(folder),
            QStringList({"A.pac.png", "A.pac.png.part", "B.pac.png", "a.png", "a.png.part"}));
  QFile part(folder + "/a.png.part");
  ASSERT_TRUE(part.open(QIODevice::ReadOnly));
  EXPECT_EQ(part.readAll(), "unrelated");
  EXPECT_EQ(QImage(folder + "/a.png").size(), QSize(500, 500));
}

// Runs writing the same pictures at the same time each write whole files of their own.
TEST_F(RenderRunTest, ParallelRunsIntoOneFolderDoNotCollide) {
  QByteArray many = "Grid mm;\n";
  constexpr int kSections = 150;
  // Section i draws a wire ending at (1, i+1), so each section has its own drawing.
  for (int i = 0; i < kSections; ++i) {
    many += "Edit 'P" + QByteArray::number(i) + ".pac';\nWire 0.1 (0 0) (1 " +
            QByteArray::number(i + 1) + ");\n";
  }
  const QString script = scratch_.Write("many.scr", many);
  // The test does not create out itself, yet all four runs must succeed.
  const QString folder = scratch_.Path("out");
  constexpr int kRuns = 4;
  std::vector<std::unique_ptr<QProcess>> runs;
  for (int i = 0; i < kRuns; ++i) {
    runs.push_back(std::make_unique<QProcess>());
    runs.back()->setProgram(QStringLiteral(TARVIK_RENDER_EXE));
    runs.back()->setArguments({script, "--all", "-o", folder});
  }
  // Every process is started before any is finished, so the runs overlap.
  for (auto& run : runs) run->start();
  for (auto& run : runs) {
    const RunResult result = Finish(*run);
    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
  }
  // Exactly 150 files means no temporary file is left and no name is doubled. Each file must load
  // as a 500 by 500 picture, so none is partly written.
  const QStringList files = FilesBelow(folder);
  EXPECT_EQ(files.size(), kSections) << files.join(' ').toStdString();
  for (const QString& file : files) {
    EXPECT_EQ(QImage(folder + "/" + file).size(), QSize(500, 500)) << file.toStdString();
  }
}

// A part name and a text holding an escape sequence (here: clear the screen, then a C1 control
// and a byte that is no UTF-8), and one with plain UTF-8.
const QByteArray kControlLibrary =
    "Grid mm;\n"
    "Edit 'X\x1b[2J\xc2\x9b\xff.pac';\n"
    "Layer 21;\n"
    "Text 'T\x07\x1b]0;owned\x07' R0 (0 0);\n"
    "Edit 'R\xc3\xa9sistance \tok.pac';\n";

// Into a pipe the names come out byte for byte. On a terminal the control bytes and the byte that
// is no UTF-8 become \xHH with upper-case hex, while é and the tab stay as they are.
TEST_F(RenderRunTest, ControlBytesAreEscapedOnATerminalOnly) {
  const QString script = scratch_.Write("control.scr", kControlLibrary);
  const RunResult piped = RunRenderExe({script, "--list"});
  EXPECT_EQ(piped.Out, "'X\x1b[2J\xc2\x9b\xff.pac'\n'R\xc3\xa9sistance \tok.pac'\n");

  const RunResult shown = RunRenderOnTerminal({script, "--list"});
  EXPECT_EQ(shown.ExitCode, 0) << shown.Err.toStdString();
  EXPECT_EQ(shown.Out, "'X\\x1B[2J\\xC2\\x9B\\xFF.pac'\n'R\xc3\xa9sistance \tok.pac'\n");
}

// The trace prints the section name and the text of the Text command. Both are raw when piped and
// escaped on a terminal.
TEST_F(RenderRunTest, TracesOnATerminalEscapeNamesAndTexts) {
  const QString script = scratch_.Write("control.scr", kControlLibrary);
  const RunResult piped = RunRenderExe({script, "--all", "--trace"});
  ASSERT_EQ(piped.ExitCode, 0) << piped.Err.toStdString();
  EXPECT_TRUE(piped.Out.contains("section 'X\x1b[2J\xc2\x9b\xff.pac'\n"));
  EXPECT_TRUE(piped.Out.contains("T\x07\x1b]0;owned\x07"));

  const RunResult shown = RunRenderOnTerminal({script, "--all", "--trace"});
  ASSERT_EQ(shown.ExitCode, 0) << shown.Err.toStdString();
  EXPECT_TRUE(shown.Out.contains("section 'X\\x1B[2J\\xC2\\x9B\\xFF.pac'\n"));
  EXPECT_TRUE(shown.Out.contains("T\\x07\\x1B]0;owned\\x07")) << shown.Out.toStdString();
  // Every byte below 0x20 except newline and tab counts as a control that reached the terminal.
  const auto controls = std::count_if(shown.Out.begin(), shown.Out.end(), [](char byte) {
    return byte != '\n' && byte != '\t' && static_cast<unsigned char>(byte) < 0x20;
  });
  EXPECT_EQ(controls, 0) << "control bytes reached the terminal";
  // The same calls, line for line.
  EXPECT_EQ(shown.Out.count('\n'), piped.Out.count('\n'));
}

// Each message that names a file or a part prints the name as it is into a pipe or a file, and
// escaped on a terminal, as the listings do.
TEST_F(RenderRunTest, ErrorMessagesOnATerminalEscapeTheNamesTheyGive) {
  // One name carrying control bytes is used for the script, a missing script, a missing output
  // folder, a part name and an option.
  const QString hostile = QStringLiteral("x\x1b]0;owned\x07");
  const QString script = scratch_.Write(hostile + ".scr", kLibrary);
  const QString missing = scratch_.Path(hostile + "-missing.scr");
  const QString noFolder = scratch_.Path(hostile + "-none/out.png");
  // Each case fails in a different way: a missing script in three modes, a missing part with and
  // without --complete, the hostile name as a part, a missing output folder, and an unknown
  // option.
  const struct {
    const char* Id;
    QStringList Args;
  } cases[] = {
      {"ScriptMissingListed", {missing, "--list"}},
      {"ScriptMissingSkipped", {missing, "--skipped", "--complete"}},
      {"ScriptMissingDrawn", {missing, "--section", "'A.pac'", "-o", scratch_.Path("a.png")}},
      {"PartMissing", {script, "--section", "'NONE.pac'", "-o", scratch_.Path("a.png")}},
      {"PartMissingComplete",
       {script, "--complete", "--section", "'NONE.pac'", "-o", scratch_.Path("a.png")}},
      {"PartNamedHostile", {library_, "--section", hostile, "--trace"}},
      {"OutputFolderMissing", {library_, "--section", "'A.pac'", "-o", noFolder}},
      {"BadArgument", {library_, "--" + hostile}},
  };
  const QByteArray raw = "x\x1b]0;owned\x07";
  const QByteArray escaped = "x\\x1B]0;owned\\x07";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Id);
    const RunResult piped = RunRenderExe(c.Args);
    // Only a non-zero exit is required, since these failures need not all share one code.
    EXPECT_NE(piped.ExitCode, 0);
    EXPECT_TRUE(piped.OneErrorLine()) << piped.Err.toStdString();
    EXPECT_TRUE(piped.Err.contains(raw)) << piped.Err.toStdString();

    // Only stderr is attached to the terminal here, because stderr is where the messages go.
    const RunResult shown =
        RunRenderOnTerminal(c.Args, cli_test::kRunTimeoutMs, cli_test::TerminalStream::kErr);
    // A terminal changes only how names are shown, never how the run ends.
    EXPECT_EQ(shown.ExitCode, piped.ExitCode);
    EXPECT_TRUE(shown.Err.contains(escaped)) << shown.Err.toStdString();
    // Unlike the trace test, a tab also counts here.
    const auto controls = std::count_if(shown.Err.begin(), shown.Err.end(), [](char byte) {
      return byte != '\n' && static_cast<unsigned char>(byte) < 0x20;
    });
    EXPECT_EQ(controls, 0) << "control bytes reached the terminal: " << shown.Err.toStdString();
  }
}

}  // namespace
}  // namespace tarvik
