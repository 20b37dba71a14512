#include "app/message_boxes.h"

#include <QMessageBox>

namespace tarvik {
namespace {

const QString kBoxTitle = QStringLiteral("Tarvik");

// The texts name files and parts, which may look like markup: they are shown as they are.
void MakePlain(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, kBoxTitle, text, QMessageBox::Ok, parent);
  MakePlain(box);
  box.exec();
}

void ShowInfoBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, kBoxTitle, text, QMessageBox::Ok, parent);
  MakePlain(box);
  box.exec();
}

bool AskYesNoBox(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, kBoxTitle, question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  MakePlain(box);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace tarvik
