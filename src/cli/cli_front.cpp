/*
 * Parses the command line and dispatches it: help, --list, --skipped and --kicad run here, and
 * every other mode goes to the Qt runner passed in.
 */
#include "cli/cli_front.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/kicad_run.h"
#include "cli/list_run.h"

namespace tarvik {

int RunCommandLine(int argc, char** argv, const RunWithQtFn& runWithQt) {
  // Drops the program name; min(argc, 1) keeps an argc of zero from starting past the end.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  const ParsedArgs parsed = ParseCliArgs(args);
  if (!parsed.Ok()) {
    // A parse error goes to standard error with a pointer to --help and exits with the
    // bad-arguments status.
    Report(std::cerr, parsed.Error + " (see --help)");
    return kExitBadArguments;
  }
  if (parsed.Options.Mode == CliMode::kHelp) {
    std::cout << UsageText();
    return kExitOk;
  }
  if (parsed.Options.Mode == CliMode::kList) {
    return RunList(parsed.Options, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
  }
  if (parsed.Options.Mode == CliMode::kSkipped) {
    return RunSkipped(parsed.Options, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
  }
  if (parsed.Options.Mode == CliMode::kKicad) {
    return RunKicad(parsed.Options, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
  }
  return runWithQt(parsed.Options);
}

}  // namespace tarvik
