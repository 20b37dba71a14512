#include "app/preview_picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "app/cursor_readout.h"
#include "core/numeric.h"
#include "core/section_renderer.h"
#include "qt/preview_image.h"

namespace tarvik {

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
  // The bitmap covers every pixel once made; before that the parent's background shows.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setMouseTracking(true);
  if (parent != nullptr) parent->installEventFilter(this);
}

double PreviewPicture::WantedRatio() const {
  return zoom_ * devicePixelRatioF();
}

bool PreviewPicture::DrawnAsWanted() const {
  return !image_.isNull() && image_.devicePixelRatio() == WantedRatio();
}

QImage& PreviewPicture::Canvas() {
  if (!DrawnAsWanted()) image_ = NewPreviewImage(WantedRatio());
  return image_;
}

void PreviewPicture::SetZoom(double zoom) {
  zoom_ = zoom;
  const int side = RoundToInt(kPictureSize * zoom);
  resize(side, side);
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

void PreviewPicture::SetPointer(std::optional<QPointF> picturePoint) {
  if (picturePoint == pointer_) return;
  pointer_ = picturePoint;
  emit ReadoutChanged(Readout());
}

QPointF PreviewPicture::OffsetInView() const {
  const QWidget* holder = parentWidget();
  return QPointF(pos()) + (holder != nullptr ? QPointF(holder->pos()) : QPointF());
}

void PreviewPicture::FollowPointer() {
  if (!pointerInView_) return;
  // The logical pixel the pointer is over; on a dense screen the pointer can rest inside one.
  const QPointF position = *pointerInView_ - OffsetInView();
  const QPoint pixel(qFloor(position.x()), qFloor(position.y()));
  if (!rect().contains(pixel)) {
    SetPointer(std::nullopt);
    return;
  }
  SetPointer(QPointF(pixel) / zoom_);
}

void PreviewPicture::mouseMoveEvent(QMouseEvent* event) {
  pointerInView_ = event->position() + OffsetInView();
  FollowPointer();
  QWidget::mouseMoveEvent(event);
}

void PreviewPicture::leaveEvent(QEvent* event) {
  pointerInView_.reset();
  SetPointer(std::nullopt);
  QWidget::leaveEvent(event);
}

void PreviewPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowPointer();
}

bool PreviewPicture::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Move) FollowPointer();
  return QWidget::eventFilter(watched, event);
}

void PreviewPicture::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  // The area to paint is in logical pixels, the bitmap in its own: finer on a dense screen, and
  // one made before a change of zoom or screen is shown whole until it is drawn again.
  const QRectF target(event->rect());
  const qreal bitmapPerLogical = image_.width() / qreal(std::max(1, width()));
  const QRectF source(target.topLeft() * bitmapPerLogical, target.size() * bitmapPerLogical);
  QPainter painter(this);
  painter.drawImage(target, image_, source);
}

}  // namespace tarvik
