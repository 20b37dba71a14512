// Prints a line list in test failure messages, as the lines it holds.
#pragma once

#include <cstddef>
#include <ostream>

#include "core/script/line_list.h"

namespace tarvik {

inline void PrintTo(const LineList& lines, std::ostream* out) {
  *out << "{";
  for (std::size_t i = 0; i < lines.size(); ++i) *out << (i ? ", \"" : "\"") << lines[i] << '"';
  *out << "}";
}

}  // namespace tarvik
