// The section records of the loaded script, each under a number that list items, the filter and
// the thumbnails keep. Listing a kind appends a record for each of its sections; a script that
// replaces the loaded one takes the place of its records, which nothing shows any more. Numbers
// are never given twice, so whatever still holds a number of a replaced script finds nothing
// rather than another section.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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
  // Appends the records of the script's sections of a kind, in file order, descriptions not yet
  // cleaned.
  Numbers List(int kind);
  // Appends records listed elsewhere, their descriptions cleaned already when described says so.
  Numbers Add(std::vector<RPacInfo> listed, bool described = true);

  // The record of a number, or null when it is released or was never given.
  const RPacInfo* Find(std::size_t number) const;
  // The same with its description cleaned, as the section list builds it; cleaned once.
  const RPacInfo* Described(std::size_t number);

  // How many records are held.
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // Releases every record and the script.
  void clear();

 private:
  Numbers Append(std::vector<RPacInfo> listed);

  std::shared_ptr<const ScriptIndex> script_;
  std::size_t first_ = 0;  // the number of records_[0]
  std::vector<RPacInfo> records_;
  std::vector<bool> described_;
};

}  // namespace tarvik
