/*
 * Measures texts for a trace lazily: the font set is remembered, and the first TextWidth or
 * TextHeight starts the GUI, builds a painter on a one-pixel image and a PainterSurface over it,
 * then applies the remembered font. Drawing calls are left to NullSurface.
 */
#include "cli/text_measure_surface.h"

namespace tarvik {

TextMeasureSurface::TextMeasureSurface(std::function<void()> startGui)
    : startGui_(std::move(startGui)) {}

TextMeasureSurface::~TextMeasureSurface() {
  // The measurer goes first as it refers to the painter; the painter is ended while image_, its
  // device, still exists.
  measurer_.reset();
  if (painter_) painter_->end();
}

void TextMeasureSurface::SetFont(int height, const std::string& name) {
  // The font is kept even once measuring has begun, and passed straight on then.
  font_.emplace(height, name);
  if (measurer_) measurer_->SetFont(height, name);
}

int TextMeasureSurface::TextWidth(std::string_view text) {
  return Measurer().TextWidth(text);
}

int TextMeasureSurface::TextHeight(std::string_view text) {
  return Measurer().TextHeight(text);
}

PainterSurface& TextMeasureSurface::Measurer() {
  if (!measurer_) {
    if (startGui_) startGui_();
    // The image is a member so the painter's device outlives every measurement.
    image_ = QImage(1, 1, QImage::Format_RGB32);
    painter_ = std::make_unique<QPainter>(&image_);
    measurer_ = std::make_unique<PainterSurface>(*painter_);
    if (font_) measurer_->SetFont(font_->first, font_->second);
  }
  return *measurer_;
}

}  // namespace tarvik
