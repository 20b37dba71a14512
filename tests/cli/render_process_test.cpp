// The command-line renderer as a user runs it: arguments, files written, output and exit codes.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <string>

#include "render_process.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using cli_test::RunResult;
using cli_test::Scratch;

// Two sections of the same name, a wire before any layer line, a symbol.
const QByteArray kLibrary =
    "Grid mm;\n"
    "Edit 'A.pac';\n"
    "Description 'first';\n"
    "Layer 1;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'B.pac';\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'A.pac';\n"
    "Rect (0 0) (1 1);\n"
    "Edit 'S.sym';\n"
    "Pin 'P' In None Short R0 Both 0 (0 0);\n";

// SkipEmptyParts drops the empty piece after the final newline, along with any blank line.
QStringList Lines(const QByteArray& text) {
  return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
}

// The trace of one section, starting after its grid.
QStringList AfterGrid(const QStringList& calls) {
  // The first "penwidth" whose value is not exactly 1, or the first "font" line: the lookahead
  // skips "penwidth 1" but keeps "penwidth 10"; when there is none, mid(size) gives an empty list.
  const qsizetype firstShape = calls.indexOf(QRegularExpression("^penwidth (?!1$).*|^font .*"));
  return calls.mid(firstShape < 0 ? calls.size() : firstShape);
}

// Each test writes kLibrary into a scratch folder of its own before anything runs.
class RenderProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Valid());
    library_ = scratch_.Write("lib.scr", kLibrary);
  }

  Scratch scratch_;
  QString library_;
};

TEST_F(RenderProcess, HelpShowsUsage) {
  const RunResult run = RunRenderExe({"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.startsWith("Usage:"));
  EXPECT_TRUE(run.Out.contains("--section NAME"));
  EXPECT_TRUE(run.Err.isEmpty());
}

TEST_F(RenderProcess, ListPrintsTheNamesInFileOrder) {
  const RunResult packages = RunRenderExe({library_, "--list"});
  EXPECT_EQ(packages.ExitCode, 0);
  // Names are printed as written, quotes included, and the repeated A.pac is listed twice.
  EXPECT_EQ(packages.Out, "'A.pac'\n'B.pac'\n'A.pac'\n");
  EXPECT_TRUE(packages.Err.isEmpty()) << packages.Err.toStdString();
  // The options may come before the script, and --symbols lists only the .sym section.
  const RunResult symbols = RunRenderExe({"--symbols", "--list", library_});
  EXPECT_EQ(symbols.Out, "'S.sym'\n");
}

// Qt's GUI is started only to draw or to measure a text: with a window platform that cannot start,
// a listing and a trace without texts still run, while a trace with a text fails for want of it.
TEST_F(RenderProcess, ListingAndTracesWithoutTextsNeedNoGui) {
  QProcessEnvironment broken = QProcessEnvironment::systemEnvironment();
  broken.insert("QT_QPA_PLATFORM", "no-such-platform");
  const RunResult list = RunRenderExe({library_, "--list"}, broken);
  EXPECT_EQ(list.ExitCode, 0) << list.Err.toStdString();
  EXPECT_EQ(list.Out, "'A.pac'\n'B.pac'\n'A.pac'\n");

  const RunResult trace = RunRenderExe({library_, "--section", "B.pac", "--trace"}, broken);
  EXPECT_EQ(trace.ExitCode, 0) << trace.Err.toStdString();
  // Without the GUI, the trace is the same as a run in the normal environment.
  EXPECT_EQ(trace.Out, RunRenderExe({library_, "--section", "B.pac", "--trace"}).Out);

  // The symbol's pin draws a text, so this run needs the window platform and fails.
  const RunResult withText = RunRenderExe({"--symbols", library_, "--all", "--trace"}, broken);
  EXPECT_NE(withText.ExitCode, 0);
}

TEST_F(RenderProcess, SectionByNameWithOrWithoutQuotesGivesTheSamePicture) {
  const QString quoted = scratch_.Path("quoted.png");
  const QString bare = scratch_.Path("bare.png");
  const RunResult first = RunRenderExe({library_, "--section", "'B.pac'", "-o", quoted});
  const RunResult second = RunRenderExe({library_, "--section", "B.pac", "-o", bare});
  EXPECT_EQ(first.ExitCode, 0) << first.Err.toStdString();
  EXPECT_EQ(second.ExitCode, 0) << second.Err.toStdString();
  // A successful run prints nothing on either stream.
  EXPECT_TRUE(first.Out.isEmpty() && first.Err.isEmpty());
  const QImage picture(quoted);
  EXPECT_EQ(picture.size(), QSize(500, 500));
  EXPECT_EQ(picture, QImage(bare));
}

TEST_F(RenderProcess, SectionToSvgIsWellFormed) {
  // The upper-case extension still selects SVG.
  const QString path = scratch_.Path("a.SVG");
  const RunResult run = RunRenderExe({library_, "--section", "A.pac", "-o", path});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  // What the picture holds, not how many elements it takes: the lines of one pen are one path.
  bool box = false;
  bool wire = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    // The grid's box, 499 wide, with a gray stroke.
    box = box || (xml.name() == QLatin1String("rect") &&
                  attributes.value("width") == QLatin1String("499") &&
                  attributes.value("stroke") == QLatin1String("#c0c0c0"));
    wire = wire || (xml.name() == QLatin1String("path") &&
                    attributes.value("stroke-width") == QLatin1String("25") &&
                    attributes.value("d") == QLatin1String("M 125 203 L 377 203"));
  }
  // Checked after the loop, since a parse error also ends it through atEnd.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(box) << "the grid's box is missing";
  EXPECT_TRUE(wire) << "the 25 pixel wire from (125, 203) to (377, 203) is missing";
}

TEST_F(RenderProcess, RepeatedNameSelectsTheFirstSection) {
  const RunResult run = RunRenderExe({library_, "--section", "A.pac", "--trace"});
  ASSERT_EQ(run.ExitCode, 0);
  const QStringList calls = Lines(run.Out);
  // The second A.pac's Rect would add a second "rect" line, so a single one shows only the first
  // section was drawn.
  EXPECT_EQ(calls.filter(QRegularExpression("^rect ")).size(), 1) << "only the grid's box";
  EXPECT_TRUE(calls.contains("lineto 377 203"));
}

TEST_F(RenderProcess, SectionUsesTheMillimetreViewOfTheWindowInAFreshState) {
  // One millimetre of wire fitted into the 500 by 400 frame, 25 pixels wide.
  const RunResult a = RunRenderExe({library_, "--section", "'A.pac'", "--trace"});
  const QStringList drawn = AfterGrid(Lines(a.Out));
  EXPECT_EQ(drawn, QStringList({"penwidth 25", "moveto 125 203", "lineto 377 203"}));
  // B draws before any layer line: the layer of a fresh run, 21, gray.
  const RunResult b = RunRenderExe({library_, "--section", "'B.pac'", "--trace"});
  // Ignores the grid's gray, leaving only the colours of B's own drawing.
  const QStringList colours = Lines(b.Out).filter(QRegularExpression("^pencolor (?!#c0c0c0)"));
  EXPECT_EQ(colours, QStringList({"pencolor #808080"}));
}

TEST_F(RenderProcess, AllRendersInOneStateLikeSelectingOneAfterAnother) {
  const RunResult run = RunRenderExe({library_, "--all", "--trace"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QStringList lines = Lines(run.Out);
  EXPECT_EQ(lines.filter(QRegularExpression("^section ")),
            QStringList({"section 'A.pac'", "section 'B.pac'", "section 'A.pac'"}));
  // B follows A, whose layer 1 is black and stays in force.
  const qsizetype b = lines.indexOf("section 'B.pac'");
  const qsizetype second = lines.lastIndexOf("section 'A.pac'");
  // Only the lines from B's start up to the second A's start.
  const QStringList bColours =
      lines.mid(b, second - b).filter(QRegularExpression("^pencolor (?!#c0c0c0)"));
  EXPECT_EQ(bColours, QStringList({"pencolor #000000"}));
}

TEST_F(RenderProcess, TraceLinesFollowTheRecordingFormat) {
  const QRegularExpression format(
      "^(section .*|pencolor #[0-9a-f]{6}|fillcolor #[0-9a-f]{6}|fillclear|penwidth -?\\d+|"
      "font -?\\d+ .*|(moveto|lineto)( -?\\d+){2}|(rect|ellipse)( -?\\d+){4}|arc( -?\\d+){8}|"
      "textout( -?\\d+){3} .*)$");
  // Both packages and symbols, so text and pin calls are checked against the format as well.
  for (const QStringList& args : {QStringList{library_, "--all", "--trace"},
                                  QStringList{library_, "--all", "--trace", "--symbols"}}) {
    const RunResult run = RunRenderExe(args);
    ASSERT_EQ(run.ExitCode, 0);
    const QStringList lines = Lines(run.Out);
    // More than 20 lines, so a trace that is almost empty cannot pass the format check.
    ASSERT_GT(lines.size(), 20);
    for (const QString& line : lines) {
      EXPECT_TRUE(format.match(line).hasMatch()) << line.toStdString();
    }
    // Both runs begin the same way: a white fill at index 1 and the 500 by 500 frame at index 4.
    EXPECT_EQ(lines[1], "fillcolor #ffffff");
    EXPECT_EQ(lines[4], "rect 0 0 500 500");
  }
  const RunResult symbol = RunRenderExe({library_, "--symbols", "--section", "S.sym", "--trace"});
  EXPECT_FALSE(Lines(symbol.Out).filter(QRegularExpression("^textout .* p$")).isEmpty())
      << "the pin's name, lower-cased";
}

TEST_F(RenderProcess, AllWritesOneNumberedFilePerSectionIntoANewFolder) {
  const QString folder = scratch_.Path("out/deeper");
  // The folder and its missing parent are both created.
  const RunResult run = RunRenderExe({library_, "--all", "-o", folder});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.isEmpty()) << "no progress lines for a few sections";
  // A repeated name gets "-2"; the list is sorted, so "A.pac-2.png" comes before "A.pac.png"
  // because '-' sorts before '.'.
  EXPECT_EQ(FilesBelow(folder), QStringList({"A.pac-2.png", "A.pac.png", "B.pac.png"}));
  for (const QString& name : FilesBelow(folder)) {
    EXPECT_EQ(QImage(folder + "/" + name).size(), QSize(500, 500)) << name.toStdString();
  }
  // A second run into the same folder adds the symbol as SVG next to the PNGs.
  const RunResult svg =
      RunRenderExe({library_, "--all", "--symbols", "-o", folder, "--format", "svg"});
  ASSERT_EQ(svg.ExitCode, 0);
  EXPECT_TRUE(FilesBelow(folder).contains("S.sym.svg"));
}

TEST_F(RenderProcess, HostileSectionNamesStayInsideTheFolder) {
  const QString script = scratch_.Write("hostile.scr",
                                        "Edit ../x.pac;\n"
                                        "Edit /etc/x.pac;\n"
                                        "Edit ...pac;\n"
                                        "Edit .pac;\n"
                                        "Edit ..\\x.pac;\n"
                                        "Edit ;.pac;\n"
                                        "Edit '..'.pac;\n");
  // --list prints the names unchanged; only the file names are rewritten.
  ASSERT_EQ(RunRenderExe({script, "--list"}).Out,
            "../x.pac\n/etc/x.pac\n...pac\n.pac\n..\\x.pac\n;.pac\n'..'.pac\n");
  // Checked only when /etc/x.png was not there before the run, so a file that already existed
  // cannot fail the test.
  const bool etcHadOne = QFileInfo::exists("/etc/x.png");
  const QString folder = scratch_.Path("pictures");
  const RunResult run = RunRenderExe({script, "--all", "-o", folder});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // The fifth name, ..\x.pac, maps to the same ___x.pac as the first and so gets "-2".
  QStringList expected{"___x.pac.png",   "_etc_x.pac.png", "___pac.png",  "_pac.png",
                       "___x.pac-2.png", "_.pac.png",      "_.._.pac.png"};
  expected.sort();
  EXPECT_EQ(FilesBelow(folder), expected);
  // Outside pictures/, only the two scripts may exist: no file escaped the folder.
  EXPECT_EQ(FilesBelow(scratch_.Path("")).filter(QRegularExpression("^(?!pictures/)")),
            QStringList({"hostile.scr", "lib.scr"}));
  if (!etcHadOne) {
    EXPECT_FALSE(QFileInfo::exists("/etc/x.png"));
  }
}

TEST_F(RenderProcess, ManySectionsReportProgress) {
  QByteArray script = "Grid mil;\n";
  // 30 sections, enough to make progress lines appear, which the three sections of kLibrary do
  // not.
  for (int i = 0; i < 30; ++i) script += "Edit 'P" + QByteArray::number(i) + ".pac';\n";
  const QString path = scratch_.Write("many.scr", script);
  const RunResult run = RunRenderExe({path, "--all", "-o", scratch_.Path("many")});
  ASSERT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Err.contains("30 of 30 sections drawn")) << run.Err.toStdString();
  EXPECT_EQ(FilesBelow(scratch_.Path("many")).size(), 30);
}

struct FailureCase {
  const char* Name;
  QStringList Args;  // "LIB" stands for the library, "TMP/" for the scratch folder
  // In the cases below, 2 for a command line that cannot be used and 1 for a failure while
  // running.
  int ExitCode;
  // Text the single stderr line must contain; "TMP/" is replaced here too.
  const char* Mentions;
};

// Makes gtest print the case's name rather than its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.Name;
}

// Reuses RenderProcess, so library_ and the scratch folder exist for every case.
class RenderFailure : public RenderProcess, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RenderFailure, ExitsWithOneClearLine) {
  QStringList args;
  // Taken by value, because QString::replace changes the string in place.
  for (QString arg : GetParam().Args) {
    if (arg == "LIB") arg = library_;
    args << arg.replace("TMP/", scratch_.Path(""));
  }
  const RunResult run = RunRenderExe(args);
  EXPECT_EQ(run.ExitCode, GetParam().ExitCode);
  EXPECT_TRUE(run.OneErrorLine()) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.startsWith("tarvik-render: ")) << run.Err.toStdString();
  QString mentions = GetParam().Mentions;
  mentions.replace("TMP/", scratch_.Path(""));
  EXPECT_TRUE(QString::fromUtf8(run.Err).contains(mentions)) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.isEmpty());
}

// The final lambda names each instance after its case, for example
// Cases/RenderFailure.ExitsWithOneClearLine/NoMode.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFailure,
    ::testing::Values(
        FailureCase{"MissingScript", {"TMP/none.scr", "--list"}, 1, "TMP/none.scr"},
        FailureCase{"ScriptIsAFolder", {"TMP/", "--list"}, 1, "TMP/"},
        FailureCase{
            "NoSuchSection", {"LIB", "--section", "Z.pac", "-o", "TMP/z.png"}, 1, "'Z.pac'"},
        FailureCase{"PackageAsSymbol",
                    {"LIB", "--symbols", "--section", "A.pac", "--trace"},
                    1,
                    "no symbol named 'A.pac'"},
        FailureCase{"UnwritablePicture",
                    {"LIB", "--section", "A.pac", "-o", "TMP/no/a.png"},
                    1,
                    "TMP/no/a.png"},
        FailureCase{"UnwritableSvg",
                    {"LIB", "--section", "A.pac", "-o", "TMP/no/a.svg"},
                    1,
                    "TMP/no/a.svg"},
        FailureCase{"FolderIsAFile", {"LIB", "--all", "-o", "LIB"}, 1, "cannot create folder"},
        FailureCase{"NoMode", {"LIB"}, 2, "--list"},
        FailureCase{"UnknownOption", {"LIB", "--list", "--fast"}, 2, "'--fast'"},
        FailureCase{"MissingOutput", {"LIB", "--section", "A.pac"}, 2, "-o"},
        FailureCase{"BadExtension", {"LIB", "--section", "A.pac", "-o", "a.bmp"}, 2, "'a.bmp'"},
        FailureCase{"BadFormat", {"LIB", "--all", "-o", "TMP/d", "--format", "jpg"}, 2, "'jpg'"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

TEST_F(RenderProcess, RunsWithoutAnyDisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With these removed, Qt has to pick a platform on its own without any display.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(name);
  }
  environment.insert("TARVIK_TEST_MARK", "1");  // keeps the environment from being empty
  const RunResult run =
      RunRenderExe({library_, "--section", "A.pac", "-o", scratch_.Path("a.png")}, environment);
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(QImage(scratch_.Path("a.png")).size(), QSize(500, 500));
}

TEST_F(RenderProcess, ListingThatCannotBeWrittenFails) {
  // Every write to /dev/full fails with no space left; the third argument sends standard output
  // there.
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const RunResult run = RunRenderExe({library_, "--list"}, {}, "/dev/full");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.OneErrorLine()) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("standard output"));
}

TEST_F(RenderProcess, FailedWriteLeavesNoFile) {
  const QString folder = scratch_.Path("pictures");
  ASSERT_TRUE(QDir().mkpath(folder));
  // A folder where the picture should go cannot be replaced by it.
  ASSERT_TRUE(QDir().mkpath(folder + "/a.png"));
  const RunResult run = RunRenderExe({library_, "--section", "A.pac", "-o", folder + "/a.png"});
  EXPECT_EQ(run.ExitCode, 1);
  // FilesBelow looks inside the a.png folder too, so this also shows that no file, not even a
  // partial one, was left there.
  EXPECT_EQ(FilesBelow(folder), QStringList());
}

}  // namespace
}  // namespace tarvik
