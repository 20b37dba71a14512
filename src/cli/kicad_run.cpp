/*
 * Loads the script, makes the output folder with any missing parents, writes the KiCad library
 * into it and prints each approximation note, then a count of parts and notes.
 */
#include "cli/kicad_run.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "cli/cli_output.h"
#include "cli/list_run.h"
#include "core/kicad/kicad_library.h"
#include "core/script/line_list.h"

namespace tarvik {

int RunKicad(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal) {
  LoadResult loaded = LoadScriptFile(options.ScriptPath, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return kExitFailure;
  }
  const std::filesystem::path folder(options.OutputPath);
  std::error_code error;
  // An existing folder is not an error; only a real failure stops the run before anything is
  // written.
  std::filesystem::create_directories(folder, error);
  if (error) {
    Report(err, "cannot make the folder '" + options.OutputPath + "': " + error.message());
    return kExitFailure;
  }
  const KicadExport written = WriteKicadLibrary(options.ScriptPath, loaded.Lines, folder);
  if (!written.Ok()) {
    Report(err, written.Error);
    return kExitFailure;
  }
  LinePrinter printer(out, outIsTerminal);
  // The notes come before the summary line, escaped on a terminal.
  printer.Print(written.Notes);
  printer.Print(std::to_string(written.Parts) + " parts written, " +
                std::to_string(written.Notes.size()) + " approximations");
  return FinishOutput(kExitOk, out, err);
}

}  // namespace tarvik
