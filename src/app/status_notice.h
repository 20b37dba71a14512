// The status line's standing notes, on its left: what the loaded file lists when it lists nothing
// of the kind chosen, and what became of the loaded file on disk. A passing message covers them
// while it shows.
#pragma once

#include <QLabel>
#include <QString>
#include <cstddef>

#include "core/script/script_index.h"

namespace tarvik {

class StatusNotice : public QLabel {
  Q_OBJECT

 public:
  explicit StatusNotice(QWidget* parent);

  void SetListing(const QString& text);
  void SetFile(const QString& text);

 private:
  void ShowNotes();

  QString listing_;
  QString file_;
};

// How many sections of a kind the script lists.
std::size_t SectionCount(const ScriptIndex& script, int kind);

// What to say when a script lists none of a kind: "No packages in this file; 12 symbols", or
// "No packages or symbols in this file" when it has none of the other kind either.
QString NothingListedText(int kind, std::size_t otherKindCount);

}  // namespace tarvik
