#include "core/complete/part_starts.h"

#include <algorithm>
#include <utility>

namespace tarvik {
namespace {

// Parts settled at once by SettleAll between two chances for others to ask.
constexpr std::size_t kPartsAStretch = 256;

}  // namespace

PartStarts::PartStarts(std::shared_ptr<const ScriptIndex> script, const CompletePartList& parts)
    : script_(std::move(script)) {
  editOffsets_.reserve(parts.size());
  kinds_.reserve(parts.size());
  inForce_.reserve(parts.size());
  for (const CompletePart& part : parts) {
    editOffsets_.push_back(part.TextStart);
    kinds_.push_back(part.Kind);
  }
}

CarriedSettings PartStarts::StartOf(std::size_t part) {
  ++askers_;
  std::unique_lock<std::mutex> lock(mutex_);
  --askers_;
  CarriedSettings start;
  if (part < editOffsets_.size()) {
    SettleUpTo(part);
    start = PartStartSettings(inForce_[part], kinds_[part]);
  }
  lock.unlock();
  askerDone_.notify_all();
  return start;
}

void PartStarts::SettleAll(const std::stop_token& stop) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop.stop_requested() && inForce_.size() < editOffsets_.size()) {
    // A mutex lets whoever held it take it again at once: one who asks waits for none of this.
    if (askers_ > 0) {
      askerDone_.wait(lock, stop, [this] { return askers_ == 0; });
      continue;
    }
    SettleUpTo(std::min(inForce_.size() + kPartsAStretch, editOffsets_.size()) - 1);
  }
}

void PartStarts::SettleInBackground() {
  if (settling_.joinable()) return;
  settling_ = std::jthread([this](const std::stop_token& stop) { SettleAll(stop); });
}

void PartStarts::SettleUpTo(std::size_t part) {
  if (part < inForce_.size()) return;
  // From the edit line of the last part settled, or from the top of the text.
  const bool fromTop = inForce_.empty();
  const std::size_t from = fromTop ? 0 : editOffsets_[inForce_.size() - 1];
  const CarriedSettings inForce =
      fromTop ? SettingsAtTextStart(FirstUnitOf(*script_)) : inForce_.back();
  const CarriedSettings atPart =
      SettingsAt(*script_, from, editOffsets_[part], inForce,
                 [this, part](std::size_t offset, const CarriedSettings& atEdit) {
                   if (inForce_.size() < part && editOffsets_[inForce_.size()] == offset) {
                     inForce_.push_back(atEdit);
                   }
                 });
  // Every part before it was told on the way; should one not have been, it starts as the part
  // asked for rather than from nothing.
  inForce_.resize(part, atPart);
  inForce_.push_back(atPart);
}

}  // namespace tarvik
