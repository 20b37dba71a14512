// The filter field over the section list: as the user types, the list narrows to the sections
// whose name or cleaned description contains the text, letters A to Z in either case. With an
// empty field the list shows every section, exactly as listed.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/section_records.h"
#include "core/script/pac_info.h"

class QLineEdit;
class QListWidget;

namespace tarvik {

class SectionMatcher;

// The item data role that holds a listed section's record index.
inline constexpr int kSectionRecordRole = Qt::UserRole;

// One section as the list shows it: its text, and the index in the window's records of the
// record it stands for, which the list item keeps.
struct SectionEntry {
  QString Text;
  std::size_t Record = 0;
};

class SectionFilter : public QObject {
  Q_OBJECT

 public:
  // records holds the window's section records; it must outlive the filter's use. Their
  // descriptions are cleaned the first time the filter looks at them. The field's Enter moves
  // the focus to the list and Escape empties the field.
  SectionFilter(QLineEdit* field, QListWidget* list, SectionRecords& records, QObject* parent);

  // The sections of the list just built. The list shows those the filter lets through, nothing
  // selected, without announcing any change.
  void SetSections(std::vector<SectionEntry> sections);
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
  bool Passes(const SectionEntry& entry, const SectionMatcher& matcher);
  // Selects the row of the record, quietly; false when it is not listed.
  bool SelectRecord(qulonglong record);
  // The record of the section being looked at: the one selected, or while nothing is, the one
  // selected last.
  std::optional<qulonglong> ShownRecord();

  QLineEdit* field_;
  QListWidget* list_;
  SectionRecords& records_;
  std::vector<SectionEntry> sections_;
  std::optional<qulonglong> shown_;
};

}  // namespace tarvik
