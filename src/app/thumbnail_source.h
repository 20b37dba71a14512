// Thumbnails of the loaded file's sections for the gallery, drawn by the preview's own renderer
// and kept for as long as the file stays loaded.
//
// Each thumbnail is drawn from a fresh renderer state of its own with the window's view
// defaults: what it shows does not depend on which sections were drawn before it, and the
// layer and text size the main preview carries from one section to the next stay untouched.
#pragma once

#include <QCache>
#include <QImage>
#include <cstddef>
#include <functional>

#include "core/classic/render_state.h"
#include "core/script/line_list.h"

namespace tarvik {

class ThumbnailSource {
 public:
  // Side of a thumbnail in logical pixels.
  static constexpr int kSide = 128;

  // sectionLines gives the lines of the section of a record index; false for an index that no
  // longer stands for a section.
  using SectionLines = std::function<bool(std::size_t record, LineList& lines)>;
  explicit ThumbnailSource(SectionLines sectionLines);

  // Draws the preview of the section of a record index into a picture as NewPreviewImage makes
  // it; false for an index that stands for no section. Set, it draws every thumbnail in place of
  // the preview's renderer.
  using PreviewDrawing = std::function<bool(std::size_t record, QImage& preview)>;
  // Forgets every thumbnail, which the next drawing draws anew.
  void SetPreviewDrawing(PreviewDrawing drawing);

  // The thumbnail of the record at this density, or null when it is not drawn yet.
  const QImage* Find(std::size_t record, qreal devicePixelRatio) const;
  // Draws it unless it is there; false when the record stands for no section.
  bool Make(std::size_t record, qreal devicePixelRatio);
  // Forgets every thumbnail, as the file was loaded anew; the next ones are drawn from these
  // view defaults.
  void StartOver(const RViewParams& viewDefaults);
  // How many thumbnails are kept.
  int Count() const { return static_cast<int>(drawn_.count()); }

  // One section as a thumbnail: its preview, kSide by kSide logical pixels.
  static QImage Draw(const LineList& lines, const RViewParams& viewDefaults,
                     qreal devicePixelRatio);

 private:
  static qint64 Key(std::size_t record, qreal ratio);
  static QImage Shrunk(const QImage& preview, qreal devicePixelRatio);

  SectionLines sectionLines_;
  PreviewDrawing previewDrawing_;
  RViewParams viewDefaults_ = StartViewDefaults();
  QCache<qint64, QImage> drawn_;
};

}  // namespace tarvik
