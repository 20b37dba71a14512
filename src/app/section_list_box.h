// The section list: a view over the sections the filter lets through, which can hold a header
// (the filter field) inside its frame above the rows, so the list keeps its place and size, and
// whose type-ahead looks past the quotes that section names are listed with.
#pragma once

#include <QListView>
#include <QStyledItemDelegate>
#include <cstddef>

#include "app/section_list_model.h"
#include "app/type_ahead.h"

namespace tarvik {

// Lays out each name as the lists show it, cut short when it is huge; the model keeps the name
// whole.
class ShownNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override;
};

class SectionListBox : public QListView {
  Q_OBJECT

 public:
  // The rows come from the list's own model, whose tooltips read records.
  explicit SectionListBox(SectionRecords& records, QWidget* parent = nullptr);

  SectionListModel* Model() const { return model_; }

  // The rows as a list widget gives them: how many are shown, the current one (-1 when none),
  // and each row's text, record number and other data.
  int Count() const { return model_->rowCount(); }
  int CurrentRow() const;
  // Makes the row current and selects it alone; a row not shown leaves none current.
  void SetCurrentRow(int row);
  QVariant ItemData(int row, int role = Qt::DisplayRole) const;
  QString ItemText(int row) const { return ItemData(row).toString(); }
  // The current row's text; empty when there is none.
  QString CurrentText() const { return ItemText(CurrentRow()); }
  std::size_t ItemRecord(int row) const;
  // The first row whose text is exactly this one; -1 when none is.
  int RowOf(const QString& text) const { return model_->RowOfText(text); }
  void ScrollToRow(int row);

  // Takes the widget as a child and shows it across the top, the rows below it.
  void SetHeader(QWidget* header);
  QWidget* Header() const { return header_; }
  // Gives the header up, to be placed elsewhere; the rows take its room again.
  QWidget* TakeHeader();

  void keyboardSearch(const QString& search) override;

 signals:
  // Another row became current, -1 for none; not told while the list's signals are blocked.
  void CurrentRowChanged(int row);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceHeader();

  SectionListModel* model_;
  QWidget* header_ = nullptr;
  TypeAhead typeAhead_;
};

}  // namespace tarvik
