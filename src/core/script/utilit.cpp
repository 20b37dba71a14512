#include "core/script/utilit.h"

#include <cstring>

namespace tarvik {

std::string CopyLeft(std::string_view s, long long n) {
  if (n <= 0) return {};
  if (static_cast<unsigned long long>(n) >= s.size()) return std::string(s);
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

void DeleteAllStr(std::string& s, std::string_view sub) {
  if (sub.empty()) return;
  std::size_t kept = s.find(sub);
  if (kept == std::string::npos) return;
  // A single byte deleted makes no new occurrence: every description listed is cleaned of quotes
  // and semicolons this way.
  if (sub.size() == 1) {
    std::erase(s, sub.front());
    return;
  }
  // One pass that keeps bytes and drops an occurrence as soon as the kept text ends with it. The
  // text kept never holds an occurrence, so the first one it ends with is the leftmost one of the
  // whole text: this deletes exactly what deleting the leftmost occurrence again and again does,
  // occurrences made by a deletion included, in linear time. Erasing in place would move the
  // rest of the text once per occurrence, which is quadratic on a long line full of them.
  // Only where a byte kept is the last of sub can the kept text end with it: the bytes up to
  // the next such one move as a block.
  const std::size_t length = sub.size();
  for (std::size_t read = kept; read < s.size();) {
    const std::size_t last = s.find(sub.back(), read);
    const std::size_t end = last == std::string::npos ? s.size() : last + 1;
    std::char_traits<char>::move(s.data() + kept, s.data() + read, end - read);
    kept += end - read;
    read = end;
    if (last != std::string::npos && kept >= length &&
        std::string_view(s).substr(kept - length, length) == sub) {
      kept -= length;
    }
  }
  s.resize(kept);
}

namespace {

// ReplaceAllStr from the first occurrence, at `first`, with a replacement no longer than what it
// replaces: the text kept never reaches past the text still to be searched.
void ReplaceInPlace(std::string& s, std::string_view sub, std::string_view repl,
                    std::size_t first) {
  std::size_t kept = first;
  std::size_t rest = first;
  for (std::size_t found = first; found != std::string::npos; found = s.find(sub, rest)) {
    std::char_traits<char>::move(s.data() + kept, s.data() + rest, found - rest);
    kept += found - rest;
    std::char_traits<char>::copy(s.data() + kept, repl.data(), repl.size());
    kept += repl.size();
    rest = found + sub.size();
  }
  std::char_traits<char>::move(s.data() + kept, s.data() + rest, s.size() - rest);
  s.resize(kept + s.size() - rest);
}

}  // namespace

void ReplaceAllStr(std::string& s, std::string_view sub, std::string_view repl) {
  if (sub.empty()) return;
  std::size_t rest = 0;
  const std::size_t first = s.find(sub);
  if (first == std::string::npos) return;
  if (repl.size() <= sub.size()) return ReplaceInPlace(s, sub, repl, first);
  std::string result;
  for (;;) {
    const std::size_t pos = s.find(sub, rest);
    if (pos == std::string::npos) break;
    result.append(s, rest, pos - rest);
    result.append(repl);
    rest = pos + sub.size();
  }
  result.append(s, rest, std::string::npos);
  s = std::move(result);
}

std::string LowerAscii(std::string_view s) {
  std::string lower(s.size(), '\0');
  LowerAsciiInto(s, lower.data());
  return lower;
}

void LowerAsciiInto(std::string_view from, char* into) {
  // Sixteen bytes at a time where the compiler offers vectors: the filter's text lowers
  // megabytes at once.
  using Block = unsigned char __attribute__((vector_size(16)));
  constexpr unsigned char kLetters = 'Z' - 'A' + 1;
  constexpr unsigned char kToLower = 'a' - 'A';
  std::size_t i = 0;
  for (; i + sizeof(Block) <= from.size(); i += sizeof(Block)) {
    Block bytes;
    std::memcpy(&bytes, from.data() + i, sizeof(Block));
    const auto upper =
        reinterpret_cast<Block>((bytes - static_cast<unsigned char>('A')) < kLetters);
    bytes += upper & kToLower;
    std::memcpy(into + i, &bytes, sizeof(Block));
  }
  for (; i < from.size(); ++i) into[i] = LowerAsciiByte(from[i]);
}

}  // namespace tarvik
