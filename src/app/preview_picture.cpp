#include "app/preview_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include "qt/preview_image.h"

namespace tarvik {

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
  // The bitmap covers every pixel once made; before that the parent's background shows.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QImage& PreviewPicture::Canvas() {
  if (image_.isNull()) {
    image_ = NewPreviewImage();
  }
  return image_;
}

void PreviewPicture::Drawn(const RViewParams&, std::uint8_t) {}

void PreviewPicture::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

}  // namespace tarvik
