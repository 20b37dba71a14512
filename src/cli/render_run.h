// Carrying out a command line of tarvik-render.
#pragma once

#include <functional>
#include <ostream>

#include "cli/cli_options.h"

namespace tarvik {

// Makes sure a QGuiApplication exists; drawing and measuring texts need one.
using StartGui = std::function<void()>;

// Listings and traces go to out, messages to err (one line each); returns the exit status.
// When out is a terminal, the names and texts printed show their control bytes escaped.
// startGui is called before anything that needs the GUI: never for a listing, for a trace only
// when a text is measured. Without it a QGuiApplication must exist already.
int RunRender(const CliOptions& options, std::ostream& out, std::ostream& err,
              bool outIsTerminal = false, const StartGui& startGui = {});

}  // namespace tarvik
