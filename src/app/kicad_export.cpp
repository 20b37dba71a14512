/*
 * Adds the export action to the File menu and carries it out. The action is enabled only while
 * shownNow_ reports a loaded script. Export asks for a folder, starting from the one remembered.
 * ExportTo reloads the script from disk, makes the folder, writes the library and reports the
 * result. The folder is remembered only after a write succeeds. Tell shows a summary in the status
 * line and opens an info box only when there are approximation notes.
 */
#include "app/kicad_export.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <filesystem>
#include <system_error>

#include "app/busy_cursor.h"
#include "app/menu_actions.h"
#include "app/message_boxes.h"
#include "app/settings_keys.h"
#include "core/kicad/kicad_library.h"
#include "core/script/line_list.h"
#include "qt/display_text.h"

namespace tarvik {

KicadLibraryExport::KicadLibraryExport(QMainWindow* window, QMenu* fileMenu, ShownNow shownNow)
    : QObject(window),
      window_(window),
      shownNow_(std::move(shownNow)),
      lastFolder_(kLastKicadDirKey) {
  ExportAct = AddAction(fileMenu, QStringLiteral("Export to KiCad library..."), "KicadExportAct");
  FollowWhatIsShown(window, fileMenu, this, [this] { UpdateEnabled(); });
  connect(ExportAct, &QAction::triggered, this, &KicadLibraryExport::Export);
}

void KicadLibraryExport::UpdateEnabled() {
  ExportAct->setEnabled(!shownNow_().ScriptPath.empty());
}

void KicadLibraryExport::Export() {
  const Shown shown = shownNow_();
  if (shown.ScriptPath.empty()) return;
  const QString start = lastFolder_.StartFolder(shown.Folder);
  const QString folder = QFileDialog::getExistingDirectory(
      window_, QStringLiteral("Export to KiCad library in folder"), start);
  // An empty folder means the user cancelled the dialog.
  if (!folder.isEmpty()) ExportTo(folder);
}

bool KicadLibraryExport::ExportTo(const QString& folder) {
  const Shown shown = shownNow_();
  // Checked again because ExportTo can be called directly, not only through Export.
  if (shown.ScriptPath.empty()) return false;
  KicadExport written;
  {
    // The busy cursor lives in this block so that it is gone before any message box appears.
    const BusyCursor busy;
    // Read afresh, as tarvik-render reads it: the window keeps the script as its index only.
    const LoadResult loaded = LoadScriptFile(shown.ScriptPath);
    if (!loaded.Ok()) {
      written.Error = loaded.Error;
    } else {
      std::error_code error;
      std::filesystem::create_directories(LocalPath(folder), error);
      // A failed create_directories becomes an export error with zero parts; a folder that already
      // exists gives no error.
      written = error ? KicadExport{0, {}, "cannot make the folder: " + error.message()}
                      : WriteKicadLibrary(shown.ScriptPath, loaded.Lines, LocalPath(folder));
    }
  }
  if (!written.Ok()) {
    ShowErrorBox(
        window_,
        QStringLiteral("Cannot export to \"%1\": %2").arg(folder, DisplayText(written.Error)));
    return false;
  }
  lastFolder_.Remember(folder);
  Tell(written, folder);
  return true;
}

void KicadLibraryExport::Tell(const KicadExport& written, const QString& folder) {
  const QString summary = QStringLiteral("%1 parts written, %2 approximations")
                              .arg(written.Parts)
                              .arg(written.Notes.size());
  window_->statusBar()->showMessage(
      QStringLiteral("KiCad library written in \"%1\": %2").arg(folder, summary), kStatusMessageMs);
  // Without notes, the status line is all the user sees.
  if (written.Notes.empty()) return;
  QString notes;
  for (const std::string& note : written.Notes) notes += DisplayText(note) + QLatin1Char('\n');
  ShowInfoBox(window_,
              summary + QStringLiteral(": what KiCad cannot hold exactly is in the details."),
              notes);
}

}  // namespace tarvik
