/*
 * Puts "Save preview as...", "Export all..." and a PNG or SVG choice in the File menu, and writes
 * pictures through WritePartPicture and WriteAllPartPictures. Every entry point asks shownNow_ for
 * a fresh Shown, so it acts on what the window shows at that moment. The ...As and ExportAll forms
 * only choose a path and hand it to the ...To forms, which check, draw, write and report. Only a
 * write that succeeds, or an export that was cancelled, stores its folder in lastExportDir_ as the
 * next proposal.
 */
#include "app/picture_export.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QStatusBar>
#include <optional>

#include "app/busy_cursor.h"
#include "app/find_in_folder_dialog.h"
#include "app/menu_actions.h"
#include "app/message_boxes.h"
#include "app/settings_keys.h"
#include "core/output_names.h"
#include "qt/display_text.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kSvgFilter = QStringLiteral("SVG drawing (*.svg)");
const QString kExportTitle = QStringLiteral("Export all");
const QString kNoSectionText =
    QStringLiteral("No section is shown, so there is no preview to save.");
const QString kNothingLoadedText =
    QStringLiteral("No script file is loaded, so there is nothing to export.");

QString ExtensionText(ImageFormat format) {
  return QString::fromLatin1(ImageExtension(format));
}

QString FilterOf(ImageFormat format) {
  return format == ImageFormat::kSvg ? kSvgFilter : kPngFilter;
}

// Any kind other than kDevices and kSymbols is called packages, as the Shown default kPackages is.
QString KindWord(int kind) {
  if (kind == kDevices) return QStringLiteral("devices");
  return kind == kSymbols ? QStringLiteral("symbols") : QStringLiteral("packages");
}

QString ProgressText(std::size_t done, std::size_t total) {
  return QStringLiteral("Exporting sections... %1 of %2").arg(done).arg(total);
}

// Shows the count written, the dialog appearing when due, and tells it on through the export's
// PictureWritten.
ExportProgress FollowIn(QProgressDialog& progress, PictureExport& exporter) {
  // The callback holds references, so it may only run while both the dialog and the export live,
  // as within WriteAllPartPictures in ExportAllTo. It returns false once Cancel was clicked.
  return [&progress, &exporter](std::size_t done, std::size_t total) {
    progress.setLabelText(ProgressText(done, total));
    progress.setValue(static_cast<int>(done));
    // Lets the dialog's timer show it. Once shown it is modal, and its own turn at the events
    // takes a click on Cancel while the window stays out of reach.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit exporter.PictureWritten(static_cast<int>(done), static_cast<int>(total));
    return !progress.wasCanceled();
  };
}

// With outcome.Written 3 and total 10, the note "3 of 10 pictures had been written before."
// follows the error. With none written, it is left off.
QString FailureText(const ExportOutcome& outcome, std::size_t total) {
  QString text = DisplayText(outcome.Error);
  if (outcome.Written > 0) {
    text += QStringLiteral("\n\n%1 of %2 pictures had been written before.")
                .arg(outcome.Written)
                .arg(total);
  }
  return text;
}

// A folder named that is not there yet is made, once the user agreed. False when there is none
// to write into.
bool FolderReady(QWidget* parent, const QString& folder) {
  // An existing folder is used without asking.
  if (QFileInfo(folder).isDir()) return true;
  if (!AskYesNoBox(parent,
                   QStringLiteral("The folder \"%1\" does not exist. Create it?").arg(folder))) {
    return false;
  }
  // mkpath also makes any missing parents. On a refusal or a failure the user has been told, and
  // the caller stops.
  if (QDir().mkpath(folder)) return true;
  ShowErrorBox(parent, QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
  return false;
}

// The folder chooser of "Export all...": a name typed for a folder that is not there yet is
// made, once the user agreed, rather than refused.
class ExportFolderDialog : public QFileDialog {
 public:
  ExportFolderDialog(QWidget* parent, const QString& startFolder)
      : QFileDialog(parent, QStringLiteral("Export all into folder"), startFolder) {
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
  }

  // The check runs before the dialog closes, so a declined or failed folder keeps the chooser open
  // for another name. An empty selection or an existing path goes straight on.
  void accept() override {
    const QString folder = selectedFiles().value(0);
    if (!folder.isEmpty() && !QFileInfo::exists(folder) && !FolderReady(this, folder)) return;
    QFileDialog::accept();
  }
};

// The window's drawing made anew on the script and listing shown, as tarvik-render draws it.
std::unique_ptr<PartDrawing> DrawingOf(const PictureExport::Shown& shown) {
  // The caller owns the new drawing, so a variant set on it for an export never reaches the
  // drawing the window shows.
  return shown.Drawing->Anew();
}

QAction* FormatAction(QMenu* menu, QActionGroup* group, const QString& text, const char* name) {
  QAction* action = AddToggle(menu, text, name);
  group->addAction(action);
  return action;
}

}  // namespace

// lastExportDir_ is kept under kLastPictureDirKey by Restore and Store.
PictureExport::PictureExport(QMainWindow* window, QMenu* fileMenu, ShownNow shownNow)
    : QObject(window),
      window_(window),
      shownNow_(std::move(shownNow)),
      lastExportDir_(kLastPictureDirKey) {
  SavePreviewAct = AddAction(fileMenu, QStringLiteral("Save preview as..."), "SavePreviewAct",
                             {QKeySequence(QKeySequence::Save)});
  ExportAllAct = AddAction(fileMenu, QStringLiteral("Export all..."), "ExportAllAct");

  // The format that "Export all..." writes and that "Save preview as..." proposes first.
  QMenu* formatMenu = fileMenu->addMenu(QStringLiteral("Picture format"));
  formatMenu->setObjectName(QStringLiteral("PictureFormatMenu"));
  auto* formats = new QActionGroup(formatMenu);
  // PNG starts checked, and the group makes the two exclusive, so FormatChosen has only to look at
  // SvgFormatAct.
  FormatAction(formatMenu, formats, QStringLiteral("PNG image"), "PngFormatAct")->setChecked(true);
  SvgFormatAct = FormatAction(formatMenu, formats, QStringLiteral("SVG drawing"), "SvgFormatAct");

  FollowWhatIsShown(window, fileMenu, this, [this] { UpdateEnabled(); });
  connect(SavePreviewAct, &QAction::triggered, this, &PictureExport::SavePreviewAs);
  connect(ExportAllAct, &QAction::triggered, this, &PictureExport::ExportAll);
}

void PictureExport::UpdateEnabled() {
  const Shown shown = shownNow_();
  // Saving needs a shown section, while exporting needs only a loaded script.
  SavePreviewAct->setEnabled(shown.Section != nullptr);
  ExportAllAct->setEnabled(shown.Script != nullptr);
}

ImageFormat PictureExport::FormatChosen() const {
  return SvgFormatAct->isChecked() ? ImageFormat::kSvg : ImageFormat::kPng;
}

QString PictureExport::StartFolder(const Shown& shown) const {
  return lastExportDir_.StartFolder(shown.Folder);
}

void PictureExport::SavePreviewAs() {
  const Shown shown = shownNow_();
  if (shown.Section == nullptr) {
    ShowInfoBox(window_, kNoSectionText);
    return;
  }
  const ImageFormat format = FormatChosen();
  // The proposal is the section's name made into a safe stem, placed in the remembered or listed
  // folder, with the chosen format's extension. The filter starts on that format.
  const QString stem = QString::fromLatin1(SafeFileStem(shown.Section->Name));
  const QString proposal = QDir(StartFolder(shown)).filePath(stem + ExtensionText(format));
  QString filter = FilterOf(format);
  QString path =
      QFileDialog::getSaveFileName(window_, QStringLiteral("Save preview as"), proposal,
                                   kPngFilter + QStringLiteral(";;") + kSvgFilter, &filter);
  if (path.isEmpty()) return;
  // A name typed without an extension takes the filter left selected, so "part" with the SVG
  // filter becomes "part.svg". Any other extension is left for SavePreviewTo to refuse.
  if (QFileInfo(path).suffix().isEmpty()) {
    path += ExtensionText(filter == kSvgFilter ? ImageFormat::kSvg : ImageFormat::kPng);
  }
  if (!FolderReady(window_, QFileInfo(path).absolutePath())) return;
  SavePreviewTo(path);
}

bool PictureExport::SavePreviewTo(const QString& path) {
  // Asked again, so the picture is of the section shown now, not the one shown when the dialog
  // opened.
  const Shown shown = shownNow_();
  if (shown.Section == nullptr) {
    ShowInfoBox(window_, kNoSectionText);
    return false;
  }
  // The format comes from the name, not the menu: "a.svg" is written as SVG even while PNG is
  // checked.
  const std::optional<ImageFormat> format = ImageFormatOfPath(FileNameBytes(path));
  if (!format) {
    ShowErrorBox(window_, QStringLiteral("Cannot save the preview as \"%1\": the name must end in "
                                         ".png or .svg.")
                              .arg(path));
    return false;
  }
  std::string error;
  {
    // The busy cursor lasts only through drawing and writing, and is gone before any error box
    // appears.
    const BusyCursor busy;
    const std::unique_ptr<PartDrawing> drawing = DrawingOf(shown);
    // The copy shows the same package variant as the window, so the file matches the preview.
    drawing->ShowVariant(shown.Variant);
    error = WritePartPicture(*drawing, *shown.Section, *format, LocalPath(path));
  }
  if (!error.empty()) {
    ShowErrorBox(window_, DisplayText(error));
    return false;
  }
  lastExportDir_.Remember(QFileInfo(path).absolutePath());
  window_->statusBar()->showMessage(QStringLiteral("Preview saved as \"%1\"").arg(path),
                                    kStatusMessageMs);
  return true;
}

void PictureExport::ExportAll() {
  const Shown shown = shownNow_();
  if (shown.Script == nullptr) {
    ShowInfoBox(window_, kNothingLoadedText);
    return;
  }
  ExportFolderDialog chooser(window_, StartFolder(shown));
  // Cancelling the chooser writes nothing and leaves the remembered folder as it was.
  if (chooser.exec() != QDialog::Accepted) return;
  const QString folder = chooser.selectedFiles().value(0);
  if (!folder.isEmpty()) ExportAllTo(folder);
}

bool PictureExport::ExportAllTo(const QString& folder) {
  const Shown shown = shownNow_();
  if (shown.Script == nullptr) {
    ShowInfoBox(window_, kNothingLoadedText);
    return false;
  }
  // A drawing and records of its own, holding the script: the window's list stays as it is, and a
  // reload of the file while the pictures are written cannot take the lines away from under them.
  const std::unique_ptr<PartDrawing> drawing = DrawingOf(shown);
  const RecordList parts = shown.Listed->Listed();
  const std::size_t total = parts.size();
  // An empty list writes nothing and remembers no folder, e.g. ""a.scr" has no symbols to export."
  if (total == 0) {
    ShowInfoBox(
        window_,
        QStringLiteral("\"%1\" has no %2 to export.").arg(shown.FileName, KindWord(shown.Kind)));
    return false;
  }
  const ImageFormat format = FormatChosen();

  QProgressDialog progress(ProgressText(0, total), QStringLiteral("Cancel"), 0,
                           static_cast<int>(total), window_);
  progress.setWindowTitle(kExportTitle);
  // Window-modal: only the main window is blocked while the dialog is up.
  progress.setWindowModality(Qt::WindowModal);
  // The dialog appears only if the export outlasts the delay the folder search also uses, so a
  // short export finishes without it showing.
  progress.setMinimumDuration(static_cast<int>(FindInFolderDialog::kProgressDelay.count()));
  // setValue(0) starts the dialog's timer for that delay.
  progress.setValue(0);
  const ExportOutcome outcome =
      WriteAllPartPictures(*drawing, parts, format, LocalPath(folder), FollowIn(progress, *this));
  // Reset hides the dialog on every outcome, including a failure or cancel short of the maximum,
  // before any message box.
  progress.reset();
  // A failure is reported ahead of any cancel, and its folder is not remembered.
  if (!outcome.Ok()) {
    ShowErrorBox(window_, FailureText(outcome, total));
    return false;
  }
  // The folder is remembered even when cancelled, since some pictures may already be there.
  lastExportDir_.Remember(folder);
  if (outcome.Cancelled) {
    ShowInfoBox(window_,
                QStringLiteral("Export cancelled: %1 of %2 pictures were written to \"%3\".")
                    .arg(outcome.Written)
                    .arg(total)
                    .arg(folder));
    return false;
  }
  // Written 1 gives "1 picture written to ..."; Written 5 gives "5 pictures written to ...".
  const QString count = outcome.Written == 1 ? QStringLiteral("1 picture")
                                             : QStringLiteral("%1 pictures").arg(outcome.Written);
  window_->statusBar()->showMessage(QStringLiteral("%1 written to \"%2\"").arg(count, folder),
                                    kStatusMessageMs);
  return true;
}

}  // namespace tarvik
