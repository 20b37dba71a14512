// Writing pictures out from the window: the shown section to one file, or every section of the
// loaded file and kind into a folder, byte for byte as tarvik-render writes them. Each picture is
// drawn in a renderer state of its own, so the preview's carried layer, text size and view stay
// as they were.

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QStatusBar>
#include <filesystem>
#include <optional>

#include "app/busy_cursor.h"
#include "app/find_in_folder_dialog.h"
#include "app/mainform.h"
#include "app/message_boxes.h"
#include "core/output_names.h"
#include "core/section_index.h"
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
constexpr int kStatusMessageMs = 5000;

bool FileLoaded(const ViewerState& state) {
  return !state.CurFileName.isEmpty();
}

// The title names the shown section; it is empty before the first selection after a load, and
// when the file has none of the kind listed.
bool SectionShown(const ViewerState& state) {
  return FileLoaded(state) && !state.CurItemName.isEmpty();
}

ImageFormat FormatChosen(const QAction& svg) {
  return svg.isChecked() ? ImageFormat::kSvg : ImageFormat::kPng;
}

// The folder pictures were last written to, or else the folder listed.
QString ExportFolder(const QString& lastWritten, const QString& listed) {
  return lastWritten.isEmpty() ? listed : lastWritten;
}

QString ExtensionText(ImageFormat format) {
  return QString::fromLatin1(ImageExtension(format));
}

QString FilterOf(ImageFormat format) {
  return format == ImageFormat::kSvg ? kSvgFilter : kPngFilter;
}

std::optional<ImageFormat> FormatOfName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return ImageFormat::kPng;
  if (suffix == QLatin1String("svg")) return ImageFormat::kSvg;
  return std::nullopt;
}

std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(FileNameBytes(path));
}

QString KindWord(int kind) {
  return kind == kSymbols ? QStringLiteral("symbols") : QStringLiteral("packages");
}

QString ProgressText(std::size_t done, std::size_t total) {
  return QStringLiteral("Exporting sections... %1 of %2").arg(done).arg(total);
}

// Shows the count written; the dialog appears when due.
ExportProgress FollowIn(QProgressDialog& progress) {
  return [&progress](std::size_t done, std::size_t total) {
    progress.setLabelText(ProgressText(done, total));
    progress.setValue(static_cast<int>(done));
    // Lets the dialog's timer show it. Once shown it is modal, and its own turn at the events
    // takes a click on Cancel while the window stays out of reach.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return !progress.wasCanceled();
  };
}

QString FailureText(const ExportOutcome& outcome, std::size_t total) {
  QString text = DisplayText(outcome.Error);
  if (outcome.Written > 0) {
    text += QStringLiteral("\n\n%1 of %2 pictures had been written before.")
                .arg(outcome.Written)
                .arg(total);
  }
  return text;
}

}  // namespace

void TForm1::BuildExport() {
  SavePreviewAct = new QAction(QStringLiteral("Save preview as..."), this);
  SavePreviewAct->setObjectName(QStringLiteral("SavePreviewAct"));
  SavePreviewAct->setShortcut(QKeySequence::Save);
  ExportAllAct = new QAction(QStringLiteral("Export all..."), this);
  ExportAllAct->setObjectName(QStringLiteral("ExportAllAct"));
  FileMenu->addAction(SavePreviewAct);
  FileMenu->addAction(ExportAllAct);

  // The format that "Export all..." writes and that "Save preview as..." proposes first.
  QMenu* formatMenu = FileMenu->addMenu(QStringLiteral("Picture format"));
  formatMenu->setObjectName(QStringLiteral("PictureFormatMenu"));
  auto* formats = new QActionGroup(formatMenu);
  QAction* png = formats->addAction(QStringLiteral("PNG image"));
  png->setObjectName(QStringLiteral("PngFormatAct"));
  QAction* svg = formats->addAction(QStringLiteral("SVG drawing"));
  svg->setObjectName(QStringLiteral("SvgFormatAct"));
  SvgFormatAct = svg;
  for (QAction* format : {png, svg}) {
    format->setCheckable(true);
    formatMenu->addAction(format);
  }
  png->setChecked(true);

  const auto updateEnabled = [this] {
    SavePreviewAct->setEnabled(SectionShown(state_));
    ExportAllAct->setEnabled(FileLoaded(state_));
  };
  updateEnabled();
  // The title names the loaded file and the shown section and is set anew whenever either
  // changes, so it tells when the actions may have to follow.
  connect(this, &QWidget::windowTitleChanged, this, updateEnabled);
  connect(FileMenu, &QMenu::aboutToShow, this, updateEnabled);
  connect(SavePreviewAct, &QAction::triggered, this, &TForm1::SavePreviewAs);
  connect(ExportAllAct, &QAction::triggered, this, &TForm1::ExportAll);
}

void TForm1::SavePreviewAs() {
  if (!SectionShown(state_)) {
    ShowInfoBox(this, kNoSectionText);
    return;
  }
  const ImageFormat format = FormatChosen(*SvgFormatAct);
  const QString stem = QString::fromLatin1(SafeFileStem(state_.CurPac.Name));
  const QString proposal =
      QDir(ExportFolder(lastExportDir_, state_.LastDir)).filePath(stem + ExtensionText(format));
  QString filter = FilterOf(format);
  QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Save preview as"), proposal,
                                   kPngFilter + QStringLiteral(";;") + kSvgFilter, &filter);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) {
    path += ExtensionText(filter == kSvgFilter ? ImageFormat::kSvg : ImageFormat::kPng);
  }
  SavePreviewTo(path);
}

bool TForm1::SavePreviewTo(const QString& path) {
  if (!SectionShown(state_)) {
    ShowInfoBox(this, kNoSectionText);
    return false;
  }
  const std::optional<ImageFormat> format = FormatOfName(path);
  if (!format) {
    ShowErrorBox(this, QStringLiteral("Cannot save the preview as \"%1\": the name must end in "
                                      ".png or .svg.")
                           .arg(path));
    return false;
  }
  std::string error;
  {
    const BusyCursor busy;
    error = WriteSectionPicture(state_.FileLines, state_.GridUnit, state_.CurPac, *format,
                                LocalPath(path));
  }
  if (!error.empty()) {
    ShowErrorBox(this, DisplayText(error));
    return false;
  }
  lastExportDir_ = QFileInfo(path).absolutePath();
  statusBar()->showMessage(QStringLiteral("Preview saved as \"%1\"").arg(path), kStatusMessageMs);
  return true;
}

void TForm1::ExportAll() {
  if (!FileLoaded(state_)) {
    ShowInfoBox(this, kNothingLoadedText);
    return;
  }
  const QString folder = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Export all into folder"), ExportFolder(lastExportDir_, state_.LastDir));
  if (!folder.isEmpty()) ExportAllTo(folder);
}

bool TForm1::ExportAllTo(const QString& folder) {
  if (!FileLoaded(state_)) {
    ShowInfoBox(this, kNothingLoadedText);
    return false;
  }
  // A copy with records of its own: the window's list stays as it is, and a reload of the file
  // while the pictures are written cannot take the lines away from under them.
  LineList lines = state_.FileLines;
  PacRecordList records;
  PacNameList names;
  const int kind = SelectedKind();
  BuildPacList(lines, names, records, kind);
  if (names.empty()) {
    ShowInfoBox(
        this,
        QStringLiteral("\"%1\" has no %2 to export.").arg(state_.CurFileName, KindWord(kind)));
    return false;
  }
  const ImageFormat format = FormatChosen(*SvgFormatAct);

  const std::size_t total = names.size();
  QProgressDialog progress(ProgressText(0, total), QStringLiteral("Cancel"), 0,
                           static_cast<int>(total), this);
  progress.setWindowTitle(kExportTitle);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(static_cast<int>(FindInFolderDialog::kProgressDelay.count()));
  progress.setValue(0);
  const ExportOutcome outcome = WriteAllSectionPictures(lines, state_.GridUnit, names, format,
                                                        LocalPath(folder), FollowIn(progress));
  progress.reset();
  if (!outcome.Ok()) {
    ShowErrorBox(this, FailureText(outcome, total));
    return false;
  }
  lastExportDir_ = folder;
  if (outcome.Cancelled) {
    ShowInfoBox(this, QStringLiteral("Export cancelled: %1 of %2 pictures were written to \"%3\".")
                          .arg(outcome.Written)
                          .arg(total)
                          .arg(folder));
    return false;
  }
  const QString count = outcome.Written == 1 ? QStringLiteral("1 picture")
                                             : QStringLiteral("%1 pictures").arg(outcome.Written);
  statusBar()->showMessage(QStringLiteral("%1 written to \"%2\"").arg(count, folder),
                           kStatusMessageMs);
  return true;
}

}  // namespace tarvik
