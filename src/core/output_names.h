// File names for the pictures of every section of a script, written into one folder: made from
// the section names, always inside that folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tarvik {

// Longest stem taken from a section name, leaving room for a suffix and an extension within
// the usual limit of 255 bytes for a file name.
inline constexpr std::size_t kMaxStemLength = 200;

// The section name without the blanks around it and the pair of single quotes it is usually
// listed with ('R1.pac' gives R1.pac), every other byte outside A-Z, a-z, 0-9, ".", "_" and "-"
// turned into "_", leading dots turned into "_" as well (so "." and ".." cannot come out, nor
// hidden files), cut to kMaxStemLength; "_" for an empty name. The result never holds a path
// separator.
std::string SafeFileStem(std::string_view sectionName);

// Hands out one stem per section: a stem already given gets "-2", "-3", ... Stems are compared
// without regard to case, so that no two pictures share a file on a case-blind file system.
class OutputNamer {
 public:
  std::string Next(std::string_view sectionName);

 private:
  std::unordered_set<std::string> used_;
  std::unordered_map<std::string, int> nextSuffix_;
};

}  // namespace tarvik
