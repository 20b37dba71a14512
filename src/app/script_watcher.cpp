#include "app/script_watcher.h"

#include <QFileInfo>

namespace tarvik {
namespace {

void Settle(QTimer& timer, QObject* owner) {
  timer.setSingleShot(true);
  timer.setInterval(ScriptWatcher::kSettleMs);
  timer.setParent(owner);
}

}  // namespace

ScriptWatcher::ScriptWatcher(QObject* parent) : QObject(parent) {
  Settle(folderSettled_, this);
  Settle(fileSettled_, this);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ScriptWatcher::FolderTouched);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ScriptWatcher::FileTouched);
  connect(&folderSettled_, &QTimer::timeout, this, &ScriptWatcher::FolderChanged);
  connect(&fileSettled_, &QTimer::timeout, this, [this] {
    RewatchFile();
    emit FileChanged();
  });
}

void ScriptWatcher::WatchFolder(const QString& folder) {
  if (folder == folder_) return;
  if (!folder_.isEmpty()) watcher_.removePath(folder_);
  folderSettled_.stop();
  folder_ = folder;
  if (!folder_.isEmpty()) watcher_.addPath(folder_);
}

void ScriptWatcher::WatchFile(const QString& path) {
  if (!file_.isEmpty()) watcher_.removePath(file_);
  fileSettled_.stop();
  file_ = path;
  if (!file_.isEmpty()) watcher_.addPath(file_);
}

void ScriptWatcher::FileTouched() {
  fileSettled_.start();
}

void ScriptWatcher::FolderTouched() {
  folderSettled_.start();
  // The loaded file may be back under its name after being replaced.
  if (RewatchFile()) fileSettled_.start();
}

bool ScriptWatcher::RewatchFile() {
  if (file_.isEmpty() || watcher_.files().contains(file_)) return false;
  if (!QFileInfo::exists(file_)) return false;
  return watcher_.addPath(file_);
}

}  // namespace tarvik
