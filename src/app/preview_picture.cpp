#include "app/preview_picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "app/cursor_readout.h"
#include "core/classic/section_renderer.h"
#include "core/numeric.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

// The device pixels that cover an area of logical pixels.
QRect DevicePixels(const QRect& logical, double density) {
  const QRectF area(logical);
  return QRect(QPoint(qFloor(area.left() * density), qFloor(area.top() * density)),
               QPoint(qCeil(area.right() * density) - 1, qCeil(area.bottom() * density) - 1));
}

}  // namespace

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
  // The bitmap covers every pixel once made; before that the parent's background shows.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setMouseTracking(true);
  if (parent != nullptr) parent->installEventFilter(this);
  askLater_ = new QTimer(this);
  askLater_->setSingleShot(true);
  askLater_->setInterval(0);
  connect(askLater_, &QTimer::timeout, this, [this] {
    if (!image_.isNull() && !DrawnAsWanted()) emit DrawingWanted();
  });
}

double PreviewPicture::WantedRatio() const {
  return zoom_ * devicePixelRatioF();
}

QRect PreviewPicture::Seen() const {
  const QRect seen = visibleRegion().boundingRect();
  if (!seen.isEmpty()) return seen;
  // Not shown yet: the part of it a pane of the picture's own size would show first.
  return QRect(0, 0, kPictureSize, kPictureSize);
}

QRect PreviewPicture::WantedArea() const {
  const int side = RoundToInt(kPictureSize * WantedRatio());
  const QRect whole(0, 0, side, side);
  if (qint64{side} * side <= kWholePixels) return whole;
  const QRect around = Seen().adjusted(-kMargin, -kMargin, kMargin, kMargin);
  return DevicePixels(around, devicePixelRatioF()).intersected(whole);
}

bool PreviewPicture::DrawnAsWanted() const {
  if (image_.isNull() || image_.devicePixelRatio() != WantedRatio()) return false;
  const int side = RoundToInt(kPictureSize * WantedRatio());
  const QRect drawn(image_.offset(), image_.size());
  if (drawn == QRect(0, 0, side, side)) return true;
  const QRect seen = DevicePixels(Seen(), devicePixelRatioF());
  return drawn.contains(seen.intersected(QRect(0, 0, side, side)));
}

QImage& PreviewPicture::Canvas() {
  const QRect area = WantedArea();
  if (image_.isNull() || image_.devicePixelRatio() != WantedRatio() ||
      QRect(image_.offset(), image_.size()) != area) {
    // The one before goes first: two pictures of a large area are never held at once.
    image_ = QImage();
    image_ = NewPreviewImage(WantedRatio(), area);
  }
  return image_;
}

void PreviewPicture::ViewChanged() {
  if (!image_.isNull() && !DrawnAsWanted()) askLater_->start();
}

void PreviewPicture::SetNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  update();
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
  if (watched == parent() && event->type() == QEvent::Move) {
    FollowPointer();
    ViewChanged();
  }
  return QWidget::eventFilter(watched, event);
}

void PreviewPicture::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  // The area to paint is in logical pixels, the bitmap in its own: finer on a dense screen, and
  // one made before a change of zoom or screen is shown whole until it is drawn again. A bitmap
  // of an area of the picture shows there; white stands for the rest until it is drawn.
  const QRectF target(event->rect());
  const qreal wholeSide = RoundToInt(kPictureSize * image_.devicePixelRatio());
  const qreal bitmapPerLogical = wholeSide / qreal(std::max(1, width()));
  const QRectF source(target.topLeft() * bitmapPerLogical - QPointF(image_.offset()),
                      target.size() * bitmapPerLogical);
  QPainter painter(this);
  if (!QRectF(image_.rect()).contains(source)) painter.fillRect(target, Qt::white);
  painter.drawImage(target, image_, source);
  if (overlay_) overlay_(painter);
  if (!note_.isEmpty()) PaintNote(painter);
}

void PreviewPicture::PaintNote(QPainter& painter) const {
  // Across the top of what the pane shows, where it is seen at any zoom and scroll.
  const QRect seen = Seen();
  QRect band(seen.left(), seen.top(), seen.width(), fontMetrics().height() * 2);
  painter.fillRect(band, QColor(255, 255, 225));
  painter.setPen(Qt::black);
  painter.drawText(band, Qt::AlignCenter, note_);
}

}  // namespace tarvik
