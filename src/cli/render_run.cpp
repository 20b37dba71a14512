/*
 * Carries out tarvik-render's commands in the classic or complete drawing the options choose.
 * RunRender sends --list, --skipped and --kicad to their own runners; otherwise it loads the
 * script index, loads it into the drawing, and keeps the drawing, its parts of the chosen kind and
 * their names in a LoadedScript, on which RunCommand runs --section or --all. A trace records
 * every surface call over a TextMeasureSurface, which starts the GUI only when a text is measured;
 * writing pictures starts it first.
 */
#include "cli/render_run.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/kicad_run.h"
#include "cli/list_run.h"
#include "cli/run_support.h"
#include "cli/section_lookup.h"
#include "cli/text_measure_surface.h"
#include "core/part_drawing.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "core/surface/recording_surface.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

// The drawing of a run, on its script, and the parts it lists.
struct LoadedScript {
  // Holds the script's index once Load has been given it.
  std::unique_ptr<PartDrawing> Drawing;
  RecordList Parts;
  // The names FindSection searches, made from Parts; a found entry's Record is the part drawn.
  PacNameList Names;
};

// Every surface call of the part, as the preview would make them.
std::vector<std::string> TracePart(PartDrawing& drawing, const RPacInfo& part,
                                   const StartGui& startGui) {
  // The recorder is built over measure, so texts measured while drawing get the preview's metrics,
  // and only then may the GUI start.
  TextMeasureSurface measure(startGui);
  RecordingSurface recorder(&measure);
  DrawPart(drawing, part, drawing.PartLines(part), recorder);
  return recorder.Calls();
}

void Start(const StartGui& startGui) {
  // An empty startGui is allowed; a QGuiApplication must then exist already.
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
  // No Start here: a trace starts the GUI only if a text is measured.
  if (options.Trace) {
    out.Print(TracePart(*script.Drawing, *found->Record, startGui));
    return kExitOk;
  }
  // Drawing a picture needs the GUI, so it is started before WritePartPicture.
  Start(startGui);
  const std::string error = WritePartPicture(*script.Drawing, *found->Record, options.Format,
                                             std::filesystem::path(options.OutputPath));
  if (!error.empty()) {
    Report(err, error);
    return kExitFailure;
  }
  return kExitOk;
}

int TraceAll(const LoadedScript& script, LinePrinter& out, std::ostream& err,
             const StartGui& startGui) {
  ProgressLine progress(err, script.Parts.size());
  for (std::size_t i = 0; i < script.Parts.size(); ++i) {
    // Each trace is headed by a "section NAME" line so the parts can be told apart in out.
    out.Print("section " + script.Parts[i].Name);
    out.Print(TracePart(*script.Drawing, script.Parts[i], startGui));
    progress.Done(i + 1);
  }
  return kExitOk;
}

int RunAll(const LoadedScript& script, const CliOptions& options, LinePrinter& out,
           std::ostream& err, const StartGui& startGui) {
  // The trace path returns before Start, keeping a trace without texts free of the GUI.
  if (options.Trace) return TraceAll(script, out, err, startGui);
  Start(startGui);
  // Progress lines appear only for more than kScreenful parts, every step parts and after the
  // last.
  ProgressLine progress(err, script.Parts.size());
  const ExportOutcome outcome = WriteAllPartPictures(*script.Drawing, script.Parts, options.Format,
                                                     std::filesystem::path(options.OutputPath),
                                                     [&progress](std::size_t done, std::size_t) {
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
    // List, skipped and kicad never reach here, since RunRender sends them elsewhere first; these
    // modes all report "nothing to do" as bad arguments.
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
  // These three load the script themselves and need neither the index nor the GUI.
  if (options.Mode == CliMode::kList) return RunList(options, out, err, outIsTerminal);
  if (options.Mode == CliMode::kSkipped) return RunSkipped(options, out, err, outIsTerminal);
  if (options.Mode == CliMode::kKicad) return RunKicad(options, out, err, outIsTerminal);
  // As the window does: a pipe or a device could make the run wait, or read, forever.
  ScriptIndexResult loaded =
      LoadScriptIndex(options.ScriptPath, TextKept::kYes, options.MaxScriptBytes);
  // A script too large or unreadable is reported with ReportLoadError, which adds the --max-size
  // hint when the size was the cause.
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return kExitFailure;
  }
  LoadedScript script;
  script.Drawing = DrawingOf(options);
  // The index is moved into a shared const object that the drawing keeps.
  script.Drawing->Load(std::make_shared<const ScriptIndex>(std::move(loaded.Index)));
  script.Parts = ListParts(*script.Drawing, options.Kind).Records;
  script.Names = NamesOfRecords(script.Parts);

  LinePrinter printer(out, outIsTerminal);
  // FinishOutput flushes out only when the command succeeded, so a failed write turns success into
  // a failure.
  return FinishOutput(RunCommand(script, options, printer, err, startGui), out, err);
}

}  // namespace tarvik
