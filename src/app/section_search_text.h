// What the filter looks through as the user types: the names and cleaned descriptions of one
// listing with their letters A to Z lowered, made once, on the thread that lists the parts, and
// held in one block so that a key looks through a hundred thousand of them within a frame.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/part_drawing.h"
#include "core/script/large_memory.h"
#include "core/script/pac_info.h"

namespace tarvik {

// The typed text in each spelling the scripts may hold it in, lowered as the texts are: as
// MatcherFor looks for it. Empty when the text is empty, which lets every section through.
std::vector<std::string> FoldedSpellings(const QString& typed);

class SectionSearchText {
 public:
  SectionSearchText() = default;
  // The records' names, and the descriptions describe makes for them; without describe, the
  // records' own descriptions, cleaned already.
  explicit SectionSearchText(const RecordList& records, const PartDescriber& describe = {});

  std::size_t size() const { return size_; }
  // Whether one of the folded spellings occurs in the name or the description of record number
  // `record` (in the order given), as SectionMatcher finds it. No spelling lets every record
  // through.
  bool Matches(std::size_t record, const std::vector<std::string>& foldedSpellings) const;

 private:
  // The texts of a run of records, made on a core of its own. In huge pages where the system
  // offers them: a block this large, filled at once, would otherwise cost a fault for every few
  // kilobytes of it.
  struct Run {
    std::size_t First = 0;  // the number of its first record
    std::vector<char, LargeAllocator<char>> Text;
    // Where each record's name and then its description start in Text, and at the end its size.
    std::vector<std::size_t, LargeAllocator<std::size_t>> Fields;

    std::string_view Field(std::size_t field) const {
      return std::string_view(Text.data() + Fields[field], Fields[field + 1] - Fields[field]);
    }
  };

  std::vector<Run> runs_;
  std::size_t size_ = 0;
};

}  // namespace tarvik
