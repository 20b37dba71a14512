/*
 * Narrows the section list to the sections whose search text matches the field, and keeps the
 * section being looked at selected across refills. Each refill runs with the list's signals
 * blocked, so only FirstMatchSelected announces a selection made here. shown_ keeps the last
 * selected record, because a text that matches nothing leaves no row to read it from.
 */
#include "app/section_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cstdint>

#include "app/section_list_box.h"

namespace tarvik {

SectionFilter::SectionFilter(QLineEdit* field, SectionListBox* list, QObject* parent)
    : QObject(parent), field_(field), list_(list) {
  connect(field_, &QLineEdit::textChanged, this, &SectionFilter::TextChanged);
  connect(field_, &QLineEdit::returnPressed, list_,
          [this] { list_->setFocus(Qt::TabFocusReason); });
  field_->installEventFilter(this);
}

bool SectionFilter::IsActive() const {
  return !field_->text().isEmpty();
}

void SectionFilter::SetSections(SectionRecords::Numbers sections, SectionSearchText search) {
  Q_ASSERT(search.size() == sections.End - sections.First);
  search_ = std::move(search);
  // A remembered record belongs to the replaced listing, so it is dropped.
  shown_.reset();
  const QSignalBlocker quiet(list_);
  list_->Model()->SetSections(sections);
  Show(field_->text());
}

void SectionFilter::Clear() {
  if (!IsActive()) return;
  // Read before the refill changes which rows exist.
  const auto selected = ShownRecord();
  {
    // Blocked so TextChanged does not select the first row and announce it.
    const QSignalBlocker quiet(field_);
    field_->clear();
  }
  Show(QString());
  if (selected) SelectRecord(*selected);
}

std::optional<std::size_t> SectionFilter::ShownRecord() {
  if (list_->CurrentRow() >= 0) shown_ = list_->ItemRecord(list_->CurrentRow());
  return shown_;
}

void SectionFilter::TextChanged(const QString& text) {
  const auto selected = ShownRecord();
  Show(text);
  // Back to the whole list, the section being looked at stays selected, also after a text that
  // matched nothing and so left nothing selected.
  if (text.isEmpty() && selected && SelectRecord(*selected)) return;
  if (list_->Count() == 0) return;
  {
    const QSignalBlocker quiet(list_);
    list_->SetCurrentRow(0);
  }
  emit FirstMatchSelected();
}

void SectionFilter::Show(const QString& text) {
  const QSignalBlocker quiet(list_);
  SectionListModel& model = *list_->Model();
  const std::vector<std::string> spellings = FoldedSpellings(text);
  // A text that gives no spellings shows every section, in listing order.
  if (spellings.empty()) {
    model.ShowAll();
    return;
  }
  std::vector<std::uint32_t> shown;
  // Indices are places in the listing; search_ holds them in the same order, as SetSections
  // asserts.
  for (std::size_t i = 0; i < search_.size(); ++i) {
    if (search_.Matches(i, spellings)) shown.push_back(static_cast<std::uint32_t>(i));
  }
  model.Show(std::move(shown));
}

bool SectionFilter::SelectRecord(std::size_t record) {
  const int row = list_->Model()->RowOfRecord(record);
  if (row < 0) return false;
  const QSignalBlocker quiet(list_);
  list_->SetCurrentRow(row);
  list_->ScrollToRow(row);
  return true;
}

bool SectionFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && IsActive()) {
    // The field's textChanged then runs TextChanged, which restores the selection; the key is
    // consumed.
    field_->clear();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvik
