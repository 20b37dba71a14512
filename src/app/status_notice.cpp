#include "app/status_notice.h"

#include <string_view>

#include "core/script/pac_info.h"

namespace tarvik {
namespace {

QString KindName(int kind, std::size_t count) {
  const bool one = count == 1;
  if (kind == kSymbols) return one ? QStringLiteral("symbol") : QStringLiteral("symbols");
  return one ? QStringLiteral("package") : QStringLiteral("packages");
}

}  // namespace

StatusNotice::StatusNotice(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("NoticeLbl"));
  setTextFormat(Qt::PlainText);
}

void StatusNotice::SetListing(const QString& text) {
  listing_ = text;
  ShowNotes();
}

void StatusNotice::SetFile(const QString& text) {
  file_ = text;
  ShowNotes();
}

void StatusNotice::ShowNotes() {
  QString notes = file_;
  if (!notes.isEmpty() && !listing_.isEmpty()) notes += QStringLiteral("; ");
  setText(notes + listing_);
}

std::size_t SectionCount(const ScriptIndex& script, int kind) {
  std::size_t count = 0;
  script.ForEachName(kind, [&count](std::string_view) { ++count; });
  return count;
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
