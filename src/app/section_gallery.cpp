/*
 * Shows the section list's rows as a wrapping grid of thumbnails, using the list's model and
 * selection model. The delegate paints the thumbnails ThumbnailSource already holds. For any it
 * lacks, it paints a blank and starts drawLater_. DrawSomeInView then makes the missing thumbnails
 * of the rows in view in slices of kSliceMs, restarting the timer until none is missing, and
 * repaints the viewport. rowAtPress_ holds the current row from before a press, so a click on that
 * same row emits ChosenAgain.
 */
#include "app/section_gallery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "app/section_list_model.h"
#include "app/thumbnail_source.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

constexpr int kMargin = 6;
constexpr int kSpacing = 4;
// Drawing goes on for this long before the event loop gets its turn again.
constexpr qint64 kSliceMs = 12;

}  // namespace

// Draws a section as its thumbnail framed, the name below, the chosen one highlighted; a
// thumbnail not drawn yet is left blank and asked for.
class ThumbnailDelegate : public QStyledItemDelegate {
 public:
  ThumbnailDelegate(SectionGallery* gallery, ThumbnailSource* source)
      : QStyledItemDelegate(gallery), gallery_(gallery), source_(source) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return SectionGallery::CellSize(option.fontMetrics);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect cell = option.rect;
    const bool chosen = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    if (chosen) painter->fillRect(cell, palette.brush(QPalette::Highlight));

    // Centred across the cell and kMargin below its top; with a CellSize-wide cell this leaves
    // kMargin on each side.
    const QRect picture(cell.left() + (cell.width() - ThumbnailSource::kSide) / 2,
                        cell.top() + kMargin, ThumbnailSource::kSide, ThumbnailSource::kSide);
    const auto record = index.data(kSectionRecordRole).toULongLong();
    // Thumbnails are kept per pixel ratio, so a high-density screen is given its own.
    const qreal ratio = painter->device()->devicePixelRatioF();
    if (const QImage* thumbnail = source_->Find(record, ratio)) {
      painter->drawImage(picture, *thumbnail);
    } else {
      painter->fillRect(picture, palette.brush(QPalette::Base));
      // A zero-interval single shot: many blank cells in one paint start it once, and it fires
      // after painting ends.
      gallery_->drawLater_.start();
    }
    painter->setPen(palette.color(QPalette::Mid));
    painter->drawRect(picture.adjusted(0, 0, -1, -1));

    const QRect caption(cell.left() + 2, picture.bottom() + 1 + kSpacing, cell.width() - 4,
                        option.fontMetrics.height());
    const QString name = option.fontMetrics.elidedText(
        ShownName(index.data(Qt::DisplayRole).toString()), Qt::ElideMiddle, caption.width());
    painter->setPen(palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop, name);
  }

 private:
  SectionGallery* gallery_;
  ThumbnailSource* source_;
};

SectionGallery::SectionGallery(QAbstractItemView* list, ThumbnailSource* source, QWidget* parent)
    : QListView(parent), source_(source) {
  setViewMode(QListView::ListMode);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setMovement(QListView::Static);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setItemDelegate(new ThumbnailDelegate(this, source_));
  drawLater_.setSingleShot(true);
  drawLater_.setInterval(0);
  connect(&drawLater_, &QTimer::timeout, this, &SectionGallery::DrawSomeInView);
  verticalScrollBar()->setSingleStep(CellSize(fontMetrics()).height() / 4);

  // The view's own selection model is deleted, because setSelectionModel leaves the old one alive.
  setModel(list->model());
  QItemSelectionModel* own = selectionModel();
  setSelectionModel(list->selectionModel());
  delete own;

  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // Only a visible gallery scrolls to follow a current row set from the list.
            if (current.isValid() && isVisible()) scrollTo(current);
          });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    // clicked comes on release, after the press may have moved the current row; an equal row means
    // the chosen section was clicked again.
    if (index.row() == rowAtPress_) emit ChosenAgain();
  });
}

QSize SectionGallery::CellSize(const QFontMetrics& metrics) {
  return {ThumbnailSource::kSide + 2 * kMargin,
          ThumbnailSource::kSide + 2 * kMargin + kSpacing + metrics.height()};
}

int SectionGallery::WidthFor(int columns) const {
  // For example, 3 columns take three cell widths, the frame on both sides, the scroll bar that is
  // always on, and one pixel.
  return columns * CellSize(fontMetrics()).width() + 2 * frameWidth() +
         style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
}

std::pair<int, int> SectionGallery::RowsInView() const {
  const int count = model()->rowCount();
  const QRect area = viewport()->rect();
  // Cells lie in rows of the view from left to right, so their bottoms only grow with the row.
  int low = 0;
  int high = count;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (visualRect(model()->index(middle, 0)).bottom() < area.top()) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  int last = low - 1;
  while (last + 1 < count && visualRect(model()->index(last + 1, 0)).top() <= area.bottom()) {
    ++last;
  }
  // Nothing in view leaves last at low - 1.
  if (last < low) return {-1, -1};
  return {low, last};
}

void SectionGallery::DrawSomeInView() {
  if (!isVisible()) return;
  QElapsedTimer slice;
  slice.start();
  const qreal ratio = viewport()->devicePixelRatioF();
  const auto [first, last] = RowsInView();
  bool drew = false;
  // row >= 0 stops at once when RowsInView gave {-1, -1}.
  for (int row = first; row >= 0 && row <= last; ++row) {
    const auto record = model()->index(row, 0).data(kSectionRecordRole).toULongLong();
    if (source_->Find(record, ratio) != nullptr) continue;
    // Elapsed time starts near zero, so each slice makes at least one thumbnail before yielding;
    // the rest wait for the restarted timer.
    if (slice.elapsed() >= kSliceMs) {
      drawLater_.start();
      break;
    }
    drew = source_->Make(record, ratio) || drew;
  }
  if (drew) viewport()->update();
}

void SectionGallery::mousePressEvent(QMouseEvent* event) {
  // Read before the base handler moves the current row to the pressed one.
  rowAtPress_ = currentIndex().row();
  QListView::mousePressEvent(event);
}

}  // namespace tarvik
