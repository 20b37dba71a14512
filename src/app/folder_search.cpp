/*
 * Searches each script file of a folder on the calling thread, turning each file's section hits
 * into places and recording why any unreadable file was skipped. A modal progress dialog is
 * updated once per file and checked for Cancel before each file is opened, so a cancel takes
 * effect only between files.
 */
#include "app/folder_search.h"

#include <QFile>
#include <QProgressDialog>
#include <string>
#include <string_view>

#include "app/match_pattern.h"
#include "core/script/section_search.h"
#include "qt/display_text.h"

namespace tarvik {

FolderSearchOutcome SearchFolder(QWidget* parent, const ScriptFolder& source,
                                 const QString& pattern, std::chrono::milliseconds progressDelay) {
  const SectionMatcher matcher = MatcherFor(pattern);
  const QStringList& files = source.Files;
  const int total = static_cast<int>(files.size());
  QProgressDialog progress(QStringLiteral("Searching..."), QStringLiteral("Cancel"), 0, total,
                           parent);
  progress.setWindowTitle(QStringLiteral("Find in folder"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(static_cast<int>(progressDelay.count()));
  progress.setValue(0);

  FolderSearchOutcome outcome;
  for (int i = 0; i < total; ++i) {
    progress.setLabelText(
        QStringLiteral("Searching %1 (%2 of %3)").arg(files[i]).arg(i + 1).arg(total));
    // Shows the dialog when due and lets the user press Cancel.
    progress.setValue(i);
    if (progress.wasCanceled()) {
      outcome.Cancelled = true;
      break;
    }
    // When FileBytes is shorter than Files, the shown name is encoded back into file system bytes
    // instead.
    const QByteArray name =
        i < source.FileBytes.size() ? source.FileBytes[i] : QFile::encodeName(files[i]);
    const std::string path = (source.Path + '/' + name).toStdString();
    const ScriptSearchResult found = source.ListedBy != nullptr
                                         ? source.ListedBy->SearchFile(path, matcher)
                                         : SearchScriptFile(path, matcher);
    ++outcome.Searched;
    if (!found.Ok()) {
      outcome.Unreadable << DisplayText(found.Error);
      continue;
    }
    for (const SectionHit& hit : found.Hits) {
      // The name is tested against an empty description, so a hit whose name alone does not match
      // must have matched by its description.
      const bool byDescription = !matcher.Matches(hit.Name, std::string_view());
      outcome.Hits.push_back(
          {source.Path, name, hit.Kind, DisplayText(hit.Name), hit.Ordinal, byDescription});
    }
  }
  // Reaching the maximum lets the dialog reset and hide itself, whether or not the search was
  // cancelled.
  progress.setValue(total);
  return outcome;
}

}  // namespace tarvik
