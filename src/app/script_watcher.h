// Watches the shown folder and the loaded script on disk, by the names the file system has: Qt's
// own watcher takes names as text and cannot watch one that is not UTF-8. Changes come in bursts
// while a file is being written, so each kind of change is announced once things have been quiet
// for a moment. A folder that goes away, deleted or moved, is looked for under its name until it
// is back, and then watched again.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <cstdint>

class QSocketNotifier;

namespace tarvik {

class ScriptWatcher : public QObject {
  Q_OBJECT

 public:
  // How long a folder or file must stay unchanged before the change is announced.
  static constexpr int kSettleMs = 150;
  // How often a folder that went away is looked for.
  static constexpr int kReturnCheckMs = 500;

  explicit ScriptWatcher(QObject* parent = nullptr);
  ~ScriptWatcher() override;
  ScriptWatcher(const ScriptWatcher&) = delete;
  ScriptWatcher& operator=(const ScriptWatcher&) = delete;

  // Watches this folder instead of the one before; an empty name watches none.
  void WatchFolder(const QByteArray& folder);
  // Watches this file instead of the one before; an empty name watches none.
  void WatchFile(const QByteArray& path);
  const QByteArray& File() const { return file_; }
  // True from the folder's move or rename until a folder is there under its name again.
  bool FolderMovedAway() const { return movedAway_; }

 signals:
  // The folder's files came or went; also when the folder itself went away or came back.
  void FolderChanged();
  void FileChanged();

 private:
  void ReadEvents();
  void FolderEvent(std::uint32_t mask);
  void FileEvent(std::uint32_t mask);
  void FolderLost(bool moved);
  void LookForFolder();
  // Watches what path names now, in place of what watch watched; -1 when it names nothing.
  // True when that is another file or folder than before.
  bool Rewatch(const QByteArray& path, std::uint32_t events, int& watch);
  // A file replaced by renaming another over it, or removed and written anew, is another file
  // under the same name; it is watched in place of the old one once it is there. True when the
  // name names another file than the one watched, or none any more.
  bool RewatchFile();

  int inotify_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QTimer folderSettled_;
  QTimer fileSettled_;
  QTimer folderReturn_;
  QByteArray folder_;
  QByteArray file_;
  int folderWatch_ = -1;
  int fileWatch_ = -1;
  bool movedAway_ = false;
};

}  // namespace tarvik
