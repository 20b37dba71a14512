// The preview picture: shows a bitmap made the first time it is drawn on.
// Until then it shows nothing, and the pane behind it shows through.
//
// The bitmap has the density of the screen the picture is on, 500 by 500 logical pixels either
// way. Hovering the picture tells the script coordinates under the pointer.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/render_state.h"

namespace tarvik {

class PreviewPicture : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewPicture(QWidget* parent = nullptr);

  // The bitmap to draw on; made blank, at the preview's size, when there is none yet or when
  // the screen's density changed since it was made.
  QImage& Canvas();
  // The bitmap as shown; null before the first drawing.
  const QImage& Shown() const { return image_; }
  // Told after each drawing which view it was drawn in, and the unit of its file.
  void Drawn(const RViewParams& view, std::uint8_t gridUnit);
  // The script coordinates under the pointer; empty when it is elsewhere or nothing is drawn.
  QString Readout() const;

 signals:
  void ReadoutChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct DrawnView {
    RViewParams View;
    std::uint8_t GridUnit = 0;
  };

  void SetPointer(std::optional<QPoint> pixel);

  QImage image_;
  std::optional<DrawnView> drawn_;
  // The logical pixel under the pointer, while it is over the picture.
  std::optional<QPoint> pointer_;
};

}  // namespace tarvik
