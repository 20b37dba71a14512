// Drawing single previews, and tarvik-render --all over a large generated library, with the
// time split between drawing, PNG encoding and writing the files.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>

#include "../tests/support/generated_library.h"
#include "cli/cli_options.h"
#include "cli/render_run.h"
#include "core/classic/render_state.h"
#include "core/output_names.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/section_index.h"
#include "qt/display_text.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

using Clock = std::chrono::steady_clock;

// A symbol as a library would hold it: a box, two names and 30 pins on its two sides, some
// inverted or clocked.
LineList ThirtyPinSymbol() {
  LineList lines{"Edit 'MCU30.sym';",
                 "Layer 94;",
                 "Wire 0.4064 (-7.62 -20.32) (7.62 -20.32) (7.62 20.32) (-7.62 20.32) "
                 "(-7.62 -20.32);",
                 "Change Size 1.778;",
                 "Text '>NAME' R0 (-7.62 21.59);",
                 "Text '>VALUE' R0 (-7.62 -22.86);"};
  static constexpr const char* kFunctions[] = {"None", "Dot", "Clk", "DotClk"};
  for (int pin = 0; pin < 30; ++pin) {
    const bool left = pin < 15;
    const double y = 17.78 - 2.54 * (pin % 15);
    std::ostringstream line;
    line << "Pin 'P" << pin << "' " << (left ? "In " : "Out ") << kFunctions[pin % 4]
         << (left ? " Middle R0 Both 0 (" : " Middle R180 Both 0 (") << (left ? -12.7 : 12.7) << ' '
         << y << ");";
    lines.push_back(line.str());
  }
  return lines;
}

// A typical package of about 50 lines: a 44-pin quad flat pack, 12 mm across, with its outline,
// a pin-1 mark and its two texts.
LineList QuadFlatPack44() {
  LineList lines{"Edit 'TQFP44.pac';", "Layer 1;"};
  for (int pad = 0; pad < 44; ++pad) {
    const int side = pad / 11;
    const double along = -4.0 + 0.8 * (pad % 11);
    const double across = 5.7;
    const double x = side == 0 ? -across : side == 1 ? along : side == 2 ? across : -along;
    const double y = side == 0 ? -along : side == 1 ? -across : side == 2 ? along : across;
    const bool upright = side == 1 || side == 3;
    std::ostringstream line;
    line << "Smd " << (upright ? "0.5 1.5" : "1.5 0.5") << " -20 '" << pad + 1 << "' (" << x << ' '
         << y << ");";
    lines.push_back(line.str());
  }
  for (const char* line :
       {"Layer 21;", "Wire 0.2032 (-5 5) (5 5) (5 -5) (-5 -5) (-5 5);",
        "Circle 0.1 (-4 4) (-3.6 4);", "Layer 25;", "Change Size 1.27;",
        "Text '>NAME' R0 (-5 6.5);", "Layer 27;", "Text '>VALUE' R0 (-5 -7.7);"}) {
    lines.push_back(line);
  }
  return lines;
}

// The first section of a generated library whose sections are 50 lines long: a package whose
// points spread over 200 mm, so that its grid lines lie 2.5 pixels apart.
LineList FiftyLinePackage() {
  LineList lines = SplitLines(testing::GenerateLibrary(1, 50));
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kPackages);
  const RPacInfo& record = *names.front().Record;
  LineList section;
  CopyPacLines(lines, section, record.LineStart, record.LineEnd, record.DescrStart,
               record.DescrEnd);
  return section;
}

RendererState MillimetreRun() {
  RendererState run;
  run.ViewDefaults = LoadedViewDefaults(kUnitMm, 0.5f);
  return run;
}

void RenderInto(benchmark::State& state, const LineList& section) {
  RendererState run = MillimetreRun();
  QImage image = NewPreviewImage();
  for (auto _ : state) {
    RenderSection(section, image, run);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["lines"] = static_cast<double>(section.size());
}

void BM_RenderPackageQfp44(benchmark::State& state) {
  RenderInto(state, QuadFlatPack44());
}
BENCHMARK(BM_RenderPackageQfp44)->Unit(benchmark::kMicrosecond);

void BM_RenderGeneratedPackage50Lines(benchmark::State& state) {
  RenderInto(state, FiftyLinePackage());
}
BENCHMARK(BM_RenderGeneratedPackage50Lines)->Unit(benchmark::kMicrosecond);

void BM_RenderSymbol30Pins(benchmark::State& state) {
  RenderInto(state, ThirtyPinSymbol());
}
BENCHMARK(BM_RenderSymbol30Pins)->Unit(benchmark::kMicrosecond);

void BM_EncodePng(benchmark::State& state) {
  RendererState run = MillimetreRun();
  QImage image = NewPreviewImage();
  RenderSection(FiftyLinePackage(), image, run);
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    benchmark::DoNotOptimize(buffer.data().size());
  }
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMicrosecond);

// A generated library of state.range(0) sections, written once per run of the benchmark.
struct LibraryFile {
  explicit LibraryFile(int sections)
      : Path(Dir.filePath(QStringLiteral("library.scr")).toStdString()) {
    testing::WriteLibraryFile(Path, sections, 40);
  }
  QTemporaryDir Dir;
  std::string Path;
};

// The whole of tarvik-render FILE --all -o DIR, as the command line runs it, once for the
// packages and once for the symbols, so that every section is drawn.
void BM_AllToPng(benchmark::State& state) {
  const LibraryFile library(static_cast<int>(state.range(0)));
  CliOptions options;
  options.Mode = CliMode::kAll;
  options.ScriptPath = library.Path;
  for (auto _ : state) {
    for (const int kind : {kPackages, kSymbols}) {
      QTemporaryDir out;
      options.Kind = kind;
      options.OutputPath = out.path().toStdString();
      std::ostringstream quiet;
      if (RunRender(options, quiet, quiet) != kExitOk) state.SkipWithError(quiet.str().c_str());
    }
  }
  state.counters["sections/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AllToPng)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

// Time spent in each step of --all, in seconds.
struct StepTimes {
  double Drawing = 0;
  double Encoding = 0;
  double Writing = 0;
};

double SecondsSince(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Draws every section of one kind as --all does, timing the drawing, the PNG encoding in memory
// and the writing of the file (which encodes again) apart. False when a file cannot be written.
bool DrawAllTimed(const LineList& lines, std::uint8_t unit, int kind, StepTimes& times) {
  LineList joined = lines;
  PacNameList names;
  PacRecordList records;
  BuildPacList(joined, names, records, kind);
  RendererState run;
  run.ViewDefaults = LoadedViewDefaults(unit, 0.5f);
  QTemporaryDir out;
  QImage image = NewPreviewImage();
  OutputNamer namer;
  for (const PacName& entry : names) {
    LineList section;
    CopyPacLines(joined, section, entry.Record->LineStart, entry.Record->LineEnd,
                 entry.Record->DescrStart, entry.Record->DescrEnd);
    auto start = Clock::now();
    RenderSection(section, image, run);
    times.Drawing += SecondsSince(start);

    start = Clock::now();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    times.Encoding += SecondsSince(start);

    start = Clock::now();
    const QString path = out.filePath(QString::fromStdString(namer.Next(entry.Name)) + ".png");
    if (!WritePng(image, LocalPath(path)).empty()) return false;
    times.Writing += SecondsSince(start);
  }
  return true;
}

void BM_AllToPngSplit(benchmark::State& state) {
  const LibraryFile library(static_cast<int>(state.range(0)));
  StepTimes times;
  for (auto _ : state) {
    const LoadResult loaded = LoadLineList(library.Path);
    const std::uint8_t unit = DetectGridUnit(loaded.Lines);
    for (const int kind : {kPackages, kSymbols}) {
      if (!DrawAllTimed(loaded.Lines, unit, kind, times)) state.SkipWithError("write failed");
    }
  }
  state.counters["draw_s"] = times.Drawing;
  state.counters["encode_s"] = times.Encoding;
  state.counters["write_png_file_s"] = times.Writing;
  state.counters["draw_share_of_draw_and_encode"] =
      times.Drawing / (times.Drawing + times.Encoding);
  state.counters["draw_share_of_draw_and_write"] = times.Drawing / (times.Drawing + times.Writing);
}
BENCHMARK(BM_AllToPngSplit)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarvik
