// How tarvik-render reports: one line on the error stream for each failure, lines from the script
// made harmless on a terminal, and a listing or trace that did not reach its reader counted as a
// failure too.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

void Report(std::ostream& err, const std::string& message);

// Prints lines that come from the script: as they are into a pipe or file, made harmless on a
// terminal.
class LinePrinter {
 public:
  LinePrinter(std::ostream& out, bool escape) : out_(out), escape_(escape) {}

  void Print(std::string_view line);
  void Print(const std::vector<std::string>& lines);

 private:
  std::ostream& out_;
  bool escape_;
};

// The exit status once out is flushed: a failure when the output could not be written.
int FinishOutput(int status, std::ostream& out, std::ostream& err);

}  // namespace tarvik
