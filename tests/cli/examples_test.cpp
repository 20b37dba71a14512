// tarvik-render over the sample library: whatever the samples hold, what it lists and draws
// must agree with the core's own index of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <string>

#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/section_index.h"
#include "render_process.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using cli_test::RunResult;
using cli_test::Scratch;

// Returns full paths sorted by name, so scripts_.front() is the same script on every run.
QStringList SampleScripts() {
  QStringList paths;
  const QDir dir(QStringLiteral(TARVIK_EXAMPLES_DIR));
  for (const QString& name : dir.entryList({QStringLiteral("*.scr")}, QDir::Files, QDir::Name)) {
    paths << dir.filePath(name);
  }
  return paths;
}

// The names the core lists for a script, one a line, as --list should print them.
QByteArray IndexedNames(const QString& path, int kind) {
  // A failed load is only recorded with EXPECT; the function still goes on to build the list from
  // loaded.Lines.
  LoadResult loaded = LoadLineList(path.toStdString());
  EXPECT_TRUE(loaded.Ok()) << loaded.Error;
  PacNameList names;
  PacRecordList records;
  BuildPacList(loaded.Lines, names, records, kind);
  QByteArray listing;
  for (const PacName& entry : names) listing += QByteArray::fromStdString(entry.Name) + '\n';
  return listing;
}

// SetUp skips rather than fails when the sample folder holds no scripts.
class SampleLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    scripts_ = SampleScripts();
    if (scripts_.isEmpty()) GTEST_SKIP() << "no sample scripts in " << TARVIK_EXAMPLES_DIR;
  }

  QStringList scripts_;
};

TEST_F(SampleLibrary, ListMatchesTheIndexForBothKinds) {
  // Summed over all scripts and both kinds, this makes sure the samples list something, since
  // empty listings on both sides would otherwise agree.
  int sections = 0;
  for (const QString& script : scripts_) {
    for (const int kind : {kPackages, kSymbols}) {
      QStringList args{script, "--list"};
      if (kind == kSymbols) args << "--symbols";
      const RunResult run = RunRenderExe(args);
      EXPECT_EQ(run.ExitCode, 0) << script.toStdString();
      EXPECT_EQ(run.Out, IndexedNames(script, kind)) << script.toStdString();
      sections += run.Out.count('\n');
    }
  }
  EXPECT_GT(sections, 0);
}

// For each script and kind, the number of pictures must equal the number of indexed names. The
// trace's "section " headers, with the 8-character prefix cut off, must equal the listing byte for
// byte, order included.
TEST_F(SampleLibrary, AllDrawsEverySectionOnce) {
  for (const QString& script : scripts_) {
    for (const int kind : {kPackages, kSymbols}) {
      const QByteArray listing = IndexedNames(script, kind);
      QStringList common{script, "--all"};
      if (kind == kSymbols) common << "--symbols";

      // A fresh scratch folder on each pass, so the file count never includes pictures from an
      // earlier kind or script.
      Scratch scratch;
      const RunResult pictures = RunRenderExe(common + QStringList{"-o", scratch.Path("out")});
      EXPECT_EQ(pictures.ExitCode, 0) << pictures.Err.toStdString();
      EXPECT_EQ(FilesBelow(scratch.Path("out")).size(), listing.count('\n'))
          << script.toStdString();

      const RunResult trace = RunRenderExe(common + QStringList{"--trace"});
      EXPECT_EQ(trace.ExitCode, 0);
      QByteArray sectionLines;
      for (const QByteArray& line : trace.Out.split('\n')) {
        if (line.startsWith("section ")) sectionLines += line.mid(8) + '\n';
      }
      EXPECT_EQ(sectionLines, listing) << script.toStdString();
    }
  }
}

// Only the first sample script is used. Each listed name has one pair of surrounding quotes
// stripped, and the bare name must still draw.
TEST_F(SampleLibrary, EverySectionCanBeDrawnByItsBareName) {
  const QString script = scripts_.front();
  const QByteArray listing = IndexedNames(script, kPackages);
  if (listing.isEmpty()) GTEST_SKIP() << "no packages in " << script.toStdString();
  Scratch scratch;
  // The trailing newline leaves an empty last element after split, which is skipped.
  for (const QByteArray& name : listing.split('\n')) {
    if (name.isEmpty()) continue;
    QString bare = QString::fromUtf8(name);
    // The size check keeps a name that is a lone quote from being stripped.
    if (bare.size() >= 2 && bare.startsWith('\'') && bare.endsWith('\''))
      bare = bare.mid(1).chopped(1);
    // Every run writes to the same one.png, and only its exit status is checked.
    const RunResult run = RunRenderExe({script, "--section", bare, "-o", scratch.Path("one.png")});
    EXPECT_EQ(run.ExitCode, 0) << name.toStdString() << ": " << run.Err.toStdString();
  }
}

}  // namespace
}  // namespace tarvik
