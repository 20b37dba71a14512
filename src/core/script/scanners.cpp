#include "core/script/scanners.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "core/numeric.h"
#include "core/script/script_words.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

void CountUp(int& count) {
  if (count < INT_MAX) ++count;
}

// A token is a number when it is an optional sign followed by digits with at most one point.
bool IsWellFormedNumber(std::string_view digits) {
  bool seenPoint = false;
  for (char c : digits) {
    if (c == '.') {
      if (seenPoint) return false;
      seenPoint = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// Tokens carry no exponent, so a token too large for a double has a non-zero integer digit and
// one too small has none.
bool HasNonZeroIntegerDigit(std::string_view digits) {
  for (char c : digits) {
    if (c == '.') return false;
    if (c != '0') return true;
  }
  return false;
}

}  // namespace

bool IsNumberChar(char c) {
  return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

bool IsDelimiter(char c) {
  return classic::IsBlank(c) || c == ')' || c == ';';
}

float TokenToFloat(std::string_view token) {
  bool negative = false;
  std::string_view digits = token;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (!IsWellFormedNumber(digits) || digits.find_first_of("0123456789") == std::string_view::npos) {
    return 0.0f;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = HasNonZeroIntegerDigit(digits) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || end != digits.data() + digits.size()) {
    return 0.0f;
  }
  return ToSingle(negative ? -value : value);
}

int ScanNumbers(std::string_view s, NumberList& numbers, std::string& quoted) {
  quoted.clear();
  bool inQuote = false;
  bool previousQuoted = false;
  std::string token;
  int count = 0;
  for (char c : s) {
    if (c == '\'') inQuote = !inQuote;
    if (inQuote) {
      // The opening quote itself is not collected, every character after it is.
      if (previousQuoted) quoted += c;
      previousQuoted = true;
      continue;
    }
    previousQuoted = false;
    if (IsNumberChar(c)) {
      token += c;
    } else if (IsDelimiter(c)) {
      if (!token.empty()) {
        // Every number is counted, so callers comparing counts reject over-long lines, but
        // only the first kMaxNumbers are stored.
        CountUp(count);
        if (count <= kMaxNumbers) numbers[count] = TokenToFloat(token);
      }
      token.clear();
    }
  }
  return count;
}

int ScanPoints(std::string_view s, PointList& points) {
  bool inQuote = false;
  bool inGroup = false;
  bool groupStored = false;  // the current group's entry found room in the list
  int k = 0;                 // position of the next number within its group, from 1
  int count = 0;
  std::string token;
  for (char c : s) {
    if (c == '\'') inQuote = !inQuote;
    if (inQuote) continue;
    if (IsNumberChar(c)) token += c;
    if (c == '(') {
      inGroup = true;
      k = 1;
    }
    if (!IsDelimiter(c)) continue;
    if (!token.empty()) {
      const float v = TokenToFloat(token);
      if (!inGroup) {
        if (count < kMaxPoints) points[count++] = {v, kWidthMarker};
      } else if (k == 1) {
        // A group with a single number keeps Y = 0; further numbers of a group are dropped.
        groupStored = count < kMaxPoints;
        if (groupStored) points[count++] = {v, 0.0f};
      } else if (k == 2 && groupStored) {
        points[count - 1].Y = v;
      }
      if (inGroup && k < 3) ++k;
    }
    token.clear();
    if (c == ')') {
      inGroup = false;
      k = 0;
    }
  }
  return count;
}

int SplitWords(std::string_view s, WordList& words, std::string& quoted) {
  const std::string lower = LowerAscii(s);
  const std::size_t length = lower.size();
  // 1-based access, with a NUL standing after the last character.
  auto at = [&](std::size_t i) { return i >= 1 && i <= length ? lower[i - 1] : '\0'; };

  for (std::string& word : words) word.clear();
  quoted.clear();
  std::string current;
  int count = 0;
  bool inQuote = false;
  bool separator = false;
  std::size_t i = 0;
  while (i <= length) {
    ++i;
    char c = at(i);
    if (c == '\'') {
      inQuote = !inQuote;
      ++i;
      c = at(i);  // handled below, whatever it is
    }
    if (i > length) {
      // The NUL after the text: it can only close a word that a separator already ended.
      if (inQuote || !separator || current.empty()) break;
    }
    if (inQuote) {
      quoted += c;
      continue;
    }
    if (classic::IsBlank(c) || c == '(' || c == ')') {
      separator = true;
      continue;
    }
    if (separator) {
      if (!current.empty() && count < kMaxWords) words[++count] = current.substr(0, kMaxWordLength);
      separator = false;
      current.clear();
    }
    current += c;
  }
  return count;
}

int CommandKind(std::string_view line) {
  static constexpr struct {
    std::string_view Prefix;
    int Code;
  } kCommands[] = {
      {"wire ", kCmdWire},     {"arc ", kCmdArc},       {"rect ", kCmdRect},
      {"text ", kCmdText},     {"circle ", kCmdCircle}, {"smd ", kCmdSmd},
      {"change ", kCmdChange}, {"pin ", kCmdPin},       {"layer ", kCmdLayer},
  };
  const std::string start = LowerAscii(line.substr(0, 7));
  for (const auto& command : kCommands) {
    if (std::string_view(start).substr(0, command.Prefix.size()) == command.Prefix) {
      return command.Code;
    }
  }
  return kCmdNone;
}

int ChangeKind(std::string_view rest) {
  const std::string start = LowerAscii(rest.substr(0, 6));
  if (start == "drill ") return kChangeDrill;
  if (start.substr(0, 5) == "size ") return kChangeSize;
  return kChangeNone;
}

}  // namespace tarvik
