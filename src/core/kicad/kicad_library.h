// A library script as a KiCad library: DIR/LIBRARY.pretty/ holding one .kicad_mod file a
// package, and DIR/LIBRARY.kicad_sym holding its symbols.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/script/line_list.h"

namespace tarvik {

struct KicadExport {
  std::size_t Parts = 0;
  // What KiCad cannot hold exactly, as FILE:LINE: what, with the line counted in the file.
  std::vector<std::string> Notes;
  std::string Error;  // why nothing was written; empty when the library was
  bool Ok() const { return Error.empty(); }
};

// The library's name: the script's file name without its extension, made safe as a file name.
std::string KicadLibraryName(const std::filesystem::path& scriptPath);

// The KiCad names of the parts, in their order: each part's name without quotes and extension,
// made safe as a file name and unique without regard to case.
std::vector<std::string> KicadPartNames(const CompletePartList& parts);

// Writes the libraries of the script at scriptPath, whose lines as loaded are rawLines, into
// folder. A library already there is replaced as a whole, once the new one is complete; a
// footprint library that is a link or no folder is left alone and refused, and so is a symbol
// library that is no regular file. Nothing of a failed run stays behind.
KicadExport WriteKicadLibrary(const std::filesystem::path& scriptPath, const LineList& rawLines,
                              const std::filesystem::path& folder);

}  // namespace tarvik
