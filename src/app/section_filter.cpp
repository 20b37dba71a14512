#include "app/section_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <optional>

#include "app/match_pattern.h"
#include "app/section_tooltip.h"
#include "core/script/section_match.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

// A listed section, whose tooltip is made from its record when it is asked for: a list can hold
// thousands.
class SectionItem : public QListWidgetItem {
 public:
  SectionItem(const SectionEntry& entry, SectionRecords& records)
      : QListWidgetItem(entry.Text), records_(records) {
    setData(kSectionRecordRole, static_cast<qulonglong>(entry.Record));
  }

  QVariant data(int role) const override {
    if (role != Qt::ToolTipRole) return QListWidgetItem::data(role);
    // Descriptions are cleaned only once asked for: most are never shown.
    const RPacInfo* record =
        records_.Described(QListWidgetItem::data(kSectionRecordRole).toULongLong());
    if (record == nullptr) return {};
    return SectionToolTip(text(), DisplayText(record->Descr));
  }

 private:
  SectionRecords& records_;
};

// The record of the list's current item, if there is one.
std::optional<qulonglong> CurrentRecord(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  if (item == nullptr) return std::nullopt;
  return item->data(kSectionRecordRole).toULongLong();
}

}  // namespace

SectionFilter::SectionFilter(QLineEdit* field, QListWidget* list, SectionRecords& records,
                             QObject* parent)
    : QObject(parent), field_(field), list_(list), records_(records) {
  connect(field_, &QLineEdit::textChanged, this, &SectionFilter::TextChanged);
  connect(field_, &QLineEdit::returnPressed, list_,
          [this] { list_->setFocus(Qt::TabFocusReason); });
  field_->installEventFilter(this);
}

bool SectionFilter::IsActive() const {
  return !field_->text().isEmpty();
}

void SectionFilter::SetSections(std::vector<SectionEntry> sections) {
  sections_ = std::move(sections);
  shown_.reset();
  Show(field_->text());
}

void SectionFilter::Clear() {
  if (!IsActive()) return;
  const auto selected = ShownRecord();
  {
    const QSignalBlocker quiet(field_);
    field_->clear();
  }
  Show(QString());
  if (selected) SelectRecord(*selected);
}

std::optional<qulonglong> SectionFilter::ShownRecord() {
  if (const auto selected = CurrentRecord(list_)) shown_ = selected;
  return shown_;
}

void SectionFilter::TextChanged(const QString& text) {
  const auto selected = ShownRecord();
  Show(text);
  // Back to the whole list, the section being looked at stays selected, also after a text that
  // matched nothing and so left nothing selected.
  if (text.isEmpty() && selected && SelectRecord(*selected)) return;
  if (list_->count() == 0) return;
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(0);
  }
  emit FirstMatchSelected();
}

bool SectionFilter::Passes(const SectionEntry& entry, const SectionMatcher& matcher) {
  if (matcher.MatchesEverything()) return true;
  const RPacInfo* record = records_.Described(entry.Record);
  return record != nullptr && matcher.Matches(*record);
}

void SectionFilter::Show(const QString& text) {
  const SectionMatcher matcher = MatcherFor(text);
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const SectionEntry& entry : sections_) {
    if (Passes(entry, matcher)) list_->addItem(new SectionItem(entry, records_));
  }
}

bool SectionFilter::SelectRecord(qulonglong record) {
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->data(kSectionRecordRole).toULongLong() != record) continue;
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
    return true;
  }
  return false;
}

bool SectionFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && IsActive()) {
    field_->clear();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvik
