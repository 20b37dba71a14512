// tarvik-render --list, which needs nothing of Qt.
#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace tarvik {

// Prints the names of the script's sections of the chosen kind, one a line; returns the exit
// status.
int RunList(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarvik
