// The background of a part's picture drawn once per view: the picture of the last background
// drawn is kept, and copied instead of drawn again when the next part is drawn on the same
// background, as when the shown part is drawn again or parts of the same size follow one another.
#pragma once

#include <QImage>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/drawing_progress.h"
#include "core/part_drawing.h"
#include "core/script/line_list.h"
#include "core/surface/colour.h"
#include "core/surface/picture_palette.h"
#include "core/surface/surface.h"

namespace tarvik {

// How the window shows a part: in a palette, and with its shapes letting those beneath them show
// through, so that what lies under a pad stays in sight.
struct PictureLook {
  PicturePalette Palette = PicturePalette::kLight;
  bool SeeThrough = false;
};
// How much of a shape covers what lies beneath it when seen through.
inline constexpr double kSeeThroughOpacity = 0.6;

class PreviewGrid {
 public:
  // Repaints image with the part, whose lines are given, as DrawPart draws it, looking as asked.
  // A progress, when given, may stop the drawing between two shapes.
  PartDrawn Render(PartDrawing& drawing, const RPacInfo& part, const LineList& lines, QImage& image,
                   DrawingProgress* progress = nullptr, const PictureLook& look = {});

  // How many backgrounds were copied rather than drawn.
  std::size_t Copies() const { return copies_; }

 private:
  // What drawing the background leaves set on the surface, for the shapes drawn after it.
  struct Settings {
    std::optional<Colour> Pen;
    std::optional<int> PenWidth;
    std::optional<Colour> Fill;  // no value with Cleared: the fill was cleared
    bool Cleared = false;
    std::optional<std::pair<int, std::string>> Font;
    std::optional<std::pair<int, int>> Position;
    std::optional<Colour> Text;

    void ApplyTo(Surface& surface) const;
  };
  class SettingsRecorder;

  bool Fits(const QImage& image, const std::string& key) const;

  QImage grid_;
  std::string key_;  // what the background kept depends on
  Settings settings_;
  std::size_t copies_ = 0;
};

}  // namespace tarvik
