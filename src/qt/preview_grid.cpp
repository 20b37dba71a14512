/*
 * Draws a part's picture with its background kept between calls. Render asks the drawing for a key
 * of its background and adds the palette; when the image's layout and the key match the kept
 * picture, its bytes are copied in, and otherwise the background is drawn through a
 * SettingsRecorder and a copy is kept. The shapes are then drawn by a second painter, after the
 * recorded settings are put back, so they start from the same surface state whether the background
 * was drawn or copied.
 */
#include "qt/preview_grid.h"

#include <QPainter>
#include <cstring>
#include <utility>
#include <vector>

#include "core/surface/forwarding_surface.h"
#include "qt/painter_surface.h"
#include "qt/preview_image.h"

namespace tarvik {
// Passes every call on, noting the settings it leaves.
class PreviewGrid::SettingsRecorder : public ForwardingSurface {
 public:
  // settings is the grid's own record, which outlives the recorder within Render.
  SettingsRecorder(Surface& inner, Settings& settings)
      : ForwardingSurface(inner), settings_(settings) {}

  void SetPenColour(Colour c) override {
    settings_.Pen = c;
    Inner().SetPenColour(c);
  }
  void SetPenWidth(int width) override {
    settings_.PenWidth = width;
    Inner().SetPenWidth(width);
  }
  void SetFillColour(Colour c) override {
    settings_.Fill = c;
    // A fill colour after a clear undoes it, so ApplyTo makes at most one of the two fill calls.
    settings_.Cleared = false;
    Inner().SetFillColour(c);
  }
  void ClearFill() override {
    settings_.Fill.reset();
    settings_.Cleared = true;
    Inner().ClearFill();
  }
  void SetFont(int height, const std::string& name) override {
    settings_.Font.emplace(height, name);
    Inner().SetFont(height, name);
  }
  void MoveTo(int x, int y) override {
    // Moves, lines and curves all end at their target, so the last one's end is where the shapes
    // start.
    settings_.Position.emplace(x, y);
    Inner().MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    settings_.Position.emplace(x, y);
    Inner().LineTo(x, y);
  }
  void CurveTo(int x, int y, double sweep) override {
    settings_.Position.emplace(x, y);
    Inner().CurveTo(x, y, sweep);
  }
  void SetTextColour(Colour c) override {
    settings_.Text = c;
    Inner().SetTextColour(c);
  }

 private:
  Settings& settings_;
};

void PreviewGrid::Settings::ApplyTo(Surface& surface) const {
  if (Pen) surface.SetPenColour(*Pen);
  if (PenWidth) surface.SetPenWidth(*PenWidth);
  if (Fill) surface.SetFillColour(*Fill);
  if (Cleared) surface.ClearFill();
  if (Font) surface.SetFont(Font->first, Font->second);
  if (Position) surface.MoveTo(Position->first, Position->second);
  if (Text) surface.SetTextColour(*Text);
}

bool PreviewGrid::Fits(const QImage& image, const std::string& key) const {
  // The copy is a raw byte copy, so size, format and row length must match exactly; density and
  // offset change how FramePainter maps the drawing.
  return !grid_.isNull() && grid_.size() == image.size() && grid_.format() == image.format() &&
         grid_.devicePixelRatio() == image.devicePixelRatio() &&
         grid_.bytesPerLine() == image.bytesPerLine() && grid_.offset() == image.offset() &&
         key_ == key;
}

PartDrawn PreviewGrid::Render(PartDrawing& drawing, const RPacInfo& part, const LineList& lines,
                              QImage& image, DrawingProgress* progress, const PictureLook& look) {
  std::optional<std::string> key = drawing.Fit(part, lines);
  if (!key) return PartDrawn::kNoPart;
  // The palette changes the background's colours, so dark and light backgrounds are kept apart.
  key->push_back(look.Palette == PicturePalette::kDark ? 'D' : 'L');
  if (Fits(image, *key)) {
    std::memcpy(image.bits(), grid_.constBits(), static_cast<std::size_t>(grid_.sizeInBytes()));
    ++copies_;
  } else {
    // Nothing recorded for an earlier background may carry over.
    settings_ = Settings();
    {
      QPainter painter(&image);
      FramePainter(painter, image);
      PainterSurface surface(painter);
      PaletteSurface shown(surface, look.Palette);
      SettingsRecorder recorder(shown, settings_);
      drawing.DrawBackground(recorder);
    }
    // A deep copy: the shapes drawn next on image leave it unchanged.
    grid_ = image.copy();
    key_ = *key;
  }
  QPainter painter(&image);
  FramePainter(painter, image);
  // Set only on the second painter, so the opacity reaches the shapes and never the background.
  if (look.SeeThrough) painter.setOpacity(kSeeThroughOpacity);
  PainterSurface surface(painter);
  PaletteSurface shown(surface, look.Palette);
  // No command draws with a setting it did not make itself; what the background left set is put
  // back all the same, so that a copied background never depends on that.
  settings_.ApplyTo(shown);
  return drawing.DrawShapes(shown, progress) ? PartDrawn::kWhole : PartDrawn::kStopped;
}

}  // namespace tarvik
