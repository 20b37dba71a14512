#include "cli/render_run.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/complete_run.h"
#include "cli/run_support.h"
#include "cli/section_lookup.h"
#include "cli/terminal_text.h"
#include "core/line_list.h"
#include "core/pac_info.h"
#include "core/render_state.h"
#include "core/section_index.h"
#include "qt/preview_image.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

// The script of a run and its sections, owned for the whole run.
struct LoadedScript {
  LineList Lines;
  std::uint8_t GridUnit = kUnitNone;
  PacRecordList Records;
  PacNameList Names;
};

int RunList(const LoadedScript& script, LinePrinter& out) {
  for (const PacName& entry : script.Names) out.Print(entry.Name);
  return kExitOk;
}

int RunSection(const LoadedScript& script, const CliOptions& options, LinePrinter& out,
               std::ostream& err) {
  const PacName* found = FindSection(script.Names, options.SectionName);
  if (!found) {
    Report(err, "no " + KindWord(options.Kind) + " named '" + options.SectionName + "' in '" +
                    options.ScriptPath + "'");
    return kExitFailure;
  }
  if (options.Trace) {
    RendererState state = StartStateFor(script.GridUnit);
    QImage image = NewPreviewImage();
    out.Print(TraceSection(SectionLines(script.Lines, *found->Record), image, state));
    return kExitOk;
  }
  const std::string error =
      WriteSectionPicture(script.Lines, script.GridUnit, *found->Record, options.Format,
                          std::filesystem::path(options.OutputPath));
  if (!error.empty()) {
    Report(err, error);
    return kExitFailure;
  }
  return kExitOk;
}

int TraceAll(const LoadedScript& script, LinePrinter& out, std::ostream& err) {
  RendererState state = StartStateFor(script.GridUnit);
  QImage image = NewPreviewImage();
  ProgressLine progress(err, script.Names.size());
  for (std::size_t i = 0; i < script.Names.size(); ++i) {
    const PacName& entry = script.Names[i];
    out.Print("section " + entry.Name);
    out.Print(TraceSection(SectionLines(script.Lines, *entry.Record), image, state));
    progress.Done(i + 1);
  }
  return kExitOk;
}

int RunAll(const LoadedScript& script, const CliOptions& options, LinePrinter& out,
           std::ostream& err) {
  if (options.Trace) return TraceAll(script, out, err);
  ProgressLine progress(err, script.Names.size());
  const ExportOutcome outcome = WriteAllSectionPictures(
      script.Lines, script.GridUnit, script.Names, options.Format,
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
               std::ostream& err) {
  switch (options.Mode) {
    case CliMode::kList:
      return RunList(script, out);
    case CliMode::kSection:
      return RunSection(script, options, out, err);
    case CliMode::kAll:
      return RunAll(script, options, out, err);
    case CliMode::kNone:
    case CliMode::kHelp:
    case CliMode::kSkipped:
      break;
  }
  Report(err, "nothing to do");
  return kExitBadArguments;
}

}  // namespace

int RunRender(const CliOptions& options, std::ostream& out, std::ostream& err, bool outIsTerminal) {
  // As the window does: a pipe or a device could make the run wait, or read, forever.
  LoadResult loaded = LoadScriptFile(options.ScriptPath, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    Report(err, loaded.Error + (loaded.TooLarge ? " (--max-size raises it)" : ""));
    return kExitFailure;
  }
  LinePrinter printer(out, outIsTerminal);
  int status = kExitOk;
  if (options.Mode == CliMode::kSkipped) {
    status = RunSkipped(options, std::move(loaded.Lines), printer);
  } else if (options.Complete) {
    status = RunCompleteCommand(options, std::move(loaded.Lines), printer, err);
  } else {
    LoadedScript script;
    script.Lines = std::move(loaded.Lines);
    script.GridUnit = DetectGridUnit(script.Lines);
    BuildPacList(script.Lines, script.Names, script.Records, options.Kind);
    status = RunCommand(script, options, printer, err);
  }
  // A listing or trace that did not reach its reader is a failure too.
  if (status == kExitOk && !out.flush()) {
    Report(err, "cannot write to the standard output");
    return kExitFailure;
  }
  return status;
}

}  // namespace tarvik
