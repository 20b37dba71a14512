#include "cli/cli_output.h"

#include "cli/cli_options.h"

namespace tarvik {

void Report(std::ostream& err, const std::string& message) {
  err << "tarvik-render: " << message << '\n';
}

int FinishOutput(int status, std::ostream& out, std::ostream& err) {
  if (status == kExitOk && !out.flush()) {
    Report(err, "cannot write to the standard output");
    return kExitFailure;
  }
  return status;
}

}  // namespace tarvik
