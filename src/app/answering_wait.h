// Work that may wait on the system for as long as it likes (a read from a file that never ends, or
// a mount that never answers) runs on a thread of its own while the caller keeps the event loop
// turning, user input dropped: the window repaints and takes a close meanwhile. The close must
// not be held back with the input, as Qt holds it when told to leave user input out (on X11 the
// window manager's close request counts as input): the window could then never be closed.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "app/input_held_back.h"

namespace tarvik {

// The work's result, or nothing once `abandon` says so before the work is done. Abandoned work
// is left to end, or to wait forever, on its thread: it must own all it uses.
template <typename Result>
std::optional<Result> RunAnswering(std::function<Result()> work,
                                   const std::function<bool()>& abandon) {
  constexpr std::chrono::milliseconds kPoll{20};
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> done = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  const InputHeldBack held;
  // What waits to be painted (a window just shown) is painted now, not after the first wait.
  QCoreApplication::processEvents();
  while (done.wait_for(kPoll) != std::future_status::ready) {
    QCoreApplication::processEvents();
    if (abandon()) return std::nullopt;
  }
  return done.get();
}

}  // namespace tarvik
