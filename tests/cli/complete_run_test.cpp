// tarvik-render with --complete and --skipped, as a user runs it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "render_process.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using cli_test::RunResult;
using cli_test::Scratch;

// Line numbers in the file are on the right. A continued line and a description that spans two
// lines shift the indexes of the loaded script against the file's lines.
const QByteArray kLibrary =
    "Grid mm;\n"                                // 1
    "Edit 'A.pac';\n"                           // 2
    "Description 'first\\\n"                    // 3
    "second';\n"                                // 4
    "Layer 1;\n"                                // 5
    "Smd 1 1 -20 R90 '1' (0 0);\n"              // 6: classic left out
    "Wire 0.1 (0 0) \\\n"                       // 7: a curve at the end, complete left out
    "(1 0) 45;\n"                               // 8
    "Pad 1.6 Round '1' (2 0);\n"                // 9: classic left out
    "Wire 0.1 (0 0);\n"                         // 10: both left out
    "EDIT 'B.PAC';\n"                           // 11
    "Wire 0.1 (0 0) (1 0);\n"                   // 12
    "Edit 'S.sym';\n"                           // 13
    "Pin 'P' In None Short R0 Both 0 (0 0);\n"  // 14
    "Text 'x' R0 (0 0); Text 'y' R0 (1 1);\n";  // 15: classic left out

// Each test gets a fresh Scratch folder with kLibrary written as lib.scr. library_ holds the path
// passed to the renderer, which is also the prefix of every --skipped line.
class CompleteRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp stops the test, so nothing runs against a scratch folder that could not
    // be made.
    ASSERT_TRUE(scratch_.Valid());
    library_ = scratch_.Write("lib.scr", kLibrary);
  }

  // Builds the exact stdout bytes expected: each line has "%1" replaced by the script path and
  // gets a newline, so "%1:6: X" becomes "<path>:6: X\n".
  QByteArray Expected(const QStringList& lines) const {
    QByteArray text;
    // The copy is needed because replace changes the string in place and line is const.
    for (const QString& line : lines) text += QString(line).replace("%1", library_).toUtf8() + '\n';
    return text;
  }

  Scratch scratch_;
  QString library_;
};

TEST_F(CompleteRun, SkippedListsWhatTheClassicDrawingLeavesOut) {
  const RunResult run = RunRenderExe({library_, "--skipped"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
  EXPECT_EQ(run.Out,
            Expected({"%1:6: Smd 1 1 -20 R90 '1' (0 0);", "%1:9: Pad 1.6 Round '1' (2 0);",
                      "%1:10: Wire 0.1 (0 0);", "%1:15: Text 'x' R0 (0 0); Text 'y' R0 (1 1);",
                      "3 of 7 drawing lines drawn"}));
}

// The complete drawing leaves out only the curved wire and the one-point wire, so 7 - 2 = 5 are
// drawn. The curve is reported at its first file line, 7, with its continuation joined onto one
// line.
TEST_F(CompleteRun, SkippedWithCompleteListsWhatTheCompleteDrawingLeavesOut) {
  const RunResult run = RunRenderExe({library_, "--complete", "--skipped"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out, Expected({"%1:7: Wire 0.1 (0 0) (1 0) 45;", "%1:10: Wire 0.1 (0 0);",
                               "5 of 7 drawing lines drawn"}));
}

// Shortened command names and a polygon whose points sit on their own lines must be counted and
// drawn. The only line reported is the one-point "Cir" at 8.
TEST_F(CompleteRun, SkippedCountsShortenedCommandsAndPointsOnTheirOwnLines) {
  const QString library = scratch_.Write("forms.scr",
                                         "Edit 'A.pac';\n"       // 1
                                         "Wir 1 (0 0) (1 0);\n"  // 2
                                         "Sm 1x2 (0 0);\n"       // 3
                                         "Polygon\n"             // 4
                                         "(0 0)\n"               // 5
                                         "(1 0)\n"               // 6
                                         "(1 1);\n"              // 7
                                         "Cir 1 (0 0);\n"        // 8: one point, left out
                                         "Wi (0 0) (1 1);\n");   // 9: wire or window?
  const RunResult run = RunRenderExe({library, "--complete", "--skipped"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out, (library + ":8: Cir 1 (0 0);\n6 of 7 drawing lines drawn\n").toUtf8());
}

// E.dev adds the symbol NONE, which the script never defines. Tracing it reports the missing
// symbol for gate G$1 instead of failing. D.DEV's Connect shows up in its trace as " G.X  ->  1".
TEST_F(CompleteRun, DevicesAreListedTracedAndDrawn) {
  const QString library = scratch_.Write("devices.scr",
                                         "Edit 'S.sym';\nWire 10 (0 0) (100 0);\n"
                                         "Edit 'P.pac';\nPad '1' 60 (0 0);\n"
                                         "Edit 'D.DEV';\nAdd S 'G' (0 0);\nPackage 'P';\n"
                                         "Connect 'G.X' '1';\n"
                                         "Edit 'E.dev';\nAdd NONE (0 0);\n");
  // Only the two .dev sections are listed with --devices; without it --complete lists just the
  // package 'P.pac'.
  EXPECT_EQ(RunRenderExe({library, "--list", "--complete", "--devices"}).Out, "'D.DEV'\n'E.dev'\n");
  EXPECT_EQ(RunRenderExe({library, "--list", "--complete"}).Out, "'P.pac'\n");
  const RunResult trace =
      RunRenderExe({library, "--section", "D.DEV", "--complete", "--devices", "--trace"});
  EXPECT_EQ(trace.ExitCode, 0) << trace.Err.toStdString();
  EXPECT_TRUE(trace.Out.contains(" G.X  ->  1\n")) << trace.Out.toStdString();
  const RunResult missing =
      RunRenderExe({library, "--section", "E.dev", "--complete", "--devices", "--trace"});
  EXPECT_TRUE(missing.Out.contains(" symbol NONE of gate G$1 is missing\n"))
      << missing.Out.toStdString();
  const RunResult all =
      RunRenderExe({library, "--all", "--complete", "--devices", "-o", scratch_.Path("pictures")});
  EXPECT_EQ(all.ExitCode, 0) << all.Err.toStdString();
  // --all with --devices writes one picture for each of the two devices.
  EXPECT_EQ(FilesBelow(scratch_.Path("pictures")).size(), 2);
  // Devices are drawn by the complete drawing alone, one kind at a time.
  for (const QStringList& args : {QStringList{"--list", "--devices"},
                                  QStringList{"--list", "--devices", "--symbols", "--complete"},
                                  QStringList{"--skipped", "--devices", "--complete"}}) {
    // The refused combinations are --devices without --complete, --devices with --symbols, and
    // --devices with --skipped.
    const RunResult refused = RunRenderExe(QStringList{library} + args);
    EXPECT_NE(refused.ExitCode, 0) << args.join(' ').toStdString();
    EXPECT_TRUE(refused.Err.contains("--devices") || refused.Err.contains("devices"))
        << refused.Err.toStdString();
  }
}

// With --complete the section opened by "EDIT 'B.PAC'" is listed too, as is the symbol 'S.sym'
// under --symbols.
TEST_F(CompleteRun, ListsNamesInAnyCase) {
  EXPECT_EQ(RunRenderExe({library_, "--list", "--complete"}).Out, "'A.pac'\n'B.PAC'\n");
  EXPECT_EQ(RunRenderExe({library_, "--list", "--complete", "--symbols"}).Out, "'S.sym'\n");
  // The classic list is as it was.
  EXPECT_EQ(RunRenderExe({library_, "--list"}).Out, "'A.pac'\n");
}

TEST_F(CompleteRun, TraceOfOnePartByItsBareName) {
  // "B.PAC" is given without its quotes and must still select the section.
  const RunResult run = RunRenderExe({library_, "--section", "B.PAC", "--complete", "--trace"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QList<QByteArray> calls = run.Out.split('\n');
  ASSERT_GE(calls.size(), 4);
  // The fourth trace line is the background rectangle covering the whole 500 by 500 picture.
  EXPECT_EQ(calls[3], "rect 0 0 500 500");
  // The wire 1 mm long and 0.1 wide, fitted with its round ends within the margins.
  EXPECT_TRUE(run.Out.contains("\nmoveto 34 250\nlineto 466 250\n")) << run.Out.toStdString();
}

// --all writes one file per section, named after the section plus the format's extension; the PNG
// pictures are 500 by 500.
TEST_F(CompleteRun, AllWritesEveryPartAloneAsPngOrSvg) {
  const RunResult pictures =
      RunRenderExe({library_, "--all", "--complete", "-o", scratch_.Path("png")});
  EXPECT_EQ(pictures.ExitCode, 0) << pictures.Err.toStdString();
  EXPECT_EQ(FilesBelow(scratch_.Path("png")), (QStringList{"A.pac.png", "B.PAC.png"}));
  const QImage image(scratch_.Path("png/B.PAC.png"));
  EXPECT_EQ(image.size(), QSize(500, 500));

  const RunResult svg = RunRenderExe({library_, "--all", "--complete", "--symbols", "--format",
                                      "svg", "-o", scratch_.Path("svg")});
  EXPECT_EQ(svg.ExitCode, 0);
  EXPECT_EQ(FilesBelow(scratch_.Path("svg")), (QStringList{"S.sym.svg"}));

  // Without -o, --trace prints each section's drawing calls to stdout, each block headed by
  // "section 'NAME'".
  const RunResult trace = RunRenderExe({library_, "--all", "--complete", "--trace"});
  EXPECT_EQ(trace.ExitCode, 0);
  // Only one "\nsection " is counted for two sections because the first header opens the output
  // with no newline before it.
  EXPECT_EQ(trace.Out.count("\nsection "), 1);
  EXPECT_TRUE(trace.Out.startsWith("section 'A.pac'\n"));
  EXPECT_TRUE(trace.Out.contains("\nsection 'B.PAC'\n"));
}

TEST_F(CompleteRun, SectionPictureAndMissingPart) {
  // The quoted name and a .svg output both work in --section mode.
  const RunResult one =
      RunRenderExe({library_, "--section", "'A.pac'", "--complete", "-o", scratch_.Path("a.svg")});
  EXPECT_EQ(one.ExitCode, 0);
  EXPECT_TRUE(QFile::exists(scratch_.Path("a.svg")));
  const RunResult missing =
      RunRenderExe({library_, "--section", "C.PAC", "--complete", "-o", scratch_.Path("c.png")});
  // A section that is not there gives exit status 1 and one error line naming it.
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_TRUE(missing.OneErrorLine());
  EXPECT_TRUE(missing.Err.contains("no package named 'C.PAC'"));
}

// Each of these is a usage error with status 2: --skipped refuses picture options and --list, and
// --complete alone picks no mode. stdout must stay empty.
TEST_F(CompleteRun, SkippedRefusesPictureOptions) {
  for (const QStringList& args :
       {QStringList{"--skipped", "-o", "x.png"}, QStringList{"--skipped", "--symbols"},
        QStringList{"--skipped", "--trace"}, QStringList{"--skipped", "--list"},
        QStringList{"--complete"}}) {
    const RunResult run = RunRenderExe(QStringList{library_} + args);
    EXPECT_EQ(run.ExitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.OneErrorLine()) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
}

// The loader tells every library it opens; the drawing module brings Qt's.
TEST_F(CompleteRun, ListingAndSkippedLinesRunWithoutQt) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LD_DEBUG=libs makes the glibc dynamic loader write each library it loads to stderr.
  environment.insert("LD_DEBUG", "libs");
  for (const QStringList& args : {QStringList{"--list", "--complete"}, QStringList{"--skipped"},
                                  QStringList{"--skipped", "--complete"}}) {
    const RunResult run = RunRenderExe(QStringList{library_} + args, environment);
    EXPECT_EQ(run.ExitCode, 0) << args.join(' ').toStdString();
    EXPECT_FALSE(run.Err.contains("libQt6")) << args.join(' ').toStdString();
  }
  const RunResult drawn =
      RunRenderExe({library_, "--section", "B.PAC", "--complete", "--trace"}, environment);
  EXPECT_EQ(drawn.ExitCode, 0);
  // Without this positive check, the absent-Qt checks above would also pass if the loader ignored
  // LD_DEBUG.
  EXPECT_TRUE(drawn.Err.contains("libQt6")) << "the loader's account is not there to read";
}

TEST_F(CompleteRun, HelpNamesTheCompleteDrawingAndItsTraceLines) {
  const RunResult run = RunRenderExe({"--help"});
  // Each word must appear in the help text, including the --skipped line format and the trace call
  // signatures.
  for (const char* word : {"--complete", "--skipped", "FILE:LINE: TEXT", "curveto X Y SWEEP",
                           "polygon X Y", "textcolor #RRGGBB", "textoutmirrored X Y ANGLE TEXT"}) {
    EXPECT_TRUE(run.Out.contains(word)) << word;
  }
}

// Every sample script must report all of its drawing lines as drawn in the complete drawing.
TEST(SampleLibraryInCompleteDrawing, EveryDrawingLineIsDrawn) {
  const QDir dir(QStringLiteral(TARVIK_EXAMPLES_DIR));
  const QStringList scripts = dir.entryList({QStringLiteral("*.scr")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(scripts.isEmpty());
  // The backreference \1 forces both numbers to be equal, so "12 of 12" matches and "11 of 12"
  // does not.
  const QRegularExpression allDrawn(QStringLiteral("^(\\d+) of \\1 drawing lines drawn\\n$"));
  for (const QString& script : scripts) {
    const RunResult run = RunRenderExe({dir.filePath(script), "--skipped", "--complete"});
    EXPECT_EQ(run.ExitCode, 0) << script.toStdString();
    EXPECT_TRUE(allDrawn.match(QString::fromUtf8(run.Out)).hasMatch())
        << script.toStdString() << ":\n"
        << run.Out.toStdString();
    // "0 of 0" matches the regex, so this rejects a sample with no drawing lines at all.
    EXPECT_FALSE(run.Out.startsWith("0 of")) << script.toStdString();
  }
}

}  // namespace
}  // namespace tarvik
