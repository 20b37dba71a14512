// tarvik-render's commands in the complete drawing, and --skipped in either drawing.
#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/run_support.h"
#include "core/line_list.h"

namespace tarvik {

// --list, --section and --all with --complete, on the script's lines as loaded.
int RunCompleteCommand(const CliOptions& options, LineList lines, LinePrinter& out,
                       std::ostream& err);

// --skipped: every drawing line of every part that the chosen drawing leaves out, as
// FILE:LINE: TEXT with LINE counted in the file, then "N of M drawing lines drawn". The parts
// are those the complete drawing lists, packages and symbols in file order; for the classic
// drawing, a line of a part it does not list, or of its description, is left out.
int RunSkipped(const CliOptions& options, LineList lines, LinePrinter& out);

}  // namespace tarvik
