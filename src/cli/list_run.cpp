#include "cli/list_run.h"

#include "cli/cli_output.h"
#include "core/script_index.h"

namespace tarvik {

int RunList(const CliOptions& options, std::ostream& out, std::ostream& err) {
  // The names alone are needed: the file is read in small pieces, none of it kept.
  const ScriptIndexResult loaded = ReadScriptIndex(options.ScriptPath, TextKept::kNo);
  if (!loaded.Ok()) {
    Report(err, loaded.Error);
    return kExitFailure;
  }
  loaded.Index.ForEachName(options.Kind, [&out](std::string_view name) { out << name << '\n'; });
  return FinishOutput(kExitOk, out, err);
}

}  // namespace tarvik
