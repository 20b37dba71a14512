// Small text helpers used by the script model.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

// The first n characters of s; all of s when n is at least its length; empty for n <= 0.
std::string CopyLeft(std::string_view s, long long n);

// Deletes every occurrence of sub, searching again from the start after each deletion, so an
// occurrence that a deletion creates is deleted as well. An empty sub changes nothing.
void DeleteAllStr(std::string& s, std::string_view sub);

// Replaces occurrences of sub by repl from left to right, without overlap; text that came from
// repl is never searched again. An empty sub changes nothing.
void ReplaceAllStr(std::string& s, std::string_view sub, std::string_view repl);

// Releases every record the list owns and empties it; the list itself stays usable.
template <typename T>
void FreeListItems(std::vector<std::unique_ptr<T>>& list) {
  for (auto& item : list) item.reset();
  list.clear();
}

// Lower-cases A to Z only; every other byte is kept.
std::string LowerAscii(std::string_view s);
inline char LowerAsciiByte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// The same for from.size() bytes written to into, which must not overlap from.
void LowerAsciiInto(std::string_view from, char* into);

}  // namespace tarvik
