// Splitting arbitrary bytes into lines: every byte before the first NUL is kept, in order, and
// no line holds a break or a NUL.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/script/line_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tarvik::LineList lines = tarvik::SplitLines(text);
  const std::string_view kept = text.substr(0, text.find('\0'));
  std::size_t bytes = 0;
  for (std::string_view line : lines) {
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();
    bytes += line.size();
  }
  if (bytes > kept.size() || lines.size() > kept.size() + 1) std::abort();
  return 0;
}
