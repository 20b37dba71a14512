#include "core/script/utilit.h"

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
  const std::size_t length = sub.size();
  for (std::size_t read = kept; read < s.size(); ++read) {
    s[kept++] = s[read];
    if (kept >= length && s[kept - 1] == sub.back() &&
        std::string_view(s).substr(kept - length, length) == sub) {
      kept -= length;
    }
  }
  s.resize(kept);
}

void ReplaceAllStr(std::string& s, std::string_view sub, std::string_view repl) {
  if (sub.empty()) return;
  std::size_t rest = 0;
  if (s.find(sub) == std::string::npos) return;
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
  std::string lower(s);
  for (char& c : lower) c = LowerAsciiByte(c);
  return lower;
}

}  // namespace tarvik
