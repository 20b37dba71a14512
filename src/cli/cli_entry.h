// The commands of tarvik-render that need Qt, as its drawing module runs them.
#pragma once

#include "cli/cli_options.h"

namespace tarvik {

// Without a platform chosen and without a display, picks Qt's offscreen platform so that the
// renderer works headless.
void ChooseHeadlessPlatform();

// Runs a parsed command that draws or traces; returns the exit status. Qt's GUI application is
// started, under programName, only when something is drawn or a text measured.
int RunWithQt(const CliOptions& options, char* programName);

}  // namespace tarvik
