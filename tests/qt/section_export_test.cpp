// Part pictures written to files: one part drawn by a drawing of its own, every part drawn one
// after another by one drawing, stopped when the progress says so.
#include "qt/section_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "core/classic/classic_part_drawing.h"
#include "core/script/script_index.h"
#include "raster_support.h"

namespace tarvik {
namespace {

using raster_test::kBlackPixel;
using raster_test::kGrayPixel;
using raster_test::Rgb;

// One millimetre of wire per section, the middle of which lies at (250, 203). The first section
// sets layer 1, black; the others draw in whatever layer is in force.
constexpr const char* kScript =
    "Grid mm;\nEdit 'A.pac';\nLayer 1;\nWire 0.1 (0 0) (1 0);\n"
    "Edit 'B.pac';\nWire 0.1 (0 0) (1 0);\nEdit 'C.pac';\nWire 0.1 (0 0) (1 0);\n";

// Before each test the script is loaded into one drawing, and the parts that ListParts gives for
// kPackages are listed in script order as A, B and C. Each test then writes into its own fresh
// temporary folder.
class SectionExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp ends the test before its body runs, so no test runs without a usable
    // folder or with other than three parts.
    ASSERT_TRUE(dir_.isValid());
    drawing_.Load(std::make_shared<const ScriptIndex>(kScript));
    parts_ = ListParts(drawing_, kPackages).Records;
    ASSERT_EQ(parts_.size(), 3u);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The name goes through QFile::encodeName so that the std::filesystem path given to the export
  // functions names the same file that Qt later opens through Path.
  std::filesystem::path LocalPath(const QString& name) const {
    return std::filesystem::path(QFile::encodeName(Path(name)).toStdString());
  }
  // The names directly inside the folder are sorted by name, with files and folders alike, so a
  // folder standing where a picture should go is listed like a written picture.
  QStringList Written(const QString& folder) const {
    return QDir(Path(folder))
        .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }

  QTemporaryDir dir_;
  ClassicPartDrawing drawing_;
  RecordList parts_;
};

// Drawn on its own, B never sees A's "Layer 1", so the middle of its wire is expected in gray,
// which the message ties to a fresh layer 21.
TEST_F(SectionExportTest, OneSectionIsDrawnFromAFreshState) {
  ASSERT_TRUE(WritePartPicture(drawing_, parts_[1], ImageFormat::kPng, LocalPath("b.png")).empty());
  const QImage picture(Path("b.png"));
  ASSERT_EQ(picture.size(), QSize(500, 500));
  EXPECT_EQ(Rgb(picture, 250, 203), kGrayPixel) << "not drawn in the fresh layer 21";
}

// In a run over all the parts, B starts from the layer A left behind and comes out black. Each
// file takes its part's name plus the format's extension.
TEST_F(SectionExportTest, AllSectionsAreDrawnInOneStateCarriedFromEachToTheNext) {
  const ExportOutcome outcome =
      WriteAllPartPictures(drawing_, parts_, ImageFormat::kPng, LocalPath("all"), {});
  ASSERT_TRUE(outcome.Ok()) << outcome.Error;
  EXPECT_EQ(outcome.Written, 3u);
  EXPECT_EQ(Written("all"), QStringList({"A.pac.png", "B.pac.png", "C.pac.png"}));
  EXPECT_EQ(Rgb(QImage(Path("all/B.pac.png")), 250, 203), kBlackPixel)
      << "B did not draw in the layer A left behind";
}

// Names each instance of a table after its case.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.Name;
  }
};

// One row of the progress table. Written and Cancelled are the outcome expected when the callback
// returns false once StopAfter parts are done.
struct ProgressCase {
  const char* Name;
  std::size_t StopAfter;  // the section after which the progress says stop; 0 for never
  std::size_t Written;
  bool Cancelled;
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
  *os << c.Name;
}

class SectionExportProgressTest : public SectionExportTest,
                                  public ::testing::WithParamInterface<ProgressCase> {};

// The callback is called once per written picture with (done, total), and returning false stops
// the run. For AfterTheFirst the only call is (1, 3). For AfterTheLastIsNoCancel the false comes
// at (3, 3) when nothing is left to write, so Cancelled stays false.
TEST_P(SectionExportProgressTest, IsToldAfterEachSectionAndStopsTheRunWhenItSaysSo) {
  const ProgressCase& c = GetParam();
  std::vector<std::pair<std::size_t, std::size_t>> calls;
  const ExportOutcome outcome =
      WriteAllPartPictures(drawing_, parts_, ImageFormat::kSvg, LocalPath("all"),
                           [&](std::size_t done, std::size_t total) {
                             calls.emplace_back(done, total);
                             return done != c.StopAfter;
                           });
  ASSERT_TRUE(outcome.Ok()) << outcome.Error;
  EXPECT_EQ(outcome.Written, c.Written);
  EXPECT_EQ(outcome.Cancelled, c.Cancelled);
  std::vector<std::pair<std::size_t, std::size_t>> expected;
  for (std::size_t done = 1; done <= c.Written; ++done) expected.emplace_back(done, 3);
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Written("all").size(), c.Written);
}

INSTANTIATE_TEST_SUITE_P(Stops, SectionExportProgressTest,
                         ::testing::Values(ProgressCase{"Never", 0, 3, false},
                                           ProgressCase{"AfterTheFirst", 1, 1, true},
                                           ProgressCase{"AfterTheLastIsNoCancel", 3, 3, false}),
                         CaseName());

// A plain file at the folder's path makes creating the folder fail before any picture is drawn.
// The error starts with the quoted path, nothing is written, and the callback is never called.
TEST_F(SectionExportTest, AFileWhereTheFolderGoesIsAnErrorNamingIt) {
  QFile blocker(Path("taken"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  bool told = false;
  const ExportOutcome outcome =
      WriteAllPartPictures(drawing_, parts_, ImageFormat::kPng, LocalPath("taken"),
                           [&](std::size_t, std::size_t) { return told = true; });
  EXPECT_FALSE(outcome.Ok());
  EXPECT_EQ(outcome.Error.rfind("cannot create folder '" + LocalPath("taken").string() + "': ", 0),
            0u)
      << outcome.Error;
  EXPECT_EQ(outcome.Written, 0u);
  EXPECT_FALSE(told);
}

// A folder already standing at B's picture path makes writing B fail. A's picture stays, the run
// stops before C, and the error names B's path.
TEST_F(SectionExportTest, AFailedPictureStopsTheRunAndKeepsThoseBeforeIt) {
  ASSERT_TRUE(QDir().mkpath(Path("all/B.pac.png")));
  const ExportOutcome outcome =
      WriteAllPartPictures(drawing_, parts_, ImageFormat::kPng, LocalPath("all"), {});
  EXPECT_FALSE(outcome.Ok());
  EXPECT_NE(outcome.Error.find(LocalPath("all/B.pac.png").string()), std::string::npos)
      << outcome.Error;
  EXPECT_EQ(outcome.Written, 1u);
  EXPECT_EQ(Written("all"), QStringList({"A.pac.png", "B.pac.png"}));
}

}  // namespace
}  // namespace tarvik
