#include "cli/cli_output.h"

#include "cli/cli_options.h"
#include "cli/terminal_text.h"

namespace tarvik {

void Report(std::ostream& err, const std::string& message) {
  err << "tarvik-render: " << message << '\n';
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
