// Pictures of a script's sections written to files, as the command-line renderer writes them and
// the window saves them. Each run draws in a classic state of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/classic/render_state.h"
#include "core/complete/complete_index.h"
#include "core/complete/complete_renderer.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "core/surface/image_format.h"

namespace tarvik {

// The state a run over a script starts from: a fresh renderer with the view defaults that loading
// a script of this unit sets.
RendererState StartStateFor(std::uint8_t gridUnit);

// Draws one section alone, from StartStateFor(gridUnit), and writes it to path. Returns an error
// naming the file and the reason, or an empty text.
std::string WriteSectionPicture(const LineList& script, std::uint8_t gridUnit,
                                const RPacInfo& record, ImageFormat format,
                                const std::filesystem::path& path);
std::string WriteSectionPicture(const ScriptIndex& script, std::uint8_t gridUnit,
                                const RPacInfo& record, ImageFormat format,
                                const std::filesystem::path& path);

// Told after each section how many of how many are written; false stops the run there.
using ExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

struct ExportOutcome {
  std::size_t Written = 0;
  bool Cancelled = false;  // stopped by the progress with sections left over
  std::string Error;       // names the file or folder and the reason; empty on success
  bool Ok() const { return Error.empty(); }
};

// Writes every listed section into folder, made if missing, in list order and in one renderer
// state carried from each section to the next, as the window draws them one after another from
// StartStateFor(gridUnit). The progress is told between pictures. Files are named by OutputNamer
// with the format's extension. Stops at the first error; the pictures written until then stay.
ExportOutcome WriteAllSectionPictures(const LineList& script, std::uint8_t gridUnit,
                                      const PacNameList& names, ImageFormat format,
                                      const std::filesystem::path& folder,
                                      const ExportProgress& progress);
ExportOutcome WriteAllSectionPictures(const ScriptIndex& script, std::uint8_t gridUnit,
                                      const PacNameList& names, ImageFormat format,
                                      const std::filesystem::path& folder,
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

// The complete drawing of one part, alone as it always is, written to path; hidden layers are
// left out.
std::string WriteCompletePicture(const ListedScript& script, const CompletePart& part,
                                 ImageFormat format, const std::filesystem::path& path,
                                 const HiddenLayers& hidden = {});

// The complete drawing of every part into folder, as WriteAllSectionPictures writes the classic
// one; each part is drawn alone.
ExportOutcome WriteAllCompletePictures(const ListedScript& script, const CompletePartList& parts,
                                       ImageFormat format, const std::filesystem::path& folder,
                                       const ExportProgress& progress,
                                       const HiddenLayers& hidden = {});

}  // namespace tarvik
