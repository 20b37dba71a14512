// Small pieces that every command of tarvik-render uses: messages, printed lines and progress.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/terminal_text.h"
#include "core/pac_info.h"

namespace tarvik {

// More sections than fit on a screen get progress lines.
inline constexpr std::size_t kScreenful = 25;

inline void Report(std::ostream& err, const std::string& message) {
  err << "tarvik-render: " << message << '\n';
}

inline std::string KindWord(int kind) {
  return kind == kSymbols ? "symbol" : "package";
}

// Prints lines that come from the script: as they are into a pipe or file, made harmless on a
// terminal.
class LinePrinter {
 public:
  LinePrinter(std::ostream& out, bool escape) : out_(out), escape_(escape) {}

  void Print(std::string_view line) {
    if (escape_) {
      out_ << TerminalText(line) << '\n';
    } else {
      out_ << line << '\n';
    }
  }

  void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Print(line);
  }

 private:
  std::ostream& out_;
  bool escape_;
};

class ProgressLine {
 public:
  ProgressLine(std::ostream& err, std::size_t total)
      : err_(err), total_(total), step_(std::max<std::size_t>(kScreenful, total / 20)) {}

  void Done(std::size_t count) {
    if (total_ <= kScreenful || (count % step_ != 0 && count != total_)) return;
    Report(err_, std::to_string(count) + " of " + std::to_string(total_) + " sections drawn");
  }

 private:
  std::ostream& err_;
  std::size_t total_;
  std::size_t step_;
};

}  // namespace tarvik
