#include "qt/section_export.h"

#include <QImage>
#include <functional>
#include <system_error>

#include "core/complete/device_picture.h"
#include "core/output_names.h"
#include "core/script/section_index.h"
#include "qt/preview_grid.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

// The PNG is drawn into image first, so a run can reuse one picture for all its sections, and
// the grid of a view for every section drawn in it.
std::string WriteLines(const LineList& section, RendererState& state, ImageFormat format,
                       PreviewGrid& grid, QImage& image, const std::filesystem::path& path) {
  if (format == ImageFormat::kSvg) return WriteSectionSvg(section, state, path);
  grid.Render(section, image, state);
  return WritePng(image, path);
}

std::string MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder, error)) return {};
  const std::string reason = error ? error.message() : "it exists and is not a folder";
  return "cannot create folder '" + folder.string() + "': " + reason;
}

// Joined as text rather than with operator/, so a folder given with a trailing slash names its
// files as the user wrote it.
std::filesystem::path FileInFolder(const std::filesystem::path& folder, const std::string& name) {
  return std::filesystem::path(folder.native() + "/" + name);
}

// The lines of a listed section, from the script however it is held.
using SectionLinesOf = std::function<LineList(const RPacInfo&)>;

std::string WriteOnePicture(const LineList& section, std::uint8_t gridUnit, ImageFormat format,
                            const std::filesystem::path& path) {
  RendererState state = StartStateFor(gridUnit);
  QImage image = NewPreviewImage();
  PreviewGrid grid;
  return WriteLines(section, state, format, grid, image, path);
}

ExportOutcome WriteAll(const SectionLinesOf& sectionLines, std::uint8_t gridUnit,
                       const PacNameList& names, ImageFormat format,
                       const std::filesystem::path& folder, const ExportProgress& progress) {
  RendererState state = StartStateFor(gridUnit);
  QImage image = NewPreviewImage();
  PreviewGrid grid;
  return WritePicturesInto(
      names, format, folder, progress, [&](std::size_t index, const std::filesystem::path& path) {
        return WriteLines(sectionLines(*names[index].Record), state, format, grid, image, path);
      });
}

}  // namespace

RendererState StartStateFor(std::uint8_t gridUnit) {
  RendererState state;
  state.ViewDefaults = LoadedViewDefaults(gridUnit, StartViewDefaults().UnitFactor);
  return state;
}

ExportOutcome WritePicturesInto(const PacNameList& names, ImageFormat format,
                                const std::filesystem::path& folder, const ExportProgress& progress,
                                const PictureWriter& write) {
  ExportOutcome outcome;
  outcome.Error = MakeFolder(folder);
  if (!outcome.Ok()) return outcome;

  OutputNamer namer;
  const std::string extension(ImageExtension(format));
  const std::size_t total = names.size();
  for (std::size_t i = 0; i < total; ++i) {
    const std::filesystem::path path = FileInFolder(folder, namer.Next(names[i].Name) + extension);
    outcome.Error = write(i, path);
    if (!outcome.Ok()) return outcome;
    ++outcome.Written;
    if (progress && !progress(outcome.Written, total) && outcome.Written < total) {
      outcome.Cancelled = true;
      return outcome;
    }
  }
  return outcome;
}

std::string WriteSectionPicture(const LineList& script, std::uint8_t gridUnit,
                                const RPacInfo& record, ImageFormat format,
                                const std::filesystem::path& path) {
  return WriteOnePicture(SectionLines(script, record), gridUnit, format, path);
}

std::string WriteSectionPicture(const ScriptIndex& script, std::uint8_t gridUnit,
                                const RPacInfo& record, ImageFormat format,
                                const std::filesystem::path& path) {
  return WriteOnePicture(script.SectionLines(record), gridUnit, format, path);
}

ExportOutcome WriteAllSectionPictures(const LineList& script, std::uint8_t gridUnit,
                                      const PacNameList& names, ImageFormat format,
                                      const std::filesystem::path& folder,
                                      const ExportProgress& progress) {
  return WriteAll([&script](const RPacInfo& record) { return SectionLines(script, record); },
                  gridUnit, names, format, folder, progress);
}

ExportOutcome WriteAllSectionPictures(const ScriptIndex& script, std::uint8_t gridUnit,
                                      const PacNameList& names, ImageFormat format,
                                      const std::filesystem::path& folder,
                                      const ExportProgress& progress) {
  return WriteAll([&script](const RPacInfo& record) { return script.SectionLines(record); },
                  gridUnit, names, format, folder, progress);
}

std::string WriteCompletePicture(const ListedScript& script, const CompletePart& part,
                                 ImageFormat format, const std::filesystem::path& path,
                                 const HiddenLayers& hidden) {
  const PartReading reading = ReadListedPart(script, part);
  const PictureDrawing draw = [&](Surface& surface) {
    PaintCompletePart(reading, surface, hidden);
  };
  if (format == ImageFormat::kSvg) return WriteSvgDrawing(draw, path);
  QImage image = NewPreviewImage();
  RenderDrawing(draw, image);
  return WritePng(image, path);
}

ExportOutcome WriteAllCompletePictures(const ListedScript& script, const CompletePartList& parts,
                                       ImageFormat format, const std::filesystem::path& folder,
                                       const ExportProgress& progress, const HiddenLayers& hidden) {
  return WritePicturesInto(NamesOf(parts), format, folder, progress,
                           [&](std::size_t index, const std::filesystem::path& path) {
                             return WriteCompletePicture(script, parts[index], format, path,
                                                         hidden);
                           });
}

}  // namespace tarvik
