// A read-only folder field with a button that opens the folder chooser.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tarvik {

class DirEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 20;

  explicit DirEdit(QWidget* parent = nullptr);

  // Shows a folder, named by the file system's bytes, without announcing a change.
  void SetFolder(const QByteArray& folder);
  const QByteArray& Folder() const { return folder_; }

  // What choosing a folder in the chooser does: announces it as FolderChosen. A folder named by
  // text is named by the bytes the file system gives that text.
  void Choose(const QByteArray& folder);
  void Choose(const QString& folder) { Choose(QFile::encodeName(folder)); }

  QLineEdit* Field() const { return field_; }
  QToolButton* Button() const { return button_; }

 signals:
  void FolderChosen(const QByteArray& folder);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OpenChooser();

  QLineEdit* field_;
  QToolButton* button_;
  QByteArray folder_;
};

}  // namespace tarvik
