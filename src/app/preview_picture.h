// The preview picture: shows a bitmap made the first time it is drawn on.
// Until then it shows nothing, and the pane behind it shows through.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "core/render_state.h"

namespace tarvik {

class PreviewPicture : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewPicture(QWidget* parent = nullptr);

  // The bitmap to draw on; made blank, at the preview's size, when there is none yet.
  QImage& Canvas();
  // The bitmap as shown; null before the first drawing.
  const QImage& Shown() const { return image_; }
  // Told after each drawing which view it was drawn in, and the unit of its file.
  void Drawn(const RViewParams& view, std::uint8_t gridUnit);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace tarvik
