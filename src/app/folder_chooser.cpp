/*
 * Keeps the listed folder as raw file-system bytes in folder_ and builds every path from bytes, so
 * names that are not UTF-8 survive; labels and the path field show only their display text. Enter
 * fills the list from ListSubfolders, storing each name's bytes on its item, and leaves folder_
 * unchanged when listing fails. accept emits Chosen(), which prefers a selected subfolder over the
 * listed folder. The event filter keeps Enter in the list and path field from reaching the default
 * button.
 */
#include "app/folder_chooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/folder_listing.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

const QByteArray kUp = QByteArrayLiteral("..");

// Trailing slashes go first, so "/a/b/" gives "/a"; "/a" and "/" both give "/".
QByteArray ParentOf(QByteArray folder) {
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  const qsizetype slash = folder.lastIndexOf('/');
  return slash > 0 ? folder.left(slash) : QByteArrayLiteral("/");
}

// ".." climbs instead of being appended; otherwise one slash joins the two, so "/" and "x" give
// "/x", and "/a" and "x" give "/a/x".
QByteArray Within(const QByteArray& folder, const QByteArray& name) {
  if (name == kUp) return ParentOf(folder);
  return (folder.endsWith('/') ? folder : folder + '/') + name;
}

}  // namespace

FolderChooser::FolderChooser(const QByteArray& start, QWidget* parent)
    : QDialog(parent),
      FolderLbl(new QLabel(this)),
      PathEdt(new QLineEdit(this)),
      FolderLst(new QListWidget(this)),
      ErrorLbl(new QLabel(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this)) {
  setWindowTitle(QStringLiteral("Choose a folder"));
  FolderLbl->setTextFormat(Qt::PlainText);
  FolderLbl->setWordWrap(true);
  ErrorLbl->setTextFormat(Qt::PlainText);
  ErrorLbl->setWordWrap(true);
  ErrorLbl->hide();
  Buttons->addButton(QStringLiteral("Choose"), QDialogButtonBox::AcceptRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FolderLbl);
  layout->addWidget(PathEdt);
  layout->addWidget(FolderLst);
  layout->addWidget(ErrorLbl);
  layout->addWidget(Buttons);
  resize(420, 460);

  PathEdt->setObjectName(QStringLiteral("PathEdt"));
  PathEdt->setPlaceholderText(QStringLiteral("Type or paste a folder's path, then Enter"));
  PathEdt->installEventFilter(this);
  FolderLst->installEventFilter(this);
  connect(FolderLst, &QListWidget::itemDoubleClicked, this, &FolderChooser::EnterItem);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Each fallback is tried only when the one before cannot be listed; a success hides any earlier
  // error.
  if (!Enter(start) && !Enter(QFile::encodeName(QDir::homePath()))) Enter(QByteArrayLiteral("/"));
}

bool FolderChooser::Enter(const QByteArray& folder) {
  const FolderListing listing = ListSubfolders(folder);
  if (!listing.Ok()) {
    ErrorLbl->setText(listing.Error);
    ErrorLbl->show();
    return false;
  }
  ErrorLbl->hide();
  folder_ = folder;
  FolderLbl->setText(DisplayText(folder));
  PathEdt->setText(DisplayText(folder));
  FolderLst->clear();
  // The root gets no ".." entry, since ParentOf("/") is "/" itself.
  if (folder != "/") {
    auto* up = new QListWidgetItem(QString::fromLatin1(kUp), FolderLst);
    up->setData(kFileNameBytesRole, kUp);
  }
  for (qsizetype i = 0; i < listing.Names.size(); ++i) {
    auto* item = new QListWidgetItem(listing.Names[i], FolderLst);
    item->setData(kFileNameBytesRole, listing.NameBytes[i]);
  }
  // With no current row, Chosen() gives the listed folder until the user selects one.
  FolderLst->setCurrentRow(-1);
  return true;
}

QByteArray FolderChooser::Chosen() const {
  const QListWidgetItem* item = FolderLst->currentItem();
  if (item == nullptr || !item->isSelected()) return folder_;
  const QByteArray name = item->data(kFileNameBytesRole).toByteArray();
  // A selected ".." chooses the listed folder, not its parent.
  return name == kUp ? folder_ : Within(folder_, name);
}

void FolderChooser::accept() {
  emit FolderChosen(Chosen());
  QDialog::accept();
}

bool FolderChooser::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the list goes into a folder. The list would pass the key on to the dialog too,
  // which takes it for its default button.
  if (watched == FolderLst && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Just entered, no folder is selected yet: Enter chooses the one listed.
      const QListWidgetItem* item = FolderLst->currentItem();
      if (item != nullptr && item->isSelected()) {
        EnterItem(FolderLst->currentItem());
      } else {
        accept();
      }
      return true;
    }
  }
  if (watched == PathEdt && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      PathEntered();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FolderChooser::PathEntered() {
  QString typed = PathEdt->text().trimmed();
  // Only "~" alone or a leading "~/" is expanded: "~/x" becomes the home path plus "/x", while
  // "~user" stays relative.
  if (typed == QStringLiteral("~") || typed.startsWith(QStringLiteral("~/"))) {
    typed = QDir::homePath() + typed.mid(1);
  }
  if (typed.isEmpty()) return;
  // A relative path is taken within the listed folder: "sub/../x" typed in "/a" cleans to "x" and
  // lists "/a/x".
  const QByteArray folder = QDir::isAbsolutePath(typed)
                                ? QFile::encodeName(QDir::cleanPath(typed))
                                : Within(folder_, QFile::encodeName(QDir::cleanPath(typed)));
  // What the field shows of a name that is not UTF-8 is not its bytes: the listed folder is
  // chosen as the file system names it.
  if (typed == DisplayText(folder_) || folder == folder_) {
    accept();
    return;
  }
  // On failure the error label says why, and the whole text is selected so typing replaces it.
  if (!Enter(folder)) PathEdt->selectAll();
}

void FolderChooser::EnterItem(QListWidgetItem* item) {
  Enter(Within(folder_, item->data(kFileNameBytesRole).toByteArray()));
}

}  // namespace tarvik
