// tarvik-render's commands that need nothing of Qt: --list and --skipped, in the drawing chosen.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "core/part_drawing.h"

namespace tarvik {

// The drawing the options choose, the classic one unless --complete is given.
std::unique_ptr<PartDrawing> DrawingOf(const CliOptions& options);

// Prints the names of the parts of the chosen kind that the chosen drawing lists, one a line,
// escaped when out is a terminal; returns the exit status.
int RunList(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal);

// --skipped: every drawing line of every part that the chosen drawing leaves out, as
// FILE:LINE: TEXT with LINE counted in the file, then "N of M drawing lines drawn". The parts
// are those the complete drawing lists, packages and symbols in file order; for the classic
// drawing, a line of a part it does not list, or of its description, is left out. Script text
// is escaped when out is a terminal.
int RunSkipped(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal);

// The error line for a script that cannot be read.
void ReportLoadError(std::ostream& err, const std::string& error, bool tooLarge);

}  // namespace tarvik
