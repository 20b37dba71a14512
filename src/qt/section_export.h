// Pictures of a script's parts written to files, as the command-line renderer writes them and
// the window saves them, in whichever drawing is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/classic/render_state.h"
#include "core/part_drawing.h"
#include "core/script/pac_info.h"
#include "core/surface/image_format.h"

namespace tarvik {

// The classic state a run over a script starts from: a fresh one with the view defaults that
// loading a script of this unit sets.
RendererState StartStateFor(std::uint8_t gridUnit);

// Draws one listed part with the drawing, which carries on what the part leaves, and writes it
// to path. Returns an error naming the file and the reason, or an empty text.
std::string WritePartPicture(PartDrawing& drawing, const RPacInfo& part, ImageFormat format,
                             const std::filesystem::path& path);

// Told after each part how many of how many are written; false stops the run there.
using ExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

struct ExportOutcome {
  std::size_t Written = 0;
  bool Cancelled = false;  // stopped by the progress with parts left over
  std::string Error;       // names the file or folder and the reason; empty on success
  bool Ok() const { return Error.empty(); }
};

// Writes every listed part into folder, made if missing, in list order, drawn one after another
// with the drawing as the window draws them. The progress is told between pictures. Files are
// named by OutputNamer with the format's extension. Stops at the first error; the pictures
// written until then stay.
ExportOutcome WriteAllPartPictures(PartDrawing& drawing, const RecordList& parts,
                                   ImageFormat format, const std::filesystem::path& folder,
                                   const ExportProgress& progress);

// Writes one picture for every listed name into folder, made if missing, in list order: write
// draws the entry at the given index of names into the file at the given path and returns an
// error or an empty text. Files are named by OutputNamer with the format's extension. Stops at
// the first error; the pictures written until then stay.
using PictureWriter =
    std::function<std::string(std::size_t index, const std::filesystem::path& path)>;
ExportOutcome WritePicturesInto(const PacNameList& names, ImageFormat format,
                                const std::filesystem::path& folder, const ExportProgress& progress,
                                const PictureWriter& write);

}  // namespace tarvik
