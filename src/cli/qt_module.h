// tarvik-render's drawing module: the commands that need Qt, in a shared object that the program
// loads only for them.
#pragma once

#include "cli/cli_options.h"

// The module's one entry point, found by this name.
#define TARVIK_QT_MODULE_ENTRY "TarvikRunWithQt"

extern "C" {
using TarvikRunWithQtFn = int(const tarvik::CliOptions* options, char* programName);
}

namespace tarvik {

// The module's file name, looked for beside the program and in its library folder.
inline constexpr const char* kQtModuleName = "tarvik-render-qt.so";

// Loads the module and runs the command in it; returns the exit status. A module that cannot
// be loaded is reported as a failure.
int RunInQtModule(const CliOptions& options, char* programName);

}  // namespace tarvik
