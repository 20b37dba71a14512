// tarvik-render's drawing commands in the complete drawing: --section and --all with --complete.
#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/render_run.h"

namespace tarvik {

// Runs --section or --all with --complete, on the script as loaded; returns the exit status.
// startGui is called before anything is drawn or traced.
int RunCompleteDrawing(const CliOptions& options, std::ostream& out, std::ostream& err,
                       bool outIsTerminal, const StartGui& startGui);

}  // namespace tarvik
