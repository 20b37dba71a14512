/*
 * Carries out --section and --all in the complete drawing. RunCompleteDrawing loads the script
 * once, builds the part list of the chosen kind and starts the GUI, then hands lines and parts to
 * RunCompleteCommand, which picks the one section or the whole list. Each part is either traced,
 * its surface calls printed as lines, or written as a picture under the output path. The command's
 * status goes through FinishOutput, so a trace that could not be written out still fails the run.
 */
#include "cli/complete_run.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/list_run.h"
#include "cli/run_support.h"
#include "cli/section_lookup.h"
#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/device_picture.h"
#include "core/script/section_index.h"
#include "qt/preview_image.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

// Reads the listed part from the script's lines, then paints it through TraceDrawing, which
// returns the calls made as text; the caller's image is drawn on, so one image can serve many
// parts.
std::vector<std::string> TracePart(const LineList& lines, const CompletePart& part, QImage& image) {
  const PartReading reading = ReadListedPart(lines, part);
  return TraceDrawing([&reading](Surface& surface) { PaintCompletePart(reading, surface); }, image);
}

int RunCompleteSection(const LineList& lines, const CompletePartList& parts,
                       const CliOptions& options, LinePrinter& out, std::ostream& err) {
  const PacNameList names = NamesOf(parts);
  const PacName* found = FindSection(names, options.SectionName);
  if (!found) {
    Report(err, "no " + KindWord(options.Kind) + " named '" + options.SectionName + "' in '" +
                    options.ScriptPath + "'");
    return kExitFailure;
  }
  // found points into names, so its offset from names.data() picks the part at the same position
  // in parts; this relies on names holding one entry per part, in order.
  const CompletePart& part = parts[static_cast<std::size_t>(found - names.data())];
  if (options.Trace) {
    // The image is made only for a trace; a picture is written by WriteCompletePicture instead.
    QImage image = NewPreviewImage();
    out.Print(TracePart(lines, part, image));
    return kExitOk;
  }
  const std::string error = WriteCompletePicture(ListedFrom(lines), part, options.Format,
                                                 std::filesystem::path(options.OutputPath));
  if (!error.empty()) {
    Report(err, error);
    return kExitFailure;
  }
  return kExitOk;
}

int RunCompleteAll(const LineList& lines, const CompletePartList& parts, const CliOptions& options,
                   LinePrinter& out, std::ostream& err) {
  // Progress goes to err only for more than kScreenful parts: with 40 parts the step is max(25, 40
  // / 20) = 25, so lines come after part 25 and after part 40.
  ProgressLine progress(err, parts.size());
  if (options.Trace) {
    QImage image = NewPreviewImage();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      out.Print("section " + parts[i].Record.Name);
      out.Print(TracePart(lines, parts[i], image));
      progress.Done(i + 1);
    }
    return kExitOk;
  }
  // The callback passes each count on to the progress line and returns true every time.
  const ExportOutcome outcome = WriteAllCompletePictures(
      ListedFrom(lines), parts, options.Format, std::filesystem::path(options.OutputPath),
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

int RunCompleteCommand(const LineList& lines, const CompletePartList& parts,
                       const CliOptions& options, LinePrinter& out, std::ostream& err) {
  switch (options.Mode) {
    case CliMode::kSection:
      return RunCompleteSection(lines, parts, options, out, err);
    case CliMode::kAll:
      return RunCompleteAll(lines, parts, options, out, err);
    // Every other mode ends below as "nothing to do", a bad-arguments status.
    default:
      break;
  }
  Report(err, "nothing to do");
  return kExitBadArguments;
}

}  // namespace

int RunCompleteDrawing(const CliOptions& options, std::ostream& out, std::ostream& err,
                       bool outIsTerminal, const StartGui& startGui) {
  // As the window does: a pipe or a device could make the run wait, or read, forever.
  LoadResult loaded = LoadScriptFile(options.ScriptPath, options.MaxScriptBytes);
  if (!loaded.Ok()) {
    ReportLoadError(err, loaded.Error, loaded.TooLarge);
    return kExitFailure;
  }
  const CompletePartList parts = BuildCompleteList(loaded.Lines, options.Kind);
  // Called after loading and listing, so a script that cannot be read fails without starting the
  // GUI; unlike the classic drawing, it is started for a trace as well.
  if (startGui) startGui();
  LinePrinter printer(out, outIsTerminal);
  // FinishOutput flushes out only after a success, turning a failed write into a failure.
  return FinishOutput(RunCompleteCommand(loaded.Lines, parts, options, printer, err), out, err);
}

}  // namespace tarvik
