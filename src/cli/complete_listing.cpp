#include "cli/complete_listing.h"

#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/list_run.h"
#include "core/complete/complete_index.h"
#include "core/complete/left_out_lines.h"
#include "core/script/line_list.h"
#include "core/script/line_origins.h"

namespace tarvik {
namespace {

// The script's lines as loaded, or nothing once the failure is reported. Refused as the window
// refuses it: a pipe or a device could make the run wait, or read, forever.
bool LoadLines(const CliOptions& options, std::ostream& err, LineList& lines) {
  LoadResult loaded = LoadScriptFile(options.ScriptPath, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return false;
  }
  lines = std::move(loaded.Lines);
  return true;
}

void PrintSkipped(const CliOptions& options, LineList& lines, LinePrinter& out) {
  // File lines are counted before continued lines are joined.
  const std::vector<std::int32_t> fileLines = FirstFileLines(lines);
  const LeftOutLines leftOut =
      DrawingLinesLeftOut(lines, options.Complete ? Drawing::kComplete : Drawing::kClassic);
  for (const std::size_t index : leftOut.Lines) {
    const std::int32_t fileLine = index < fileLines.size() ? fileLines[index] : 0;
    out.Print(options.ScriptPath + ':' + std::to_string(fileLine) + ": " +
              std::string(lines[index]));
  }
  out.Print(std::to_string(leftOut.Tally.Drawn) + " of " + std::to_string(leftOut.Tally.Total) +
            " drawing lines drawn");
}

}  // namespace

int RunCompleteList(const CliOptions& options, std::ostream& out, std::ostream& err,
                    bool outIsTerminal) {
  LineList lines;
  if (!LoadLines(options, err, lines)) return kExitFailure;
  LinePrinter printer(out, outIsTerminal);
  for (const CompletePart& part : BuildCompleteList(lines, options.Kind)) {
    printer.Print(part.Record.Name);
  }
  return FinishOutput(kExitOk, out, err);
}

int RunSkipped(const CliOptions& options, std::ostream& out, std::ostream& err,
               bool outIsTerminal) {
  LineList lines;
  if (!LoadLines(options, err, lines)) return kExitFailure;
  LinePrinter printer(out, outIsTerminal);
  PrintSkipped(options, lines, printer);
  return FinishOutput(kExitOk, out, err);
}

}  // namespace tarvik
