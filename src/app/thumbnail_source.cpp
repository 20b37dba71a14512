/*
 * Draws a record's preview at full size, shrinks it to a square thumbnail for one screen density,
 * and caches it under a key of record and density, with the cache capped by bytes. Find only reads
 * the cache; Make draws on a miss.
 */
#include "app/thumbnail_source.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qt/preview_image.h"

namespace tarvik {
namespace {

// Room for about a thousand thumbnails at the usual density.
constexpr qint64 kCacheBytes = 64 * 1024 * 1024;

}  // namespace

ThumbnailSource::ThumbnailSource(PreviewDrawing drawing) : previewDrawing_(std::move(drawing)) {
  drawn_.setMaxCost(kCacheBytes);
}

qint64 ThumbnailSource::Key(std::size_t record, qreal ratio) {
  // Densities are told apart to a quarter, which covers every screen scale in use.
  const auto quarters = std::clamp<qint64>(std::lround(ratio * 4), 0, 63);
  return static_cast<qint64>(record) * 64 + quarters;
}

void ThumbnailSource::StartOver() {
  drawn_.clear();
}

const QImage* ThumbnailSource::Find(std::size_t record, qreal devicePixelRatio) const {
  return drawn_.object(Key(record, devicePixelRatio));
}

bool ThumbnailSource::Make(std::size_t record, qreal devicePixelRatio) {
  const qint64 key = Key(record, devicePixelRatio);
  if (drawn_.contains(key)) return true;
  QImage preview = NewPreviewImage();
  // A failed drawing caches nothing and is tried anew on the next Make.
  if (!previewDrawing_(record, preview)) return false;
  auto image = std::make_unique<QImage>(Shrunk(preview, devicePixelRatio));
  const auto cost = static_cast<qint64>(image->sizeInBytes());
  // Cost is the image's bytes; the cache owns the image and drops the least recently used ones to
  // stay within the cap.
  drawn_.insert(key, image.release(), cost);
  return true;
}

QImage ThumbnailSource::Shrunk(const QImage& preview, qreal devicePixelRatio) {
  const int side = std::max(1, static_cast<int>(std::lround(kSide * devicePixelRatio)));
  QImage thumbnail = preview.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  thumbnail.setDevicePixelRatio(devicePixelRatio);
  return thumbnail;
}

}  // namespace tarvik
