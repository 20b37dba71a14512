/*
 * Runs the classic drawing over a section onto a surface that only notes whether a drawing call
 * arrived, to tell which lines it draws. One state is shared across the lines, so a layer or text
 * size set earlier still applies to later lines.
 */
#include "core/classic/classic_coverage.h"

#include <utility>

#include "core/classic/render_state.h"
#include "core/classic/section_renderer.h"
#include "core/script/section_index.h"
#include "core/surface/null_surface.h"

namespace tarvik {
namespace {

// Notes whether anything was drawn since it was last asked.
class InkDetector : public NullSurface {
 public:
  // The flag is returned and cleared together, so each line's answer covers only the calls made
  // while drawing it.
  bool TakeInk() { return std::exchange(ink_, false); }

  void LineTo(int, int) override { ink_ = true; }
  void Rectangle(int, int, int, int) override { ink_ = true; }
  void Ellipse(int, int, int, int) override { ink_ = true; }
  void Arc(int, int, int, int, int, int, int, int) override { ink_ = true; }
  void TextOut(int, int, int, std::string_view) override { ink_ = true; }
  void CurveTo(int, int, double) override { ink_ = true; }
  void Polygon(const std::vector<SurfacePoint>&) override { ink_ = true; }
  void MirroredTextOut(int, int, int, std::string_view) override { ink_ = true; }

 private:
  bool ink_ = false;
};

}  // namespace

std::vector<LineCoverage> ClassicCoverage(const LineList& section) {
  RendererState state;
  state.View = LoadedViewDefaults(kUnitMm, StartViewDefaults().UnitFactor);
  InkDetector detector;
  std::vector<LineCoverage> coverage;
  coverage.reserve(section.size());
  for (const std::string_view line : section) {
    // The names alone tell a drawing command: a line of a million points keeps no tokens.
    const int drawing = DrawingCommandCount(ReadCommands(line, 1));
    DrawPacLine(detector, state, line);
    const bool ink = detector.TakeInk();
    if (drawing == 0) {
      coverage.push_back(LineCoverage::kNotDrawing);
    } else {
      // A line with two or more drawing commands counts as left out even when ink appeared,
      // because the classic drawing reads only one command from a line.
      coverage.push_back(ink && drawing == 1 ? LineCoverage::kDrawn : LineCoverage::kLeftOut);
    }
  }
  return coverage;
}

}  // namespace tarvik
