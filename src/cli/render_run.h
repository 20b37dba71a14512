// Carrying out a command line of tarvik-render.
#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace tarvik {

// Listings and traces go to out, messages to err (one line each); returns the exit status.
// When out is a terminal, the names and texts printed show their control bytes escaped.
// Needs a QGuiApplication for the fonts.
int RunRender(const CliOptions& options, std::ostream& out, std::ostream& err,
              bool outIsTerminal = false);

}  // namespace tarvik
