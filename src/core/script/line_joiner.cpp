#include "core/script/line_joiner.h"

namespace tarvik {

std::optional<LineJoiner::Whole> LineJoiner::Add(std::string_view line, std::size_t offset) {
  if (!joining_) {
    if (line.empty() || line.back() != '\\') return Whole{line, offset, false};
    // Continued lines are rare: they are joined in a buffer of their own.
    joined_.assign(line.substr(0, line.size() - 1));
    offset_ = offset;
    joining_ = true;
    return std::nullopt;
  }
  joined_.append(line);
  if (!joined_.empty() && joined_.back() == '\\') {
    joined_.pop_back();
    return std::nullopt;
  }
  joining_ = false;
  return Whole{joined_, offset_, true};
}

std::optional<LineJoiner::Whole> LineJoiner::Finish() {
  if (!joining_) return std::nullopt;
  joined_ += '\\';
  joining_ = false;
  return Whole{joined_, offset_, true};
}

}  // namespace tarvik
