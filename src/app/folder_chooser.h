// The folder chooser. It walks the folders by the names the file system has, so that a folder
// whose name is not UTF-8 can be seen and chosen: Qt's own file dialogs leave such folders out.
// A path typed or pasted into its path field is listed on Enter (a wrong one says why), and Enter
// there once more, or Enter in the list with no folder selected, chooses the folder listed.
#pragma once

#include <QByteArray>
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tarvik {

class FolderChooser : public QDialog {
  Q_OBJECT

 public:
  // Starts in the folder given, else in the home folder, else at the root.
  FolderChooser(const QByteArray& start, QWidget* parent);

  // The folder whose folders are listed, as the file system names it.
  const QByteArray& Folder() const { return folder_; }
  // Lists the folders in this one. A folder that cannot be read says why and changes nothing.
  bool Enter(const QByteArray& folder);
  // The folder listed and selected, else the folder whose folders are listed.
  QByteArray Chosen() const;
  // Announces the chosen folder as FolderChosen, and closes.
  void accept() override;

  QLabel* FolderLbl;
  QLineEdit* PathEdt;
  QListWidget* FolderLst;
  QLabel* ErrorLbl;
  QDialogButtonBox* Buttons;

 signals:
  void FolderChosen(const QByteArray& folder);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterItem(QListWidgetItem* item);
  // Enter in the path field: lists the folder typed, or chooses it when it is listed already.
  void PathEntered();

  QByteArray folder_;
};

}  // namespace tarvik
