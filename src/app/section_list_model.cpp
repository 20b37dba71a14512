#include "app/section_list_model.h"

#include <numeric>
#include <utility>

#include "app/section_tooltip.h"
#include "qt/display_text.h"

namespace tarvik {

SectionListModel::SectionListModel(SectionRecords& records, QObject* parent)
    : QAbstractListModel(parent), records_(records) {}

void SectionListModel::SetSections(std::vector<SectionEntry> sections) {
  beginResetModel();
  sections_ = std::move(sections);
  std::vector<std::uint32_t>().swap(shown_);
  endResetModel();
}

void SectionListModel::Show(std::vector<std::uint32_t> shown) {
  beginResetModel();
  shown_ = std::move(shown);
  endResetModel();
}

void SectionListModel::ShowAll() {
  std::vector<std::uint32_t> all(sections_.size());
  std::iota(all.begin(), all.end(), 0u);
  Show(std::move(all));
}

int SectionListModel::RowOfRecord(std::size_t record) const {
  for (std::size_t row = 0; row < shown_.size(); ++row) {
    if (sections_[shown_[row]].Record == record) return static_cast<int>(row);
  }
  return -1;
}

int SectionListModel::RowOfText(const QString& text) const {
  for (std::size_t row = 0; row < shown_.size(); ++row) {
    if (sections_[shown_[row]].Text == text) return static_cast<int>(row);
  }
  return -1;
}

int SectionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant SectionListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const SectionEntry& entry = Entry(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return entry.Text;
    case kSectionRecordRole:
      return static_cast<qulonglong>(entry.Record);
    case Qt::ToolTipRole: {
      // A record released since, by a listing that replaced this one, gives no tooltip.
      const RPacInfo* record = records_.Described(entry.Record);
      if (record == nullptr) return {};
      return SectionToolTip(entry.Text, DisplayText(record->Descr));
    }
    default:
      return {};
  }
}

}  // namespace tarvik
