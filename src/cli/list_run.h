// tarvik-render --list, which needs nothing of Qt.
#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace tarvik {

// Prints the names of the script's sections of the chosen kind, one a line, escaped when out is
// a terminal; returns the exit status. With --complete, the parts the complete drawing lists.
int RunList(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal);

// The error line for a script that cannot be read.
void ReportLoadError(std::ostream& err, const std::string& error, bool tooLarge);

}  // namespace tarvik
