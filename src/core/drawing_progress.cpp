/*
 * Counts a drawing's elements, telling the watcher at each multiple of every_ and once more at the
 * end unless that count was just told.
 */
#include "core/drawing_progress.h"

#include <algorithm>
#include <utility>

namespace tarvik {

DrawingProgress::DrawingProgress(Watcher watcher, std::size_t every)
    : watcher_(std::move(watcher)), every_(std::max<std::size_t>(1, every)) {}

void DrawingProgress::Start(std::size_t total) {
  total_ = total;
  done_ = 0;
}

bool DrawingProgress::Next() {
  if (cancelled_) return false;
  ++done_;
  if (watcher_ && done_ % every_ == 0) watcher_(done_, total_);
  return !cancelled_;
}

void DrawingProgress::Finish() {
  if (watcher_ && !cancelled_ && done_ % every_ != 0) watcher_(done_, total_);
}

}  // namespace tarvik
