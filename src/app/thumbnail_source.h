// Thumbnails of the loaded file's sections for the gallery, drawn as the preview draws them and
// kept for as long as the file stays loaded and the drawing the same.
#pragma once

#include <QCache>
#include <QImage>
#include <cstddef>
#include <functional>

namespace tarvik {

class ThumbnailSource {
 public:
  // Side of a thumbnail in logical pixels.
  static constexpr int kSide = 128;

  // Draws the preview of the section of a record index into a picture as NewPreviewImage makes
  // it, as if it were the first drawn; false for an index that stands for no section.
  using PreviewDrawing = std::function<bool(std::size_t record, QImage& preview)>;
  explicit ThumbnailSource(PreviewDrawing drawing);

  // The thumbnail of the record at this density, or null when it is not drawn yet.
  const QImage* Find(std::size_t record, qreal devicePixelRatio) const;
  // Draws it unless it is there; false when the record stands for no section.
  bool Make(std::size_t record, qreal devicePixelRatio);
  // Forgets every thumbnail, which the next drawing draws anew.
  void StartOver();
  // How many thumbnails are kept.
  int Count() const { return static_cast<int>(drawn_.count()); }

  // A preview as a thumbnail, kSide by kSide logical pixels.
  static QImage Shrunk(const QImage& preview, qreal devicePixelRatio);

 private:
  static qint64 Key(std::size_t record, qreal ratio);

  PreviewDrawing previewDrawing_;
  QCache<qint64, QImage> drawn_;
};

}  // namespace tarvik
