#include "app/section_records.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tarvik {

void SectionRecords::StartOver(std::shared_ptr<const ScriptIndex> script) {
  clear();
  script_ = std::move(script);
}

void SectionRecords::clear() {
  first_ += records_.size();
  // Swapped out rather than cleared, so that their memory goes back at once.
  std::vector<RPacInfo>().swap(records_);
  std::vector<bool>().swap(described_);
  script_.reset();
}

SectionRecords::Numbers SectionRecords::List(int kind) {
  return Append(script_ ? script_->SectionRecords(kind) : std::vector<RPacInfo>{});
}

SectionRecords::Numbers SectionRecords::Add(std::vector<RPacInfo> listed, bool described) {
  const std::size_t start = records_.size();
  const Numbers numbers = Append(std::move(listed));
  std::fill(described_.begin() + static_cast<std::ptrdiff_t>(start), described_.end(), described);
  return numbers;
}

SectionRecords::Numbers SectionRecords::Append(std::vector<RPacInfo> listed) {
  Numbers numbers;
  numbers.First = first_ + records_.size();
  if (records_.empty()) {
    records_ = std::move(listed);
  } else {
    records_.insert(records_.end(), std::make_move_iterator(listed.begin()),
                    std::make_move_iterator(listed.end()));
  }
  described_.resize(records_.size(), false);
  numbers.End = first_ + records_.size();
  return numbers;
}

const RPacInfo* SectionRecords::Find(std::size_t number) const {
  if (number < first_ || number - first_ >= records_.size()) return nullptr;
  return &records_[number - first_];
}

const RPacInfo* SectionRecords::Described(std::size_t number) {
  if (Find(number) == nullptr) return nullptr;
  const std::size_t at = number - first_;
  if (!described_[at]) {
    script_->FillDescription(records_[at]);
    described_[at] = true;
  }
  return &records_[at];
}

}  // namespace tarvik
