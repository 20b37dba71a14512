#include "cli/complete_run.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_support.h"
#include "cli/section_lookup.h"
#include "core/classic_coverage.h"
#include "core/complete_index.h"
#include "core/complete_renderer.h"
#include "core/line_origins.h"
#include "core/section_index.h"
#include "qt/preview_image.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

std::vector<std::string> TracePart(const LineList& lines, const CompletePart& part, QImage& image) {
  const PartReading reading = ReadCompletePart(SectionLines(lines, part.Record), part.Start);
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
  const CompletePart& part = parts[static_cast<std::size_t>(found - names.data())];
  if (options.Trace) {
    QImage image = NewPreviewImage();
    out.Print(TracePart(lines, part, image));
    return kExitOk;
  }
  const std::string error =
      WriteCompletePicture(lines, part, options.Format, std::filesystem::path(options.OutputPath));
  if (!error.empty()) {
    Report(err, error);
    return kExitFailure;
  }
  return kExitOk;
}

int RunCompleteAll(const LineList& lines, const CompletePartList& parts, const CliOptions& options,
                   LinePrinter& out, std::ostream& err) {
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
  const ExportOutcome outcome = WriteAllCompletePictures(
      lines, parts, options.Format, std::filesystem::path(options.OutputPath),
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

// Whether each line of the script holds a drawing command the classic drawing draws, judged
// within the sections it lists of either kind.
std::vector<bool> ClassicDrawnLines(LineList& lines) {
  std::vector<bool> drawn(lines.size(), false);
  PacRecordList records;
  for (const int kind : {kPackages, kSymbols}) {
    PacNameList names;
    BuildPacList(lines, names, records, kind);
    for (const PacName& entry : names) {
      const std::vector<LineCoverage> coverage =
          ClassicCoverage(SectionLines(lines, *entry.Record));
      const std::vector<std::int32_t> indexes = SectionLineIndexes(*entry.Record, lines.size());
      for (std::size_t k = 0; k < coverage.size() && k < indexes.size(); ++k) {
        if (coverage[k] == LineCoverage::kDrawn) drawn[static_cast<std::size_t>(indexes[k])] = true;
      }
    }
  }
  return drawn;
}

}  // namespace

int RunCompleteCommand(const CliOptions& options, LineList lines, LinePrinter& out,
                       std::ostream& err) {
  const CompletePartList parts = BuildCompleteList(lines, options.Kind);
  switch (options.Mode) {
    case CliMode::kList:
      for (const CompletePart& part : parts) out.Print(part.Record.Name);
      return kExitOk;
    case CliMode::kSection:
      return RunCompleteSection(lines, parts, options, out, err);
    case CliMode::kAll:
      return RunCompleteAll(lines, parts, options, out, err);
    default:
      break;
  }
  Report(err, "nothing to do");
  return kExitBadArguments;
}

int RunSkipped(const CliOptions& options, LineList lines, LinePrinter& out) {
  // File lines are counted before continued lines are joined.
  const std::vector<std::int32_t> fileLines = FirstFileLines(lines);
  const CompletePartList parts = BuildCompleteList(lines, kBothKinds);
  const std::vector<bool> classicDrawn =
      options.Complete ? std::vector<bool>() : ClassicDrawnLines(lines);
  DrawingLineTally tally;
  for (const CompletePart& part : parts) {
    const LineList section = SectionLines(lines, part.Record);
    const std::vector<std::int32_t> indexes = SectionLineIndexes(part.Record, lines.size());
    const std::vector<LineCoverage> coverage = ReadCompletePart(section, part.Start).Lines;
    for (std::size_t k = 0; k < coverage.size() && k < indexes.size(); ++k) {
      if (coverage[k] == LineCoverage::kNotDrawing) continue;
      const auto index = static_cast<std::size_t>(indexes[k]);
      const bool drawn =
          options.Complete ? coverage[k] == LineCoverage::kDrawn : classicDrawn[index];
      ++tally.Total;
      if (drawn) {
        ++tally.Drawn;
        continue;
      }
      const std::int32_t fileLine = index < fileLines.size() ? fileLines[index] : 0;
      out.Print(options.ScriptPath + ':' + std::to_string(fileLine) + ": " +
                std::string(lines[index]));
    }
  }
  out.Print(std::to_string(tally.Drawn) + " of " + std::to_string(tally.Total) +
            " drawing lines drawn");
  return kExitOk;
}

}  // namespace tarvik
