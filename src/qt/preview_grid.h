// The preview's grid drawn once per view: the picture of the last grid drawn is kept, and copied
// instead of drawn again when the next section is drawn in the same view, as when the shown
// section is drawn again or parts of the same size follow one another.
#pragma once

#include <QImage>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/classic/render_state.h"
#include "core/drawing_progress.h"
#include "core/script/line_list.h"
#include "core/surface/colour.h"
#include "core/surface/surface.h"

namespace tarvik {

class PreviewGrid {
 public:
  // Repaints image with the section's lines as RenderSection does, in the given state of the
  // drawing. A progress, when given, counts the lines and may stop the drawing between two; false
  // when it did.
  bool Render(const LineList& lines, QImage& image, RendererState& state,
              DrawingProgress* progress = nullptr);

  // How many grids were copied rather than drawn.
  std::size_t Copies() const { return copies_; }

 private:
  // What drawing the grid leaves set on the surface, for the lines drawn after it.
  struct Settings {
    std::optional<Colour> Pen;
    std::optional<int> PenWidth;
    std::optional<Colour> Fill;  // no value with Cleared: the fill was cleared
    bool Cleared = false;
    std::optional<std::pair<int, std::string>> Font;
    std::optional<std::pair<int, int>> Position;

    void ApplyTo(Surface& surface) const;
  };
  class SettingsRecorder;

  bool Fits(const QImage& image, const RViewParams& view) const;

  QImage grid_;
  RViewParams view_;
  Settings settings_;
  std::size_t copies_ = 0;
};

}  // namespace tarvik
