#include "app/section_list_box.h"

#include <QResizeEvent>
#include <QStyledItemDelegate>

#include "qt/display_text.h"

namespace tarvik {
namespace {

// Lays out each name as the lists show it; the item keeps the name whole.
class ShownNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = ShownName(option->text);
  }
};

}  // namespace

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
