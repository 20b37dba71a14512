#include "cli/list_run.h"

#include "cli/cli_output.h"
#include "cli/complete_listing.h"
#include "core/script/script_index.h"

namespace tarvik {

void ReportLoadError(std::ostream& err, const std::string& error, bool tooLarge) {
  Report(err, error + (tooLarge ? " (--max-size raises it)" : ""));
}

int RunList(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal) {
  if (options.Complete) return RunCompleteList(options, out, err, outIsTerminal);
  // As the window does: a pipe or a device could make the run wait, or read, forever. The names
  // alone are needed: the file is read in small pieces, none of it kept.
  const ScriptIndexResult loaded =
      LoadScriptIndex(options.ScriptPath, TextKept::kNo, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return kExitFailure;
  }
  LinePrinter printer(out, outIsTerminal);
  loaded.Index.ForEachName(options.Kind,
                           [&printer](std::string_view name) { printer.Print(name); });
  return FinishOutput(kExitOk, out, err);
}

}  // namespace tarvik
