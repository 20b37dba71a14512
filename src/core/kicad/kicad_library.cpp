#include "core/kicad/kicad_library.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/complete_index.h"
#include "core/complete_part.h"
#include "core/kicad/kicad_footprint.h"
#include "core/line_origins.h"
#include "core/output_names.h"
#include "core/section_index.h"
#include "core/utilit.h"
#include "core/whole_file.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartExtensions[] = {".pac", ".sym", ".dev"};

// The part's name without the quotes and blanks around it and without its extension.
std::string PartBaseName(std::string_view listed) {
  while (!listed.empty() && (listed.front() == ' ' || listed.front() == '\'')) {
    listed.remove_prefix(1);
  }
  while (!listed.empty() && (listed.back() == ' ' || listed.back() == '\'')) {
    listed.remove_suffix(1);
  }
  const std::string lower = LowerAscii(listed);
  for (const std::string_view extension : kPartExtensions) {
    if (lower.size() > extension.size() && lower.ends_with(extension)) {
      listed.remove_suffix(extension.size());
      break;
    }
  }
  return std::string(listed);
}

// A new, empty folder beside where the library goes, named after it.
std::string MakeStagingFolder(const fs::path& folder, const std::string& library, fs::path& made) {
  std::string pattern = (folder / ("." + library + ".pretty.XXXXXX")).native();
  if (mkdtemp(pattern.data()) == nullptr) {
    return "cannot make a folder in '" + folder.native() + "': " + std::strerror(errno);
  }
  made = pattern;
  return {};
}

// Why the library at path must not be replaced, or an empty text.
std::string RefusalOf(const fs::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
  }
  if (S_ISLNK(info.st_mode)) return "it is a link";
  if (!S_ISDIR(info.st_mode)) return "it is not a folder";
  return {};
}

// Puts the staged library in place of the one at target, if any, as a whole.
std::string Replace(const fs::path& staged, const fs::path& target) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(target))) {
    fs::rename(staged, target, error);
    return error ? "cannot rename into '" + target.native() + "': " + error.message() : "";
  }
  std::string aside = staged.native() + ".old";
  fs::rename(target, aside, error);
  if (error) return "cannot move '" + target.native() + "' aside: " + error.message();
  fs::rename(staged, target, error);
  if (error) {
    std::error_code ignored;
    fs::rename(aside, target, ignored);
    return "cannot rename into '" + target.native() + "': " + error.message();
  }
  fs::remove_all(aside, error);
  return {};
}

struct StagedFootprints {
  std::size_t Parts = 0;
  std::vector<std::string> Notes;
  std::string Error;
};

StagedFootprints WriteFootprints(const fs::path& scriptPath, const LineList& rawLines,
                                 const fs::path& staged) {
  StagedFootprints result;
  LineList lines = rawLines;
  const std::vector<std::int32_t> fileLines = FirstFileLines(lines);
  const CompletePartList packages = BuildCompleteList(lines, kPackages);
  const std::vector<std::string> names = KicadFootprintNames(packages);
  for (std::size_t i = 0; i < packages.size(); ++i) {
    const CompletePart& part = packages[i];
    const std::string& name = names[i];
    const PartModel model = ReadCompletePart(SectionLines(lines, part.Record), part.Start).Model;
    const KicadFootprint footprint = KicadFootprintOf(name, part.Record.Descr, model);
    const fs::path file = staged / (name + ".kicad_mod");
    if (std::string error = WriteWholeFile(file, footprint.Text); !error.empty()) {
      result.Error = "cannot write '" + file.native() + "': " + error;
      return result;
    }
    const std::vector<std::int32_t> indexes = SectionLineIndexes(part.Record, lines.size());
    for (const KicadNote& note : footprint.Notes) {
      const std::size_t index = note.Line < indexes.size() ? indexes[note.Line] : 0;
      const std::int32_t fileLine = index < fileLines.size() ? fileLines[index] : 0;
      result.Notes.push_back(scriptPath.native() + ':' + std::to_string(fileLine) + ": " +
                             note.What);
    }
    ++result.Parts;
  }
  return result;
}

}  // namespace

std::vector<std::string> KicadFootprintNames(const CompletePartList& packages) {
  OutputNamer namer;
  std::vector<std::string> names;
  names.reserve(packages.size());
  for (const CompletePart& part : packages)
    names.push_back(namer.Next(PartBaseName(part.Record.Name)));
  return names;
}

std::string KicadLibraryName(const fs::path& scriptPath) {
  return SafeFileStem(scriptPath.stem().native());
}

KicadExport WriteKicadLibrary(const fs::path& scriptPath, const LineList& rawLines,
                              const fs::path& folder) {
  KicadExport outcome;
  const std::string library = KicadLibraryName(scriptPath);
  const fs::path target = folder / (library + ".pretty");
  if (std::string refusal = RefusalOf(target); !refusal.empty()) {
    outcome.Error = "'" + target.native() + "' is left alone: " + refusal;
    return outcome;
  }
  fs::path staged;
  if (std::string error = MakeStagingFolder(folder, library, staged); !error.empty()) {
    outcome.Error = error;
    return outcome;
  }
  StagedFootprints footprints = WriteFootprints(scriptPath, rawLines, staged);
  if (footprints.Error.empty()) footprints.Error = Replace(staged, target);
  if (!footprints.Error.empty()) {
    std::error_code ignored;
    fs::remove_all(staged, ignored);
    outcome.Error = footprints.Error;
    return outcome;
  }
  outcome.Parts = footprints.Parts;
  outcome.Notes = std::move(footprints.Notes);
  return outcome;
}

}  // namespace tarvik
