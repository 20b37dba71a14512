#include "app/section_list_model.h"

#include <QByteArray>
#include <numeric>
#include <string_view>
#include <utility>

#include "app/section_tooltip.h"
#include "qt/display_text.h"

namespace tarvik {

SectionListModel::SectionListModel(SectionRecords& records, QObject* parent)
    : QAbstractListModel(parent), records_(records) {}

void SectionListModel::SetSections(SectionRecords::Numbers sections) {
  beginResetModel();
  sections_ = sections;
  std::vector<std::uint32_t>().swap(shown_);
  endResetModel();
}

void SectionListModel::Show(std::vector<std::uint32_t> shown) {
  beginResetModel();
  shown_ = std::move(shown);
  endResetModel();
}

void SectionListModel::ShowAll() {
  std::vector<std::uint32_t> all(sections_.End - sections_.First);
  std::iota(all.begin(), all.end(), 0u);
  Show(std::move(all));
}

int SectionListModel::RowOfRecord(std::size_t record) const {
  for (std::size_t row = 0; row < shown_.size(); ++row) {
    if (sections_.First + shown_[row] == record) return static_cast<int>(row);
  }
  return -1;
}

int SectionListModel::RowOfText(const QString& text) const {
  // A name shows as the text only when its bytes are the text's in UTF-8, or in Latin-1: those
  // are compared first, so that a hundred thousand names are not all made into texts.
  const QByteArray utf8 = text.toUtf8();
  const QByteArray latin1 = text.toLatin1();
  for (std::size_t row = 0; row < shown_.size(); ++row) {
    const RPacInfo* record = records_.Find(RecordOf(static_cast<int>(row)));
    if (record == nullptr) continue;
    const std::string_view name = record->Name;
    const bool alike = name == std::string_view(utf8.constData(), utf8.size()) ||
                       name == std::string_view(latin1.constData(), latin1.size());
    if (alike && DisplayText(name) == text) return static_cast<int>(row);
  }
  return -1;
}

int SectionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant SectionListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const std::size_t number = RecordOf(index.row());
  switch (role) {
    case Qt::DisplayRole: {
      const RPacInfo* record = records_.Find(number);
      if (record == nullptr) return {};
      return DisplayText(record->Name);
    }
    case kSectionRecordRole:
      return static_cast<qulonglong>(number);
    case Qt::ToolTipRole: {
      // A record released since, by a listing that replaced this one, gives no tooltip.
      const RPacInfo* record = records_.Described(number);
      if (record == nullptr) return {};
      return SectionToolTip(DisplayText(record->Name), DisplayText(record->Descr));
    }
    default:
      return {};
  }
}

}  // namespace tarvik
