#include "cli/list_run.h"

#include "cli/cli_output.h"
#include "core/pac_info.h"
#include "core/script_index.h"

namespace tarvik {

int RunList(const CliOptions& options, std::ostream& out, std::ostream& err) {
  // The names alone are needed: the file is read in small pieces, none of it kept.
  const ScriptIndexResult loaded = ReadScriptIndex(options.ScriptPath, TextKept::kNo);
  if (!loaded.Ok()) {
    Report(err, loaded.Error);
    return kExitFailure;
  }
  PacNameList names;
  PacRecordList records;
  loaded.Index.ListSections(options.Kind, names, records);
  for (const PacName& entry : names) out << entry.Name << '\n';
  return FinishOutput(kExitOk, out, err);
}

}  // namespace tarvik
