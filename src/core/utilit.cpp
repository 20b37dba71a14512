#include "core/utilit.h"

namespace tarvik {

std::string CopyLeft(std::string_view s, long long n) {
  if (n <= 0) return {};
  if (static_cast<unsigned long long>(n) >= s.size()) return std::string(s);
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

void DeleteAllStr(std::string& s, std::string_view sub) {
  if (sub.empty()) return;
  // Each deletion can create a new occurrence only where it happened, so the search may resume
  // a little before that point instead of from the start: same result, linear rather than
  // quadratic on long texts.
  std::size_t from = 0;
  for (;;) {
    const std::size_t pos = s.find(sub, from);
    if (pos == std::string::npos) return;
    s.erase(pos, sub.size());
    from = pos >= sub.size() - 1 ? pos - (sub.size() - 1) : 0;
  }
}

void ReplaceAllStr(std::string& s, std::string_view sub, std::string_view repl) {
  if (sub.empty()) return;
  std::string result;
  std::size_t rest = 0;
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
  std::string lower(s);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace tarvik
