// tarvik-render --kicad, which needs nothing of Qt.
#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace tarvik {

// Writes the script's packages as a KiCad footprint library into the folder -- kicad names,
// prints each approximation as FILE:LINE: WHAT (escaped when out is a terminal) and then
// "N parts written, M approximations"; returns the exit status.
int RunKicad(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal);

}  // namespace tarvik
