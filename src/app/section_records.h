// The section records of the loaded script's last listing, each under a number that list items,
// the filter and the thumbnails keep. Each listing, and a script that replaces the loaded one,
// takes the place of the records before, which nothing shows any more: switching kinds or
// drawings over and over holds no more than one listing. Numbers are never given twice, so
// whatever still holds a number of a replaced listing finds nothing rather than another section.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/part_drawing.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"

namespace tarvik {

class SectionRecords {
 public:
  // The numbers [First, End) of the records of one listing.
  struct Numbers {
    std::size_t First = 0;
    std::size_t End = 0;
  };

  // Releases every record; those listed from now on are the script's.
  void StartOver(std::shared_ptr<const ScriptIndex> script);
  // The records of the script's sections of a kind as the classic drawing lists them, in file
  // order, descriptions not yet made, in place of those held.
  Numbers List(int kind);
  // Records listed elsewhere, in place of those held: their descriptions made by describe, or as
  // they are when there is none.
  Numbers Add(RecordList listed, PartDescriber describe = {});

  // The record of a number, or null when it is released or was never given.
  const RPacInfo* Find(std::size_t number) const;
  // The same with its description, made the first time it is asked for.
  const RPacInfo* Described(std::size_t number);

  // The records of the last listing, in list order.
  const RecordList& Listed() const { return records_; }
  // How many records are held.
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // Releases every record and the script.
  void clear();

 private:
  std::shared_ptr<const ScriptIndex> script_;
  std::size_t first_ = 0;  // the number of records_[0]
  RecordList records_;
  PartDescriber describe_;
  std::vector<bool> described_;
};

}  // namespace tarvik
