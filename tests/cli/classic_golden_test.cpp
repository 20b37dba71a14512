// The classic drawing of every sample script, held to the call and to the pixel: the trace of
// --all --trace for both kinds, and a checksum of the decoded pixels of every picture --all and
// --section write. The expected files live in classic_golden/, one a script.
//
// To write them for a new sample script, run this test with TARVIK_UPDATE_CLASSIC_GOLDEN=1 and,
// so that they come from the classic drawing as it stood, TARVIK_GOLDEN_RENDER_EXE naming a
// tarvik-render built before the change under test.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <cstdint>
#include <string>

#include "render_process.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunResult;
using cli_test::Scratch;

QString RenderExe() {
  const QString chosen = qEnvironmentVariable("TARVIK_GOLDEN_RENDER_EXE");
  return chosen.isEmpty() ? QStringLiteral(TARVIK_RENDER_EXE) : chosen;
}

bool Updating() {
  return qEnvironmentVariableIntValue("TARVIK_UPDATE_CLASSIC_GOLDEN") == 1;
}

RunResult Run(const QStringList& args) {
  QProcess process;
  process.setProgram(RenderExe());
  process.setArguments(args);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.start();
  RunResult result;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.ExitCode = process.exitCode();
  result.Out = process.readAllStandardOutput();
  result.Err = process.readAllStandardError();
  return result;
}

// FNV-1a over the picture's size and the red, green and blue of every pixel, row by row.
QByteArray PixelChecksum(const QString& path) {
  const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return "unreadable";
  std::uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xFF;
      hash *= 1099511628211ull;
    }
  };
  add(static_cast<std::uint32_t>(image.width()));
  add(static_cast<std::uint32_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) add(row[x] & 0xFFFFFF);
  }
  return QByteArray::number(static_cast<qulonglong>(hash), 16).rightJustified(16, '0');
}

// "NAME CHECKSUM" for every picture in folder, in name order.
QByteArray ChecksumsIn(const QString& folder) {
  QByteArray lines;
  for (const QString& name : FilesBelow(folder)) {
    lines += name.toUtf8() + ' ' + PixelChecksum(folder + '/' + name) + '\n';
  }
  return lines;
}

QStringList KindArgs(bool symbols) {
  return symbols ? QStringList{QStringLiteral("--symbols")} : QStringList{};
}

// Everything the classic drawing makes of one script, as text.
QByteArray ClassicRecord(const QString& script) {
  QByteArray record;
  for (const bool symbols : {false, true}) {
    const QByteArray kind = symbols ? "symbols" : "packages";
    const RunResult trace = Run(QStringList{script, "--all", "--trace"} + KindArgs(symbols));
    record += "== " + kind + " trace, exit " + QByteArray::number(trace.ExitCode) + '\n';
    record += trace.Out;

    Scratch scratch;
    const RunResult all =
        Run(QStringList{script, "--all", "-o", scratch.Path("all")} + KindArgs(symbols));
    record += "== " + kind + " pictures drawn one after another, exit " +
              QByteArray::number(all.ExitCode) + '\n';
    record += ChecksumsIn(scratch.Path("all"));

    const RunResult list = Run(QStringList{script, "--list"} + KindArgs(symbols));
    record += "== " + kind + " pictures drawn alone\n";
    int index = 0;
    for (const QByteArray& name : list.Out.split('\n')) {
      if (name.isEmpty()) continue;
      const QString picture = scratch.Path(QStringLiteral("alone%1.png").arg(index++));
      const RunResult one =
          Run(QStringList{script, "--section", QString::fromUtf8(name), "-o", picture} +
              KindArgs(symbols));
      record += name + ' ' + QByteArray::number(one.ExitCode) + ' ' + PixelChecksum(picture) + '\n';
    }
  }
  return record;
}

QStringList SampleScripts() {
  const QDir dir(QStringLiteral(TARVIK_EXAMPLES_DIR));
  return dir.entryList({QStringLiteral("*.scr")}, QDir::Files, QDir::Name);
}

QString GoldenPath(const QString& scriptName) {
  return QStringLiteral(TARVIK_CLASSIC_GOLDEN_DIR "/") + scriptName + QStringLiteral(".txt");
}

TEST(ClassicGolden, EverySampleScriptDrawsExactlyAsRecorded) {
  const QStringList scripts = SampleScripts();
  ASSERT_FALSE(scripts.isEmpty());
  for (const QString& name : scripts) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray record = ClassicRecord(QStringLiteral(TARVIK_EXAMPLES_DIR "/") + name);
    QFile golden(GoldenPath(name));
    if (Updating()) {
      ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(golden.write(record), record.size());
      continue;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly))
        << "no classic record for this sample; see the top of " << __FILE__;
    const QByteArray expected = golden.readAll();
    if (record == expected) continue;
    // The first line that differs says more than two long texts.
    const QList<QByteArray> got = record.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    qsizetype line = 0;
    while (line < got.size() && line < want.size() && got[line] == want[line]) ++line;
    ADD_FAILURE() << "classic drawing changed at line " << line + 1 << " of the record:\n  was: "
                  << (line < want.size() ? want[line].toStdString() : "(end)")
                  << "\n  now: " << (line < got.size() ? got[line].toStdString() : "(end)");
  }
}

// Each record holds real drawing, so a run that failed to draw cannot pass as a record.
TEST(ClassicGolden, RecordsHoldDrawingOfEverySample) {
  for (const QString& name : SampleScripts()) {
    QFile golden(GoldenPath(name));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray record = golden.readAll();
    EXPECT_TRUE(record.contains("\nsection ")) << name.toStdString();
    EXPECT_FALSE(record.contains(" unreadable\n")) << name.toStdString();
    EXPECT_FALSE(record.contains(", exit 1\n")) << name.toStdString();
  }
}

}  // namespace
}  // namespace tarvik
