// Opening what the user names from outside the window: a script file or a folder, given on the
// command line ("tarvik FILE.scr" or "tarvik FOLDER") or dropped on the window. Names are the
// file system's bytes, so a name that is not UTF-8 opens all the same.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace tarvik {

class PathOpener : public QObject {
  Q_OBJECT

 public:
  struct Actions {
    // Lists a folder, named in the file system's bytes; false when it cannot, the user told why.
    std::function<bool(const QByteArray& folder)> EnterFolder;
    // Lists a folder and loads the script file of that name in it; false when it cannot.
    std::function<bool(const QByteArray& folder, const QByteArray& fileName)> OpenScript;
  };

  // Takes the drops on window and on everything in it.
  PathOpener(QWidget* window, Actions actions);

  // Opens a script file or a folder, named absolutely or from the current folder; otherwise
  // tells the user why not. True when it was opened.
  bool Open(const QByteArray& path);

  // The local file or folder a drop carries, in the file system's bytes, when it is one this
  // window opens: a folder, or a file whose name ends in ".scr".
  static std::optional<QByteArray> OpenablePath(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Actions actions_;
};

}  // namespace tarvik
