// The "Find in folder" window: a text to look for, the button that searches the folder shown in
// the main window, and the hits as "file: name", the file's name cut short before the part's, and
// "(description)" after a name that did not hold the text itself. The folder is searched as the
// user types, once typing pauses, and at once on Enter or the button. Choosing a hit (selecting
// it, or pressing Enter or double-clicking it) asks the main window to show that section; Enter
// and the double-click close the window too. Down goes from the text to the hits. It opens
// centred over the main window.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include "app/folder_search.h"
#include "app/section_place.h"

class QFontMetrics;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace tarvik {

// A hit's text, "file: section", cut to width by the file's name in its middle so that the
// section's name stays whole as far as it can.
QString HitText(const QString& file, const QString& section, const QFontMetrics& metrics,
                int width);

class FindInFolderDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kProgressDelay{300};
  // How long typing pauses before the text typed is searched for.
  static constexpr std::chrono::milliseconds kTypingPause{300};

  // source tells which folder the next search covers.
  FindInFolderDialog(std::function<ScriptFolder()> source, QWidget* parent);

  // Shows the dialog with the text field ready for typing; a non-empty proposal replaces the
  // text.
  void Open(const QString& proposal);
  // Searches the folder for the text in the field and lists the hits.
  void Search();
  void SetProgressDelay(std::chrono::milliseconds delay) { progressDelay_ = delay; }

  QLineEdit* PatternEdt = nullptr;
  QPushButton* FindBtn = nullptr;
  QListWidget* HitLst = nullptr;
  QLabel* StatusLbl = nullptr;
  // Runs once typing in the text field pauses, and then searches.
  QTimer* TypingPauseTmr = nullptr;

 signals:
  void HitChosen(const SectionPlace& place);

 private:
  void ShowHits(const std::vector<SectionPlace>& hits);
  void ChooseHit(const QListWidgetItem* item);
  void PlaceOverWindow();
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::function<ScriptFolder()> source_;
  std::vector<SectionPlace> hits_;
  std::chrono::milliseconds progressDelay_ = kProgressDelay;
  bool searching_ = false;
};

}  // namespace tarvik
