#include "cli/list_run.h"

#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "core/script/line_list.h"
#include "core/script/line_origins.h"

namespace tarvik {
namespace {

void PrintSkipped(const CliOptions& options, const PartDrawing& drawing, LineList& lines,
                  LinePrinter& out) {
  // File lines are counted before continued lines are joined.
  const std::vector<std::int32_t> fileLines = FirstFileLines(lines);
  const LeftOutLines leftOut = drawing.LinesLeftOut(lines);
  for (const std::size_t index : leftOut.Lines) {
    const std::int32_t fileLine = index < fileLines.size() ? fileLines[index] : 0;
    out.Print(options.ScriptPath + ':' + std::to_string(fileLine) + ": " +
              std::string(lines[index]));
  }
  out.Print(std::to_string(leftOut.Tally.Drawn) + " of " + std::to_string(leftOut.Tally.Total) +
            " drawing lines drawn");
}

}  // namespace

std::unique_ptr<PartDrawing> DrawingOf(const CliOptions& options) {
  return MakePartDrawing(options.Complete ? Drawing::kComplete : Drawing::kClassic);
}

void ReportLoadError(std::ostream& err, const std::string& error, bool tooLarge) {
  Report(err, error + (tooLarge ? " (--max-size raises it)" : ""));
}

int RunList(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal) {
  // As the window does: a pipe or a device could make the run wait, or read, forever.
  LinePrinter printer(out, outIsTerminal);
  const NameListing listed =
      DrawingOf(options)->ForEachName(options.ScriptPath, options.MaxScriptBytes, options.Kind,
                                      [&printer](std::string_view name) { printer.Print(name); });
  if (!listed.Ok()) {
    ReportLoadError(err, listed.Error, listed.TooLarge);
    return kExitFailure;
  }
  return FinishOutput(kExitOk, out, err);
}

int RunSkipped(const CliOptions& options, std::ostream& out, std::ostream& err,
               bool outIsTerminal) {
  // Refused as the window refuses it: a pipe or a device could make the run wait, or read,
  // forever.
  LoadResult loaded = LoadScriptFile(options.ScriptPath, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return kExitFailure;
  }
  LinePrinter printer(out, outIsTerminal);
  PrintSkipped(options, *DrawingOf(options), loaded.Lines, printer);
  return FinishOutput(kExitOk, out, err);
}

}  // namespace tarvik
