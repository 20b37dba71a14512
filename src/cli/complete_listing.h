// tarvik-render's commands of the complete drawing that need nothing of Qt: --list --complete and
// --skipped in either drawing.
#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace tarvik {

// Prints the names of the parts of the chosen kind that the complete drawing lists, one a line,
// escaped when out is a terminal; returns the exit status.
int RunCompleteList(const CliOptions& options, std::ostream& out, std::ostream& err,
                    bool outIsTerminal);

// --skipped: every drawing line of every part that the chosen drawing leaves out, as
// FILE:LINE: TEXT with LINE counted in the file, then "N of M drawing lines drawn". The parts
// are those the complete drawing lists, packages and symbols in file order; for the classic
// drawing, a line of a part it does not list, or of its description, is left out. Script text
// is escaped when out is a terminal.
int RunSkipped(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal);

}  // namespace tarvik
