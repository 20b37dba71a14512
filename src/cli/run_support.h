// Small pieces that the drawing commands of tarvik-render share: the kind's word in messages and
// the progress of a long run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

#include "cli/cli_output.h"
#include "core/script/pac_info.h"

namespace tarvik {

// More sections than fit on a screen get progress lines.
inline constexpr std::size_t kScreenful = 25;

inline std::string KindWord(int kind) {
  return kind == kSymbols ? "symbol" : kind == kDevices ? "device" : "package";
}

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
