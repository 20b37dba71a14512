#include "app/dir_edit.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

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

void DirEdit::SetFolder(const QString& folder) {
  field_->setText(folder);
  field_->setCursorPosition(0);
  field_->setToolTip(folder);
}

QString DirEdit::Folder() const {
  return field_->text();
}

void DirEdit::Choose(const QString& folder) {
  emit FolderChosen(folder);
}

void DirEdit::resizeEvent(QResizeEvent* event) {
  const QSize size = event->size();
  const int fieldWidth = std::max(0, size.width() - kButtonWidth);
  field_->setGeometry(0, 0, fieldWidth, size.height());
  button_->setGeometry(fieldWidth, 0, kButtonWidth, size.height());
}

void DirEdit::OpenChooser() {
  const QString folder =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Choose a folder"), Folder());
  if (!folder.isEmpty()) Choose(folder);
}

}  // namespace tarvik
