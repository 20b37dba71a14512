#include "app/script_loading.h"

#include <QTimer>
#include <memory>
#include <utility>

#include "app/answering_wait.h"

namespace tarvik {

ScriptLoading::ScriptLoading(std::function<bool()> closed, QObject* parent)
    : QObject(parent), closed_(std::move(closed)) {}

std::optional<ScriptIndexResult> ScriptLoading::Read(
    const std::string& path, const std::function<void()>& letGo,
    const std::function<void()>& failedAfterLetGo) {
  if (busy_) return std::nullopt;
  busy_ = true;
  changed_ = false;
  // A file may be opened or read forever (a mount that hangs, a log that never ends): both run
  // on a thread of their own, the window answering, and a close ends the wait.
  const std::optional<std::shared_ptr<const OpenedScript>> opened =
      RunAnswering<std::shared_ptr<const OpenedScript>>(
          [path] { return std::make_shared<const OpenedScript>(OpenScriptFile(path)); }, closed_);
  std::optional<ScriptIndexResult> loaded;
  if (opened) {
    const std::shared_ptr<const OpenedScript> file = *opened;
    // The script replaced goes before the new one is read, so that a reload never holds two.
    if (file->Ok()) letGo();
    loaded = RunAnswering<ScriptIndexResult>([file, reading = reading_] { return reading(*file); },
                                             closed_);
    if (loaded && !loaded->Ok() && file->Ok()) failedAfterLetGo();
  }
  busy_ = false;
  return loaded;
}

void ScriptLoading::WhileBusy(const std::function<void()>& work) {
  const bool nested = std::exchange(busy_, true);
  work();
  busy_ = nested;
  if (nested || !changed_) return;
  QTimer::singleShot(0, this, [this] {
    if (changed_) emit ChangeDue();
  });
}

void ScriptLoading::ChangedOnDisk(const std::function<void()>& readAgain) {
  if (busy_) {
    changed_ = true;
    return;
  }
  do {
    changed_ = false;
    readAgain();
  } while (changed_ && !closed_());
}

void ScriptLoading::Adopted(std::string path) {
  path_ = std::move(path);
  ++loads_;
}

void ScriptLoading::Named(QByteArray folder, QByteArray name) {
  folder_ = std::move(folder);
  name_ = std::move(name);
}

void ScriptLoading::Forget() {
  path_.clear();
  folder_.clear();
  name_.clear();
}

}  // namespace tarvik
