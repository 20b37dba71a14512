// The settings in force at each part of a listing for drawing, settled when first wanted: the
// listing is ready once its parts are found, and the settings, which take a pass over every
// setting line before a part, follow in order, one stretch of the text at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/script/part_settings.h"
#include "core/script/script_index.h"

namespace tarvik {

class PartStarts {
 public:
  // parts: listed from script by ListMarkedParts, or in any way that gives their edit lines'
  // places (TextStart) in the script's text.
  PartStarts(std::shared_ptr<const ScriptIndex> script, const CompletePartList& parts);

  // The settings parts[part] starts from, as BuildCompleteList gives them; the defaults for a part
  // beyond them. Safe from any thread.
  CarriedSettings StartOf(std::size_t part);

  // Settles every part in order, a stretch of parts at a time, until all are or stop is asked.
  void SettleAll(const std::stop_token& stop);
  // The same on a thread of its own, stopped when these starts go; called again, does nothing.
  void SettleInBackground();

 private:
  // Settles every part up to the given one; the mutex is held.
  void SettleUpTo(std::size_t part);

  const std::shared_ptr<const ScriptIndex> script_;
  std::vector<std::size_t> editOffsets_;
  std::vector<int> kinds_;
  std::mutex mutex_;
  // Those waiting to ask for a part, who go before the settling of the rest.
  std::atomic<int> askers_ = 0;
  std::condition_variable_any askerDone_;
  // In force at the edit line of each part settled: always the first parts, in order.
  std::vector<CarriedSettings> inForce_;
  // Last, so that it stops before anything it reads goes.
  std::jthread settling_;
};

}  // namespace tarvik
