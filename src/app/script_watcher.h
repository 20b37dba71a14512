// Watches the shown folder and the loaded script on disk. Changes come in bursts while a file is
// being written, so each kind of change is announced once things have been quiet for a moment.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace tarvik {

class ScriptWatcher : public QObject {
  Q_OBJECT

 public:
  // How long a folder or file must stay unchanged before the change is announced.
  static constexpr int kSettleMs = 150;

  explicit ScriptWatcher(QObject* parent = nullptr);

  // Watches this folder instead of the one before; an empty name watches none.
  void WatchFolder(const QString& folder);
  // Watches this file instead of the one before; an empty name watches none.
  void WatchFile(const QString& path);
  const QString& File() const { return file_; }

 signals:
  void FolderChanged();
  void FileChanged();

 private:
  void FileTouched();
  void FolderTouched();
  // A file replaced by renaming another over it, or removed and written anew, drops out of the
  // watch; it is taken back once it is there again.
  bool RewatchFile();

  QFileSystemWatcher watcher_;
  QTimer folderSettled_;
  QTimer fileSettled_;
  QString folder_;
  QString file_;
};

}  // namespace tarvik
