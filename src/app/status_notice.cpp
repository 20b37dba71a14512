/*
 * Keeps four notes and shows those that are not empty, joined by semicolons in a fixed order; each
 * setter replaces one note and redraws the label. The free functions compose the notes' texts with
 * singular or plural kind names, comparing the classic drawing's count with the complete
 * drawing's.
 */
#include "app/status_notice.h"

#include <string_view>

#include "app/complete_drawing.h"
#include "core/script/pac_info.h"

namespace tarvik {
namespace {

// Any kind but symbols or devices is named as packages.
QString KindName(int kind, std::size_t count) {
  const bool one = count == 1;
  if (kind == kSymbols) return one ? QStringLiteral("symbol") : QStringLiteral("symbols");
  if (kind == kDevices) return one ? QStringLiteral("device") : QStringLiteral("devices");
  return one ? QStringLiteral("package") : QStringLiteral("packages");
}

}  // namespace

StatusNotice::StatusNotice(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("NoticeLbl"));
  setTextFormat(Qt::PlainText);
}

void StatusNotice::SetNote(QString& note, const QString& text) {
  note = text;
  ShowNotes();
}

void StatusNotice::ShowNotes() {
  QStringList notes;
  // This order (guide, file, listing, part) decides where each note stands, whatever order the
  // setters are called in.
  for (const QString* note : {&guide_, &file_, &listing_, &part_}) {
    if (!note->isEmpty()) notes << *note;
  }
  setText(notes.join(QStringLiteral("; ")));
}

std::size_t SectionCount(const ScriptIndex& script, int kind) {
  std::size_t count = 0;
  script.ForEachName(kind, [&count](std::string_view) { ++count; });
  return count;
}

QString FirstViewGuide(int scriptsListed) {
  if (scriptsListed == 0) {
    return QStringLiteral("No scripts (.scr) in this folder: choose another with Ctrl+O");
  }
  return QStringLiteral("Choose a script on the left");
}

QString ClassicListingText(const ScriptIndex& script, int kind, std::size_t listed) {
  // Parts are counted only for a file of at most kCountedCompleteLines lines or when nothing is
  // listed; otherwise complete is 0, and a listing of some gets no note.
  const std::size_t complete = listed == 0 || script.LineCount() <= kCountedCompleteLines
                                   ? CompleteDrawing::CountParts(script, kind)
                                   : 0;
  const QString more = QStringLiteral(
                           "the complete drawing lists %1 %2 (View > Complete "
                           "drawing, Ctrl+D)")
                           .arg(complete)
                           .arg(KindName(kind, complete));
  if (listed == 0) {
    // Packages and devices are compared with symbols, and symbols with packages.
    const int other = kind == kSymbols ? kPackages : kSymbols;
    const QString nothing = NothingListedText(kind, SectionCount(script, other));
    return complete == 0 ? nothing : nothing + QStringLiteral("; ") + more;
  }
  // e.g. 5 packages listed and 8 complete gives "Classic drawing lists 5 packages; the complete
  // drawing lists 8 packages (...)"; 8 listed and 8 complete gives nothing.
  if (complete <= listed) return {};
  return QStringLiteral("Classic drawing lists %1 %2; ").arg(listed).arg(KindName(kind, listed)) +
         more;
}

QString NothingListedText(int kind, std::size_t otherKindCount) {
  const int other = kind == kSymbols ? kPackages : kSymbols;
  if (otherKindCount == 0) {
    return QStringLiteral("No %1 or %2 in this file").arg(KindName(kind, 0), KindName(other, 0));
  }
  return QStringLiteral("No %1 in this file; %2 %3")
      .arg(KindName(kind, 0))
      .arg(otherKindCount)
      .arg(KindName(other, otherKindCount));
}

}  // namespace tarvik
