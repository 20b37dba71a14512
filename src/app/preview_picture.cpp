#include "app/preview_picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "app/cursor_readout.h"
#include "qt/preview_image.h"

namespace tarvik {

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
  // The bitmap covers every pixel once made; before that the parent's background shows.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setMouseTracking(true);
}

QImage& PreviewPicture::Canvas() {
  const qreal density = devicePixelRatioF();
  if (image_.isNull() || image_.devicePixelRatio() != density) {
    image_ = NewPreviewImage(density);
  }
  return image_;
}

void PreviewPicture::Drawn(const RViewParams& view, std::uint8_t gridUnit) {
  drawn_ = DrawnView{view, gridUnit};
  // A new drawing under a resting pointer, one chosen by the keyboard, is read anew.
  if (pointer_) emit ReadoutChanged(Readout());
}

QString PreviewPicture::Readout() const {
  if (!drawn_ || !pointer_) return {};
  return CursorReadout(drawn_->View, drawn_->GridUnit, *pointer_);
}

void PreviewPicture::SetPointer(std::optional<QPoint> pixel) {
  if (pixel == pointer_) return;
  pointer_ = pixel;
  emit ReadoutChanged(Readout());
}

void PreviewPicture::mouseMoveEvent(QMouseEvent* event) {
  // The logical pixel the pointer is over; on a dense screen the pointer can rest inside one.
  const QPointF position = event->position();
  const QPoint pixel(qFloor(position.x()), qFloor(position.y()));
  SetPointer(rect().contains(pixel) ? std::optional<QPoint>(pixel) : std::nullopt);
  QWidget::mouseMoveEvent(event);
}

void PreviewPicture::leaveEvent(QEvent* event) {
  SetPointer(std::nullopt);
  QWidget::leaveEvent(event);
}

void PreviewPicture::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  // The area to paint is in logical pixels, the bitmap in its own, finer on a dense screen.
  const QRectF target(event->rect());
  const qreal density = image_.devicePixelRatio();
  const QRectF source(target.topLeft() * density, target.size() * density);
  QPainter painter(this);
  painter.drawImage(target, image_, source);
}

}  // namespace tarvik
