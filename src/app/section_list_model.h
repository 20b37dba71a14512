// The rows of the section list: every section of the listing shown, and which of them the filter
// lets through, as a list of their places. Filtering replaces that list and resets the model:
// nothing is made for each of a hundred thousand rows, the views ask for the rows they show, and
// a row's text is made from its record when it is asked for.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/section_records.h"

namespace tarvik {

// The item data role that holds a listed section's record number.
inline constexpr int kSectionRecordRole = Qt::UserRole;

class SectionListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // records holds the window's section records, which give the tooltips; it must outlive the
  // model's use.
  SectionListModel(SectionRecords& records, QObject* parent);

  // The sections of a listing, its records in list order, none of them shown yet.
  void SetSections(SectionRecords::Numbers sections);
  // Shows these sections, by their places in the listing, in this order.
  void Show(std::vector<std::uint32_t> shown);
  void ShowAll();

  // The record number of a row.
  std::size_t RecordOf(int row) const { return sections_.First + shown_[row]; }
  // The first row showing the record, or the text; -1 when none does.
  int RowOfRecord(std::size_t record) const;
  int RowOfText(const QString& text) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The text, the record number, and the tooltip, made from the record when it is asked for.
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  SectionRecords& records_;
  SectionRecords::Numbers sections_;
  std::vector<std::uint32_t> shown_;
};

}  // namespace tarvik
