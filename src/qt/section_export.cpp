/*
 * Writes pictures of a script's parts into files. WritePicturesInto makes the folder, names each
 * file in list order with OutputNamer and the format's extension, passes each index and path to a
 * writer, and reports progress after every file. The part writers fetch the part's lines from the
 * drawing. SVG goes straight to a surface drawing, while a PNG is first rendered by a PreviewGrid
 * into an image that one run shares across all its parts.
 */
#include "qt/section_export.h"

#include <QImage>
#include <functional>
#include <system_error>

#include "core/output_names.h"
#include "qt/preview_grid.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

// The PNG is drawn into image first, so a run can reuse one picture for all its parts, and the
// background of a view for every part drawn in it.
std::string WritePart(PartDrawing& drawing, const RPacInfo& part, ImageFormat format,
                      PreviewGrid& grid, QImage& image, const std::filesystem::path& path) {
  // A part the drawing has no lines for is an error rather than a blank picture.
  const LineList lines = drawing.PartLines(part);
  if (lines.empty()) {
    return "cannot write '" + path.string() + "': the drawing lists no part '" + part.Name + "'";
  }
  // The SVG branch draws onto the writer's own surface and leaves image and grid untouched.
  if (format == ImageFormat::kSvg) {
    return WriteSvgDrawing([&](Surface& surface) { DrawPart(drawing, part, lines, surface); },
                           path);
  }
  grid.Render(drawing, part, lines, image);
  return WritePng(image, path);
}

std::string MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // An existing folder passes without error. When the path is still not a folder but no error code
  // was set, the fixed reason is written instead.
  if (!error && std::filesystem::is_directory(folder, error)) return {};
  const std::string reason = error ? error.message() : "it exists and is not a folder";
  return "cannot create folder '" + folder.string() + "': " + reason;
}

// Joined as text rather than with operator/, so a folder given with a trailing slash names its
// files as the user wrote it.
std::filesystem::path FileInFolder(const std::filesystem::path& folder, const std::string& name) {
  return std::filesystem::path(folder.native() + "/" + name);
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
  // A folder error returns before any file is named, with Written still 0.
  if (!outcome.Ok()) return outcome;

  OutputNamer namer;
  const std::string extension(ImageExtension(format));
  const std::size_t total = names.size();
  for (std::size_t i = 0; i < total; ++i) {
    // One namer serves the whole run and is asked once per entry, in list order.
    const std::filesystem::path path = FileInFolder(folder, namer.Next(names[i].Name) + extension);
    outcome.Error = write(i, path);
    if (!outcome.Ok()) return outcome;
    ++outcome.Written;
    // Progress is asked after every file, and a false on the last file changes nothing: with 3
    // names, a false at 3 of 3 leaves Cancelled false and Written 3.
    if (progress && !progress(outcome.Written, total) && outcome.Written < total) {
      outcome.Cancelled = true;
      return outcome;
    }
  }
  return outcome;
}

std::string WritePartPicture(PartDrawing& drawing, const RPacInfo& part, ImageFormat format,
                             const std::filesystem::path& path) {
  // A single picture gets its own fresh image and grid.
  QImage image = NewPreviewImage();
  PreviewGrid grid;
  return WritePart(drawing, part, format, grid, image, path);
}

ExportOutcome WriteAllPartPictures(PartDrawing& drawing, const RecordList& parts,
                                   ImageFormat format, const std::filesystem::path& folder,
                                   const ExportProgress& progress) {
  // Image and grid are captured by reference and outlive the loop, so every part of the run reuses
  // them.
  QImage image = NewPreviewImage();
  PreviewGrid grid;
  return WritePicturesInto(NamesOfRecords(parts), format, folder, progress,
                           [&](std::size_t index, const std::filesystem::path& path) {
                             return WritePart(drawing, parts[index], format, grid, image, path);
                           });
}

}  // namespace tarvik
