// The status line's standing notes, on its left: what to do first (choose a script, or another
// folder), what the loaded file lists when it lists nothing of the kind chosen, what became
// of the loaded file on disk, and what the part shown lacks. Each goes when its cause goes. A
// passing message covers them while it shows.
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

  void SetListing(const QString& text) { SetNote(listing_, text); }
  void SetFile(const QString& text) { SetNote(file_, text); }
  // What the part shown lacks, e.g. the symbols and package a device names that the script
  // does not hold.
  void SetPart(const QString& text) { SetNote(part_, text); }
  // What to do next, before any script is loaded; shown before the others.
  void SetGuide(const QString& text) { SetNote(guide_, text); }

 private:
  void SetNote(QString& note, const QString& text);
  void ShowNotes();

  QString guide_;
  QString listing_;
  QString file_;
  QString part_;
};

// How many sections of a kind the script lists.
std::size_t SectionCount(const ScriptIndex& script, int kind);

// What to say when a script lists none of a kind: "No packages in this file; 12 symbols", or
// "No packages or symbols in this file" when it has none of the other kind either.
QString NothingListedText(int kind, std::size_t otherKindCount);

// The guide before a script is loaded, for a folder listing that many scripts.
QString FirstViewGuide(int scriptsListed);

// The note on what the classic drawing lists of a kind in script, listed of them: nothing when
// it lists some and the complete drawing no more, else what it lists and how many the complete
// drawing would list, with its key. The complete drawing's parts are counted for a file of at
// most kCountedCompleteLines lines, or when the classic drawing lists none.
inline constexpr std::int32_t kCountedCompleteLines = 200000;
QString ClassicListingText(const ScriptIndex& script, int kind, std::size_t listed);

}  // namespace tarvik
