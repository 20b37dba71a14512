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
  RecordList().swap(records_);
  std::vector<bool>().swap(described_);
  script_.reset();
}

SectionRecords::Numbers SectionRecords::List(int kind) {
  return Replace(script_ ? script_->SectionRecords(kind) : RecordList{}, false);
}

SectionRecords::Numbers SectionRecords::Add(RecordList listed, bool described) {
  return Replace(std::move(listed), described);
}

SectionRecords::Numbers SectionRecords::Replace(RecordList listed, bool described) {
  // The records of the listing before go: only the list, filled anew next, showed them.
  first_ += records_.size();
  records_ = std::move(listed);
  described_.assign(records_.size(), described);
  return {first_, first_ + records_.size()};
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
