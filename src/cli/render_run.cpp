#include "cli/render_run.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/complete_listing.h"
#include "cli/complete_run.h"
#include "cli/kicad_run.h"
#include "cli/list_run.h"
#include "cli/run_support.h"
#include "cli/section_lookup.h"
#include "cli/text_measure_surface.h"
#include "core/classic/render_state.h"
#include "core/classic/section_renderer.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "core/script/section_index.h"
#include "core/surface/recording_surface.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

// The script of a run and its sections, owned for the whole run.
struct LoadedScript {
  ScriptIndex Index;
  PacRecordList Records;
  PacNameList Names;
};

// Every surface call of the section, as the preview would make them.
std::vector<std::string> TraceLines(const LineList& section, RendererState& state,
                                    const StartGui& startGui) {
  TextMeasureSurface measure(startGui);
  RecordingSurface recorder(&measure);
  DrawPacLines(section, recorder, state);
  return recorder.Calls();
}

void Start(const StartGui& startGui) {
  if (startGui) startGui();
}

int RunSection(const LoadedScript& script, const CliOptions& options, LinePrinter& out,
               std::ostream& err, const StartGui& startGui) {
  const PacName* found = FindSection(script.Names, options.SectionName);
  if (!found) {
    Report(err, "no " + KindWord(options.Kind) + " named '" + options.SectionName + "' in '" +
                    options.ScriptPath + "'");
    return kExitFailure;
  }
  if (options.Trace) {
    RendererState state = StartStateFor(script.Index.GridUnit());
    out.Print(TraceLines(script.Index.SectionLines(*found->Record), state, startGui));
    return kExitOk;
  }
  Start(startGui);
  const std::string error =
      WriteSectionPicture(script.Index, script.Index.GridUnit(), *found->Record, options.Format,
                          std::filesystem::path(options.OutputPath));
  if (!error.empty()) {
    Report(err, error);
    return kExitFailure;
  }
  return kExitOk;
}

int TraceAll(const LoadedScript& script, LinePrinter& out, std::ostream& err,
             const StartGui& startGui) {
  RendererState state = StartStateFor(script.Index.GridUnit());
  ProgressLine progress(err, script.Names.size());
  for (std::size_t i = 0; i < script.Names.size(); ++i) {
    const PacName& entry = script.Names[i];
    out.Print("section " + entry.Name);
    out.Print(TraceLines(script.Index.SectionLines(*entry.Record), state, startGui));
    progress.Done(i + 1);
  }
  return kExitOk;
}

int RunAll(const LoadedScript& script, const CliOptions& options, LinePrinter& out,
           std::ostream& err, const StartGui& startGui) {
  if (options.Trace) return TraceAll(script, out, err, startGui);
  Start(startGui);
  ProgressLine progress(err, script.Names.size());
  const ExportOutcome outcome = WriteAllSectionPictures(
      script.Index, script.Index.GridUnit(), script.Names, options.Format,
      std::filesystem::path(options.OutputPath), [&progress](std::size_t done, std::size_t) {
        progress.Done(done);
        return true;
      });
  if (!outcome.Ok()) {
    Report(err, outcome.Error);
    return kExitFailure;
  }
  return kExitOk;
}

int RunCommand(const LoadedScript& script, const CliOptions& options, LinePrinter& out,
               std::ostream& err, const StartGui& startGui) {
  switch (options.Mode) {
    case CliMode::kSection:
      return RunSection(script, options, out, err, startGui);
    case CliMode::kAll:
      return RunAll(script, options, out, err, startGui);
    case CliMode::kNone:
    case CliMode::kHelp:
    case CliMode::kList:
    case CliMode::kSkipped:
    case CliMode::kKicad:
      break;
  }
  Report(err, "nothing to do");
  return kExitBadArguments;
}

}  // namespace

int RunRender(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal,
              const StartGui& startGui) {
  if (options.Mode == CliMode::kList) return RunList(options, out, err, outIsTerminal);
  if (options.Mode == CliMode::kSkipped) return RunSkipped(options, out, err, outIsTerminal);
  if (options.Mode == CliMode::kKicad) return RunKicad(options, out, err, outIsTerminal);
  if (options.Complete) return RunCompleteDrawing(options, out, err, outIsTerminal, startGui);
  // As the window does: a pipe or a device could make the run wait, or read, forever.
  ScriptIndexResult loaded =
      LoadScriptIndex(options.ScriptPath, TextKept::kYes, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return kExitFailure;
  }
  LoadedScript script;
  script.Index = std::move(loaded.Index);
  script.Index.ListSections(options.Kind, script.Names, script.Records);

  LinePrinter printer(out, outIsTerminal);
  return FinishOutput(RunCommand(script, options, printer, err, startGui), out, err);
}

}  // namespace tarvik
