// The filter field over the section list: as the user types, the list narrows to the sections
// whose name or cleaned description contains the text, letters A to Z in either case. With an
// empty field the list shows every section, exactly as listed.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/section_list_model.h"
#include "app/section_search_text.h"

class QLineEdit;

namespace tarvik {

class SectionListBox;

class SectionFilter : public QObject {
  Q_OBJECT

 public:
  // The field's Enter moves the focus to the list and Escape empties the field.
  SectionFilter(QLineEdit* field, SectionListBox* list, QObject* parent);

  // The sections of the list just built, and what the filter looks through for each, in the
  // same order. The list shows those the filter lets through, nothing selected, without
  // announcing any change.
  void SetSections(SectionRecords::Numbers sections, SectionSearchText search);
  // Empties the field and shows every section again, the selected one still selected, without
  // announcing any change.
  void Clear();
  bool IsActive() const;

 signals:
  // The text was changed and the list refilled with its first section selected: it is to be
  // shown.
  void FirstMatchSelected();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged(const QString& text);
  // Fills the list with the sections the text lets through.
  void Show(const QString& text);
  // Selects the row of the record, quietly; false when it is not listed.
  bool SelectRecord(std::size_t record);
  // The record of the section being looked at: the one selected, or while nothing is, the one
  // selected last.
  std::optional<std::size_t> ShownRecord();

  QLineEdit* field_;
  SectionListBox* list_;
  SectionSearchText search_;
  std::optional<std::size_t> shown_;
};

}  // namespace tarvik
