#include "app/section_list_box.h"

#include <QResizeEvent>

#include "qt/display_text.h"

namespace tarvik {

QString ShownNameDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  return ShownName(QStyledItemDelegate::displayText(value, locale));
}

SectionListBox::SectionListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new ShownNameDelegate(this));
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
  setViewportMargins(0, 0, 0, 0);
  return header;
}

void SectionListBox::keyboardSearch(const QString& search) {
  const int row = typeAhead_.Next(search, currentRow(), count(), [this](int candidate) {
    return SectionTypeAheadKey(item(candidate)->text());
  });
  if (row < 0) return;
  setCurrentRow(row);
  scrollToItem(item(row));
}

void SectionListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  PlaceHeader();
}

void SectionListBox::PlaceHeader() {
  if (header_ == nullptr) return;
  const int frame = frameWidth();
  const int height = header_->sizeHint().height();
  setViewportMargins(0, height, 0, 0);
  header_->setGeometry(frame, frame, std::max(0, width() - 2 * frame), height);
}

}  // namespace tarvik
