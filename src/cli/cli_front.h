// The part of tarvik-render's main() that needs nothing of Qt: the command line, help and the
// listing. Qt's libraries take longer to load than listing a large script, so the program loads
// them only for the commands that draw or measure texts.
#pragma once

#include <functional>

#include "cli/cli_options.h"

namespace tarvik {

// Runs a command that needs Qt; returns the exit status.
using RunWithQtFn = std::function<int(const CliOptions& options)>;

// Parses the arguments and runs the command, handing it to runWithQt when it needs Qt.
int RunCommandLine(int argc, char** argv, const RunWithQtFn& runWithQt);

}  // namespace tarvik
