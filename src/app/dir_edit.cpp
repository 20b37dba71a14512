/*
 * Keeps a folder as file-system bytes and shows its display text in a read-only field, whose width
 * is set by hand beside a fixed-width button. The button opens a FolderChooser, and its choice
 * goes out through Choose as FolderChosen. Choose never changes folder_, so the field shows a
 * chosen folder only once a listener calls SetFolder.
 */
#include "app/dir_edit.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

#include "app/folder_chooser.h"
#include "qt/display_text.h"

namespace tarvik {

DirEdit::DirEdit(QWidget* parent)
    : QWidget(parent), field_(new QLineEdit(this)), button_(new QToolButton(this)) {
  field_->setObjectName(QStringLiteral("DirEdtField"));
  field_->setReadOnly(true);
  button_->setObjectName(QStringLiteral("DirEdtButton"));
  button_->setText(QStringLiteral("..."));
  button_->setToolTip(QStringLiteral("Choose a folder"));
  button_->setFocusPolicy(Qt::TabFocus);
  connect(button_, &QToolButton::clicked, this, &DirEdit::OpenChooser);
}

void DirEdit::SetFolder(const QByteArray& folder) {
  folder_ = folder;
  const QString shown = DisplayText(folder);
  field_->setText(shown);
  // Position 0 keeps the start of a long path in view rather than its end.
  field_->setCursorPosition(0);
  field_->setToolTip(shown);
}

void DirEdit::Choose(const QByteArray& folder) {
  emit FolderChosen(folder);
}

void DirEdit::resizeEvent(QResizeEvent* event) {
  const QSize size = event->size();
  // A widget narrower than kButtonWidth gives the field width 0: at width 15 the field is 0 wide
  // and the button starts at x 0.
  const int fieldWidth = std::max(0, size.width() - kButtonWidth);
  field_->setGeometry(0, 0, fieldWidth, size.height());
  button_->setGeometry(fieldWidth, 0, kButtonWidth, size.height());
}

void DirEdit::OpenChooser() {
  auto* chooser = new FolderChooser(folder_, this);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  connect(chooser, &FolderChooser::FolderChosen, this,
          [this](const QByteArray& folder) { Choose(folder); });
  chooser->open();
}

}  // namespace tarvik
