/*
 * Wraps QListView around its own SectionListModel, reports current-row changes through
 * CurrentRowChanged, and gives row-based access like a list widget. An optional header widget lies
 * across the top inside the frame, and the viewport is pushed down by its height on every resize.
 * Type-ahead is handed to TypeAhead, matching each row by the key SectionTypeAheadKey makes from
 * its text.
 */
#include "app/section_list_box.h"

#include <QResizeEvent>

#include "qt/display_text.h"

namespace tarvik {

QString ShownNameDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  return ShownName(QStyledItemDelegate::displayText(value, locale));
}

SectionListBox::SectionListBox(SectionRecords& records, QWidget* parent)
    : QListView(parent), model_(new SectionListModel(records, this)) {
  setItemDelegate(new ShownNameDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setModel(model_);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit CurrentRowChanged(current.row()); });
}

int SectionListBox::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void SectionListBox::SetCurrentRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  // A row of -1 or past the end gives an invalid index, which clears both selection and current.
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clear();
  }
}

QVariant SectionListBox::ItemData(int row, int role) const {
  return model_->index(row, 0).data(role);
}

std::size_t SectionListBox::ItemRecord(int row) const {
  return ItemData(row, kSectionRecordRole).toULongLong();
}

void SectionListBox::ScrollToRow(int row) {
  scrollTo(model_->index(row, 0));
}

void SectionListBox::SetHeader(QWidget* header) {
  header_ = header;
  header_->setParent(this);
  PlaceHeader();
  header_->show();
}

QWidget* SectionListBox::TakeHeader() {
  QWidget* header = header_;
  header_ = nullptr;
  // Zero margins give the header's room back to the rows.
  setViewportMargins(0, 0, 0, 0);
  return header;
}

void SectionListBox::keyboardSearch(const QString& search) {
  const int row = typeAhead_.Next(search, CurrentRow(), Count(), [this](int candidate) {
    return SectionTypeAheadKey(ItemText(candidate));
  });
  // Nothing matched: the current row stays as it was.
  if (row < 0) return;
  SetCurrentRow(row);
  ScrollToRow(row);
}

void SectionListBox::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  PlaceHeader();
}

void SectionListBox::PlaceHeader() {
  if (header_ == nullptr) return;
  const int frame = frameWidth();
  const int height = header_->sizeHint().height();
  setViewportMargins(0, height, 0, 0);
  // Placed inside the frame; a view narrower than its frame gives the header zero width, not a
  // negative one.
  header_->setGeometry(frame, frame, std::max(0, width() - 2 * frame), height);
}

}  // namespace tarvik
