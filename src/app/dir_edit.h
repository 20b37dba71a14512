// A read-only folder field with a button that opens the folder chooser.
#pragma once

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

  // Shows a folder without announcing a change.
  void SetFolder(const QString& folder);
  QString Folder() const;

  // What choosing a folder in the chooser does: announces it as FolderChosen.
  void Choose(const QString& folder);

  QLineEdit* Field() const { return field_; }
  QToolButton* Button() const { return button_; }

 signals:
  void FolderChosen(const QString& folder);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OpenChooser();

  QLineEdit* field_;
  QToolButton* button_;
};

}  // namespace tarvik
