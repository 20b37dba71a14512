#include "app/section_records.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/classic/classic_part_drawing.h"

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
  describe_ = {};
  script_.reset();
}

SectionRecords::Numbers SectionRecords::List(int kind) {
  PartList listed = ListClassicParts(script_, kind);
  return Add(std::move(listed.Records), std::move(listed.Describe));
}

SectionRecords::Numbers SectionRecords::Add(RecordList listed, PartDescriber describe) {
  // The records of the listing before go: only the list, filled anew next, showed them.
  first_ += records_.size();
  records_ = std::move(listed);
  describe_ = std::move(describe);
  described_.assign(records_.size(), !describe_);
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
    records_[at].Descr = describe_(at, records_[at]);
    described_[at] = true;
  }
  return &records_[at];
}

}  // namespace tarvik
