#include "app/script_watcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace tarvik {
namespace {

constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kFileEvents =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// The watch is over: the kernel has dropped it, or will for a move.
constexpr std::uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

void Settle(QTimer& timer, QObject* owner) {
  timer.setSingleShot(true);
  timer.setInterval(ScriptWatcher::kSettleMs);
  timer.setParent(owner);
}

}  // namespace

ScriptWatcher::ScriptWatcher(QObject* parent)
    : QObject(parent), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  Settle(folderSettled_, this);
  Settle(fileSettled_, this);
  folderReturn_.setInterval(kReturnCheckMs);
  folderReturn_.setParent(this);
  connect(&folderSettled_, &QTimer::timeout, this, &ScriptWatcher::FolderChanged);
  connect(&fileSettled_, &QTimer::timeout, this, [this] {
    RewatchFile();
    emit FileChanged();
  });
  connect(&folderReturn_, &QTimer::timeout, this, &ScriptWatcher::LookForFolder);
  // Without inotify (out of instances) nothing is followed; the window works on as it is.
  if (inotify_ < 0) return;
  notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ScriptWatcher::ReadEvents);
}

ScriptWatcher::~ScriptWatcher() {
  delete notifier_;
  if (inotify_ >= 0) close(inotify_);
}

void ScriptWatcher::WatchFolder(const QByteArray& folder) {
  if (folder == folder_ && folderWatch_ >= 0) return;
  folderSettled_.stop();
  folder_ = folder;
  movedAway_ = false;
  Rewatch(folder_, kFolderEvents, folderWatch_);
  if (folderWatch_ < 0 && !folder_.isEmpty()) {
    folderReturn_.start();
  } else {
    folderReturn_.stop();
  }
}

void ScriptWatcher::WatchFile(const QByteArray& path) {
  fileSettled_.stop();
  file_ = path;
  Rewatch(file_, kFileEvents, fileWatch_);
}

void ScriptWatcher::ReadEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t length = read(inotify_, buffer, sizeof buffer);
    if (length <= 0) return;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        // Events were lost: anything may have changed.
        folderSettled_.start();
        fileSettled_.start();
      } else if (event->wd >= 0 && event->wd == folderWatch_) {
        FolderEvent(event->mask);
      } else if (event->wd >= 0 && event->wd == fileWatch_) {
        FileEvent(event->mask);
      }
    }
  }
}

void ScriptWatcher::FolderEvent(std::uint32_t mask) {
  if (mask & kGone) {
    FolderLost((mask & IN_MOVE_SELF) != 0);
    return;
  }
  folderSettled_.start();
  if (RewatchFile()) fileSettled_.start();
}

void ScriptWatcher::FileEvent(std::uint32_t mask) {
  if (mask & kGone) {
    // A watch follows the file it was set on, wherever it is moved; this one is for the name.
    if (mask & IN_MOVE_SELF) inotify_rm_watch(inotify_, fileWatch_);
    fileWatch_ = -1;
  }
  fileSettled_.start();
}

void ScriptWatcher::FolderLost(bool moved) {
  if (moved) inotify_rm_watch(inotify_, folderWatch_);
  folderWatch_ = -1;
  movedAway_ = moved;
  folderSettled_.start();
  folderReturn_.start();
}

void ScriptWatcher::LookForFolder() {
  if (!Rewatch(folder_, kFolderEvents, folderWatch_) || folderWatch_ < 0) return;
  folderReturn_.stop();
  movedAway_ = false;
  folderSettled_.start();
  // The loaded file is read again if it is there: it may have changed while out of sight.
  RewatchFile();
  if (fileWatch_ >= 0) fileSettled_.start();
}

bool ScriptWatcher::Rewatch(const QByteArray& path, std::uint32_t events, int& watch) {
  // A name holding a NUL would be taken as ending there, and name something else.
  const bool nameless = path.isEmpty() || path.contains('\0');
  const int now =
      nameless || inotify_ < 0 ? -1 : inotify_add_watch(inotify_, path.constData(), events);
  if (now == watch) return false;
  if (watch >= 0) inotify_rm_watch(inotify_, watch);
  watch = now;
  return true;
}

bool ScriptWatcher::RewatchFile() {
  // Gone from under its name is a change too: the folder's event may come before the file's
  // own, whose watch is let go here, and would otherwise pass unannounced.
  return Rewatch(file_, kFileEvents, fileWatch_);
}

}  // namespace tarvik
