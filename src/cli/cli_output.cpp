#include "cli/cli_output.h"

#include <unistd.h>

#include <iostream>

#include "cli/cli_options.h"
#include "cli/terminal_text.h"

namespace tarvik {

namespace {

// Whether the stream writes to the process's standard error or output, and that is a terminal.
bool WritesToTerminal(const std::ostream& stream) {
  if (stream.rdbuf() == std::cerr.rdbuf()) return isatty(STDERR_FILENO) == 1;
  if (stream.rdbuf() == std::cout.rdbuf()) return isatty(STDOUT_FILENO) == 1;
  return false;
}

}  // namespace

void Report(std::ostream& err, const std::string& message) {
  // Messages name scripts, pictures and parts, whose names may hold any byte: on a terminal they
  // are escaped as the listings escape them.
  err << "tarvik-render: " << (WritesToTerminal(err) ? TerminalText(message) : message) << '\n';
}

void LinePrinter::Print(std::string_view line) {
  if (escape_) {
    out_ << TerminalText(line) << '\n';
  } else {
    out_ << line << '\n';
  }
}

void LinePrinter::Print(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Print(line);
}

int FinishOutput(int status, std::ostream& out, std::ostream& err) {
  if (status == kExitOk && !out.flush()) {
    Report(err, "cannot write to the standard output");
    return kExitFailure;
  }
  return status;
}

}  // namespace tarvik
