// The surface behind a trace: it draws nothing and measures texts as the preview does. Qt's GUI,
// which fonts need, is started only when the first text is measured, so a trace without texts
// runs without it.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/surface/null_surface.h"
#include "qt/painter_surface.h"

namespace tarvik {

class TextMeasureSurface : public NullSurface {
 public:
  // startGui makes sure a QGuiApplication exists.
  explicit TextMeasureSurface(std::function<void()> startGui);
  ~TextMeasureSurface() override;

  void SetFont(int height, const std::string& name) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;

 private:
  // The preview's own surface, on a picture of one pixel: its metrics do not depend on the
  // picture.
  PainterSurface& Measurer();

  std::function<void()> startGui_;
  std::optional<std::pair<int, std::string>> font_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterSurface> measurer_;
};

}  // namespace tarvik
