// Live reload: the file list follows the shown folder as script files come and go, and the
// loaded script follows its file, keeping the section the user is looking at. A file caught
// half written is shown as it is; the section comes back once the file has it again.

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <filesystem>
#include <system_error>

#include "app/complete_drawing.h"
#include "app/folder_listing.h"
#include "app/mainform.h"
#include "app/message_boxes.h"
#include "app/part_inspector.h"
#include "app/picture_colours.h"
#include "app/preview_picture.h"
#include "app/script_loading.h"
#include "app/script_watcher.h"
#include "app/section_filter.h"
#include "app/status_notice.h"
#include "core/script/section_index.h"
#include "qt/display_text.h"

namespace tarvik {

void TForm1::BuildReload() {
  Loading = new ScriptLoading([this] { return closed_; }, this);
  connect(Loading, &ScriptLoading::ChangeDue, this, &TForm1::FileChangedOnDisk);
  Watcher = new ScriptWatcher(this);
  connect(Watcher, &ScriptWatcher::FolderChanged, this, &TForm1::FolderChangedOnDisk);
  connect(Watcher, &ScriptWatcher::FileChanged, this, &TForm1::FileChangedOnDisk);
}

void TForm1::FolderChangedOnDisk() {
  const FolderListing listing = ListScriptFiles(state_.LastDir);
  if (!listing.Ok()) {
    // The folder itself is gone or closed: nothing in it can be chosen any more. The part shown
    // stays; the folder is listed again once it is back.
    ShowFileNames({}, {});
    const QString why =
        Watcher->FolderMovedAway()
            ? QStringLiteral("The folder \"%1\" was moved away or renamed; the part shown stays")
                  .arg(DisplayText(state_.LastDir))
            : listing.Error;
    statusBar()->showMessage(why, kStatusMessageMs);
    return;
  }
  const QListWidgetItem* current = FileLst->currentItem();
  const QByteArray currentName =
      current != nullptr ? current->data(kFileNameBytesRole).toByteArray() : QByteArray();
  ShowFileNames(listing.Names, listing.NameBytes);
  // The file chosen stays chosen while it is there; the loaded one is chosen again once it is
  // back. Neither is loaded anew from here: the file's own watch does that.
  QByteArray keep = currentName;
  if (keep.isEmpty() && Loading->Folder() == state_.LastDir) keep = Loading->Name();
  const int row = keep.isEmpty() ? -1 : static_cast<int>(listing.NameBytes.indexOf(keep));
  if (row >= 0) {
    const QSignalBlocker quiet(FileLst);
    FileLst->setCurrentRow(row);
  }
}

void TForm1::FileChangedOnDisk() {
  Loading->ChangedOnDisk([this] { ReadLoadedScriptAgain(); });
}

void TForm1::ReadLoadedScriptAgain() {
  const std::string path = Loading->Path();
  if (path.empty()) return;
  std::optional<ScriptIndexResult> read = ReadInPlaceOfScript(path);
  if (!read) return;
  ScriptIndexResult& loaded = *read;
  if (!loaded.Ok()) {
    // Most likely gone for a moment while being replaced: what is shown stays until it is back,
    // unless the file was gone only once it was opened. Gone for good, the file stays marked as
    // such until it is back or another is loaded.
    statusBar()->showMessage(DisplayText(loaded.Error), kStatusMessageMs);
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
      Notice->SetFile(
          QStringLiteral("\"%1\" was deleted; shown as last read").arg(state_.CurFileName));
    }
    return;
  }
  AdoptScript(std::make_shared<const ScriptIndex>(std::move(loaded.Index)), path);
  ListAgainKeepingSection();
}

void TForm1::ListAgainKeepingSection() {
  ListSections(SelectedKind());

  int row = -1;
  if (!followedSection_.isEmpty()) row = LST->RowOf(followedSection_);
  if (row < 0 && LST->Count() > 0) row = 0;
  if (row < 0) {
    ShowNoSection();
    return;
  }
  {
    const QSignalBlocker quiet(LST);
    LST->SetCurrentRow(row);
  }
  LST->ScrollToRow(row);
  // Only the user's choice changes the section followed.
  reloading_ = true;
  LSTClick();
  reloading_ = false;
}

void TForm1::ForgetScript() {
  state_.PacRecords.clear();
  state_.FileLines.reset();
  state_.CurFileName.clear();
  Filter->SetSections({}, {});
  ShowNoSection();
  {
    const QSignalBlocker quiet(FileLst);
    FileLst->setCurrentItem(nullptr);
  }
  Loading->Forget();
  followedSection_.clear();
  Watcher->WatchFile({});
  Complete->ScriptClosed();
  Notice->SetFile({});
  Notice->SetListing({});
}

void TForm1::ShowNoSection() {
  state_.CurPac = RPacInfo{};
  state_.CurItemName.clear();
  DescrTxt->clear();
  LTxt->clear();
  PacMemo->clear();
  shownSection_.clear();
  Inspector->NoPart();
  ShowConnections({});
  I->Canvas().fill(QColor::fromRgb(InPalette(kWhite, Colours->Palette())));
  I->setToolTip({});
  I->update();
  UpdateCaption();
}

}  // namespace tarvik
