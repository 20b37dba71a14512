// The window's additions for finding parts quickly: the filter over the section list, the search
// across the folder, keyboard focus, and reopening where the last run ended.

#include <unistd.h>

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/complete_drawing.h"
#include "app/dir_edit.h"
#include "app/find_in_folder_dialog.h"
#include "app/mainform.h"
#include "app/script_loading.h"

#include "app/folder_listing.h"
#include "app/message_boxes.h"
#include "app/place_memory.h"
#include "app/section_filter.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

// A magnifying glass, drawn rather than taken from an icon theme that may not be there.
QIcon FindIcon(const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.6));
  painter.drawEllipse(QRectF(2, 2, 8, 8));
  painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
  return QIcon(pixmap);
}

}  // namespace

void TForm1::BuildFinding() {
  FilterEdt = new QLineEdit;
  FilterEdt->setObjectName(QStringLiteral("FilterEdt"));
  FilterEdt->setPlaceholderText(QStringLiteral("Filter"));
  FilterEdt->setToolTip(QStringLiteral("Show only the names or descriptions that contain this"));
  FilterEdt->setClearButtonEnabled(true);
  LST->SetHeader(FilterEdt);
  Filter = new SectionFilter(FilterEdt, LST, this);

  FocusFilterAct = new QAction(QStringLiteral("Filter"), this);
  FocusFilterAct->setShortcut(QKeySequence::Find);
  addAction(FocusFilterAct);

  FindInFolderAct = new QAction(FindIcon(palette().color(QPalette::Text)),
                                QStringLiteral("Find in folder"), this);
  FindInFolderAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
  FindInFolderAct->setToolTip(QStringLiteral("Find in folder (Ctrl+Shift+F)"));
  addAction(FindInFolderAct);
  FilterEdt->addAction(FindInFolderAct, QLineEdit::TrailingPosition);

  FindDlg = new FindInFolderDialog(
      [this] {
        ScriptFolder folder{state_.LastDir, ListedFiles(), {}, &Complete->Current()};
        for (int row = 0; row < FileLst->count(); ++row) {
          folder.FileBytes << FileLst->item(row)->data(kFileNameBytesRole).toByteArray();
        }
        return folder;
      },
      this);

  // The lists keep the keyboard: the memo and the picture are read with the mouse only.
  PacMemo->setFocusPolicy(Qt::NoFocus);
  SB->setFocusPolicy(Qt::NoFocus);
  QWidget::setTabOrder(DirEdt->Field(), DirEdt->Button());
  QWidget::setTabOrder(DirEdt->Button(), FileLst);
  QWidget::setTabOrder(FileLst, TypeObjet_Packages);
  QWidget::setTabOrder(TypeObjet_Packages, TypeObjet_Symbols);
  QWidget::setTabOrder(TypeObjet_Symbols, TypeObjet_Devices);
  QWidget::setTabOrder(TypeObjet_Devices, FilterEdt);
  QWidget::setTabOrder(FilterEdt, LST);
}

void TForm1::ConnectFinding() {
  connect(Filter, &SectionFilter::FirstMatchSelected, this, &TForm1::LSTClick);
  connect(FocusFilterAct, &QAction::triggered, this, [this] {
    FilterEdt->setFocus(Qt::ShortcutFocusReason);
    FilterEdt->selectAll();
  });
  connect(FindInFolderAct, &QAction::triggered, this, &TForm1::FindInFolder);
  connect(FindDlg, &FindInFolderDialog::HitChosen, this,
          [this](const SectionPlace& place) { GoToSection(place); });
}

void TForm1::FindInFolder() {
  FindDlg->Open(FilterEdt->text());
}

QStringList TForm1::ListedFiles() const {
  QStringList files;
  for (int row = 0; row < FileLst->count(); ++row) files << FileLst->item(row)->text();
  return files;
}

QListWidgetItem* TForm1::ListedFile(const QByteArray& name) const {
  for (int row = 0; row < FileLst->count(); ++row) {
    QListWidgetItem* item = FileLst->item(row);
    if (item->data(kFileNameBytesRole).toByteArray() == name) return item;
  }
  return nullptr;
}

void TForm1::SelectKindQuietly(int kind) {
  const QSignalBlocker quiet(kindButtons_);
  KindButton(kind)->setChecked(true);
}

int TForm1::SectionRow(const SectionPlace& place) const {
  if (place.Ordinal >= 0 && place.Ordinal < LST->Count() &&
      LST->ItemText(place.Ordinal) == place.Section) {
    return place.Ordinal;
  }
  return LST->RowOf(place.Section);
}

bool TForm1::GoToSection(const SectionPlace& place) {
  if (place.Folder != state_.LastDir && !EnterFolder(place.Folder)) return false;
  QListWidgetItem* file = ListedFile(place.File);
  if (file == nullptr) return false;
  Filter->Clear();

  const bool loaded = FileLst->currentItem() == file && Loading->Folder() == state_.LastDir &&
                      Loading->Name() == place.File;
  // A kind the drawing chosen does not list (devices in the classic drawing) shows packages.
  const int kind = KindButton(place.Kind)->isHidden() ? kPackages : place.Kind;
  if (loaded) {
    // A kind of its own rebuilds the list, as the user's click on it does.
    if (kind != SelectedKind()) KindButton(kind)->setChecked(true);
  } else {
    // Chosen before the load, so the file is listed once, in the wanted kind.
    const int kindBefore = SelectedKind();
    SelectKindQuietly(kind);
    const int loadsBefore = Loading->Loads();
    if (FileLst->currentItem() == file) {
      FileLstDblClick();
    } else {
      FileLst->setCurrentItem(file);
    }
    if (Loading->Loads() == loadsBefore) {
      // The file could not be read and the user was told; the list shown is still of this kind.
      SelectKindQuietly(kindBefore);
      return false;
    }
  }

  const int row = SectionRow(place);
  if (row < 0) return false;
  if (row != LST->CurrentRow()) LST->SetCurrentRow(row);
  LST->ScrollToRow(row);
  return true;
}

SectionPlace TForm1::CurrentPlace() const {
  SectionPlace place;
  place.Folder = state_.LastDir;
  place.Kind = SelectedKind();
  // The file shown is the place, also when the user went on to list another folder.
  if (!state_.CurFileName.isEmpty()) {
    place.Folder = Loading->Folder();
    place.File = Loading->Name();
    place.Section = state_.CurItemName;
  }
  return place;
}

void TForm1::RestorePlace() {
  const SectionPlace place = PlaceFrom(IniFile);
  if (place.File.isEmpty()) return;
  // A file gone or closed to us since the last run is quietly not reopened.
  if (access((place.Folder + '/' + place.File).constData(), R_OK) != 0) return;
  const QByteArray listed = state_.LastDir;
  GoToSection(place);
  // The last run ended listing another folder than the file's.
  if (state_.LastDir != listed) EnterFolder(listed);
  if (LST->Count() > 0) LST->setFocus();
}

bool TForm1::OpenScript(const QByteArray& folder, const QByteArray& fileName) {
  if (folder != state_.LastDir && !EnterFolder(folder)) return false;
  QListWidgetItem* file = nullptr;
  for (int row = 0; row < FileLst->count() && file == nullptr; ++row) {
    if (FileLst->item(row)->data(kFileNameBytesRole).toByteArray() == fileName) {
      file = FileLst->item(row);
    }
  }
  if (file == nullptr) {
    ShowErrorBox(this,
                 QStringLiteral("Cannot open \"%1\": it is not among the script files of "
                                "\"%2\"")
                     .arg(DisplayText(fileName.toStdString()), DisplayText(folder.toStdString())));
    return false;
  }
  Filter->Clear();
  const int loadsBefore = Loading->Loads();
  if (FileLst->currentItem() == file) {
    FileLstDblClick();
  } else {
    FileLst->setCurrentItem(file);
  }
  FileLst->scrollToItem(file);
  return Loading->Loads() != loadsBefore;
}

}  // namespace tarvik
