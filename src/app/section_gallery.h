// The gallery: the sections of the section list as thumbnails in rows, sharing the list's items
// and its selection, so that choosing in one chooses in the other. Only the thumbnails in view
// are drawn.
#pragma once

#include <QListView>
#include <QTimer>

namespace tarvik {

class ThumbnailSource;

class SectionGallery : public QListView {
  Q_OBJECT

 public:
  // Shows list's items and follows its selection; thumbnails come from source.
  SectionGallery(QAbstractItemView* list, ThumbnailSource* source, QWidget* parent = nullptr);

  // Cell of one section: its thumbnail with the name below.
  static QSize CellSize(const QFontMetrics& metrics);
  // Width that shows this many cells side by side beside a scroll bar.
  int WidthFor(int columns) const;
  const ThumbnailSource& Thumbnails() const { return *source_; }
  // True while a thumbnail in view is still to be drawn.
  bool Drawing() const { return drawLater_.isActive(); }

 signals:
  // A click on the section already chosen, which moves no selection yet counts as a click.
  void ChosenAgain();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class ThumbnailDelegate;
  // Draws thumbnails of the cells in view for a short while, then lets the event loop run.
  void DrawSomeInView();
  // The rows whose cells are at least partly in view, first and last; -1 when none.
  std::pair<int, int> RowsInView() const;

  ThumbnailSource* source_;
  QTimer drawLater_;
  int rowAtPress_ = -1;
};

}  // namespace tarvik
