// Every scanner on arbitrary text: counts stay within what was found and stored.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/script/scanners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string quoted;

  NumberList numbers{};
  // The count must not be negative, and the quoted text kept can never be longer than the text it
  // was taken from.
  if (ScanNumbers(text, numbers, quoted) < 0 || quoted.size() > text.size()) std::abort();

  PointList points{};
  const int entries = ScanPoints(text, points);
  // The number of points read must stay within 0 to kMaxPoints.
  if (entries < 0 || entries > kMaxPoints) std::abort();

  WordList words;
  // The quoted string left by the number scan is passed in again here.
  const int count = SplitWords(text, words, quoted);
  if (count < 0 || count > kMaxWords) std::abort();
  for (const std::string& word : words) {
    // Every word kept must fit within kMaxWordLength.
    if (word.size() > static_cast<std::size_t>(kMaxWordLength)) std::abort();
  }

  const int command = CommandKind(text);
  // Both kinds must fall within their named ranges, kCmdNone to kCmdLayer and kChangeNone to
  // kChangeSize.
  if (command < kCmdNone || command > kCmdLayer) std::abort();
  const int change = ChangeKind(text);
  if (change < kChangeNone || change > kChangeSize) std::abort();
  (void)TokenToFloat(text.substr(0, 512));
  return 0;
}
