// The complete drawing of one part into the preview picture: a typical package of 60 lines in
// today's style and a symbol of 40 pins, read and painted, and read alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <sstream>

#include "core/complete/complete_part.h"
#include "core/complete/complete_renderer.h"
#include "core/script/line_list.h"
#include "core/script/section_index.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

CarriedSettings MillimetreStart(int layer) {
  CarriedSettings start;
  start.GridUnit = kUnitMm;
  start.Layer = layer;
  return start;
}

// A 48-pin quad flat pack as a library script holds it today: rounded pads turned to their
// side, several commands on some lines, a curved pin-1 corner, a mask polygon, texts aligned and
// spun: 60 lines.
LineList QuadFlatPack48() {
  LineList lines{"Edit 'LQFP-48.PAC';", "Layer 1;"};
  for (int pad = 0; pad < 48; ++pad) {
    const int side = pad / 12;
    const double along = -2.75 + 0.5 * (pad % 12);
    const double across = 4.2;
    const double x = side == 0 ? -across : side == 1 ? along : side == 2 ? across : -along;
    const double y = side == 0 ? -along : side == 1 ? -across : side == 2 ? along : across;
    std::ostringstream line;
    line << "Smd '" << pad + 1 << "' 1.2 0.3 -40 R" << 90 * side << " NOTHERMALS (" << x << ' ' << y
         << ");";
    lines.push_back(line.str());
  }
  for (const char* line :
       {"Layer 21;",
        "Wire 0.2032 (-3.5 2.9) 90 (-2.9 3.5) (3.5 3.5) (3.5 -3.5) (-3.5 -3.5) (-3.5 2.9);",
        "Circle 0 (-4.2 4.2) (-4.0 4.2);", "Layer 29; Polygon 0 (-1 -1) (1 -1) (1 1) (-1 1);",
        "Layer 51; Rect R45 (-0.5 -0.5) (0.5 0.5);", "Arc CCW 0.1 (-2 2) (-2.6 2) (-2.3 2.5);",
        "Layer 25; Change Size 1.27; Change Align bottom left;", "Text '>NAME' SR0 (-3.5 5);",
        "Layer 27; Change Align top left;", "Text '>VALUE' SR0 (-3.5 -5);"}) {
    lines.push_back(line);
  }
  return lines;
}

// A symbol of 40 pins on two sides, some inverted or clocked, in a box with its two texts.
LineList FortyPinSymbol() {
  LineList lines{"Edit 'MCU-40.SYM';", "Layer 94;",
                 "Wire 0.4064 (-10.16 -27.94) (10.16 -27.94) (10.16 27.94) (-10.16 27.94) "
                 "(-10.16 -27.94);",
                 "Layer 95; Change Size 1.778; Text '>NAME' R0 (-10.16 28.702);",
                 "Layer 96; Text '>VALUE' R0 (-10.16 -30.48);"};
  static constexpr const char* kFunctions[] = {"None", "Dot", "Clk", "DotClk"};
  for (int pin = 0; pin < 40; ++pin) {
    const bool left = pin < 20;
    const double y = 25.4 - 2.54 * (pin % 20);
    std::ostringstream line;
    line << "Pin 'P" << pin << "' " << (left ? "In " : "Out ") << kFunctions[pin % 4]
         << (left ? " Middle R0 Both 0 (" : " Middle R180 Both 0 (") << (left ? -15.24 : 15.24)
         << ' ' << y << ");";
    lines.push_back(line.str());
  }
  return lines;
}

void DrawInto(benchmark::State& state, const LineList& section, const CarriedSettings& start) {
  QImage image = NewPreviewImage();
  for (auto _ : state) {
    RenderDrawing([&](Surface& surface) { DrawCompletePart(section, start, surface); }, image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["lines"] = static_cast<double>(section.size());
}

void ReadOnly(benchmark::State& state, const LineList& section, const CarriedSettings& start) {
  for (auto _ : state) {
    const PartReading reading = ReadCompletePart(section, start);
    benchmark::DoNotOptimize(reading.Shapes.data());
  }
  state.counters["lines"] = static_cast<double>(section.size());
}

void BM_CompletePackage60Lines(benchmark::State& state) {
  DrawInto(state, QuadFlatPack48(), MillimetreStart(21));
}
BENCHMARK(BM_CompletePackage60Lines)->Unit(benchmark::kMicrosecond);

void BM_CompleteSymbol40Pins(benchmark::State& state) {
  DrawInto(state, FortyPinSymbol(), MillimetreStart(94));
}
BENCHMARK(BM_CompleteSymbol40Pins)->Unit(benchmark::kMicrosecond);

void BM_CompleteReadPackage60Lines(benchmark::State& state) {
  ReadOnly(state, QuadFlatPack48(), MillimetreStart(21));
}
BENCHMARK(BM_CompleteReadPackage60Lines)->Unit(benchmark::kMicrosecond);

void BM_CompleteReadSymbol40Pins(benchmark::State& state) {
  ReadOnly(state, FortyPinSymbol(), MillimetreStart(94));
}
BENCHMARK(BM_CompleteReadSymbol40Pins)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvik
