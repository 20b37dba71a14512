/*
 * Writes a whole library script as a KiCad library: a .pretty folder holding one footprint file
 * for each package, and a .kicad_sym file beside it holding the device symbols and the symbols no
 * device uses. Footprints go into a new staging folder beside the target and the symbol library
 * straight into the target folder; only when both succeed does Replace put the staging folder in
 * place of any old .pretty, and on any error the staging folder is removed. Notes from the writers
 * carry line numbers within a part; AddNotes maps them through the part's section indexes and the
 * first file lines of the joined script to lines of the script file.
 */
#include "core/kicad/kicad_library.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/complete/device_picture.h"
#include "core/complete/device_reading.h"
#include "core/kicad/kicad_device.h"
#include "core/kicad/kicad_footprint.h"
#include "core/kicad/kicad_symbol.h"
#include "core/output_names.h"
#include "core/script/line_origins.h"
#include "core/script/section_index.h"
#include "core/script/utilit.h"
#include "core/script/whole_file.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Stripped whether written in upper or lower case.
constexpr std::string_view kPartExtensions[] = {".pac", ".sym", ".dev"};

// The part's name without the quotes and blanks around it and without its extension.
std::string PartBaseName(std::string_view listed) {
  // Example: " 'R0805.pac' " becomes "R0805". A name that is only an extension, such as ".pac",
  // keeps it, since the name must be longer than the extension.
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
  // mkdtemp replaces the XXXXXX with a unique suffix; the leading dot hides the folder, and
  // sitting in the target's folder keeps the later rename within one file system.
  std::string pattern = (folder / ("." + library + ".pretty.XXXXXX")).native();
  if (mkdtemp(pattern.data()) == nullptr) {
    return "cannot make a folder in '" + folder.native() + "': " + std::strerror(errno);
  }
  // made is set only when the folder was made.
  made = pattern;
  return {};
}

// Why the library at path must not be replaced, or an empty text.
std::string RefusalOf(const fs::path& path) {
  // lstat looks at a link itself rather than at what it points to.
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    // Nothing there yet is no refusal; any other failure to look refuses with its reason.
    return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
  }
  if (S_ISLNK(info.st_mode)) return "it is a link";
  if (!S_ISDIR(info.st_mode)) return "it is not a folder";
  return {};
}

// Puts the staged library in place of the one at target, if any, as a whole.
std::string Replace(const fs::path& staged, const fs::path& target) {
  std::error_code error;
  // With nothing at the target the staged folder is just renamed there.
  if (!fs::exists(fs::symlink_status(target))) {
    fs::rename(staged, target, error);
    return error ? "cannot rename into '" + target.native() + "': " + error.message() : "";
  }
  // The old library is moved aside first so it can be put back if the second rename fails.
  std::string aside = staged.native() + ".old";
  fs::rename(target, aside, error);
  if (error) return "cannot move '" + target.native() + "' aside: " + error.message();
  fs::rename(staged, target, error);
  if (error) {
    std::error_code ignored;
    // Putting the old library back is attempted, and its own failure is not reported.
    fs::rename(aside, target, ignored);
    return "cannot rename into '" + target.native() + "': " + error.message();
  }
  // The new library already stands, so an error removing the old copy is not returned.
  fs::remove_all(aside, error);
  return {};
}

// The script's lines joined as the lists join them, with the file line each starts at.
struct JoinedScript {
  LineList Lines;
  // FileLines[i] is the file line where Lines[i] starts.
  std::vector<std::int32_t> FileLines;
};

// Filled by the writers as they go; a non-empty Error stops any further writing.
struct Written {
  std::size_t Parts = 0;
  std::vector<std::string> Notes;
  std::string Error;
};

void AddNotes(const fs::path& scriptPath, const JoinedScript& script, const CompletePart& part,
              const std::vector<KicadNote>& notes, Written& written) {
  const std::vector<std::int32_t> indexes = SectionLineIndexes(part.Record, script.Lines.size());
  for (const KicadNote& note : notes) {
    const std::size_t index = note.Line < indexes.size() ? indexes[note.Line] : 0;
    const std::int32_t fileLine = index < script.FileLines.size() ? script.FileLines[index] : 0;
    written.Notes.push_back(scriptPath.native() + ':' + std::to_string(fileLine) + ": " +
                            note.What);
  }
}

PartModel ModelOf(const JoinedScript& script, const CompletePart& part) {
  // The part is read again from its section lines on every call.
  return ReadCompletePart(SectionLines(script.Lines, part.Record), part.Start).Model;
}

void WriteFootprints(const fs::path& scriptPath, JoinedScript& script,
                     const CompletePartList& packages, const std::vector<std::string>& names,
                     const fs::path& staged, Written& written) {
  // names is parallel to packages; the first file that cannot be written stops the loop and its
  // notes are not added.
  for (std::size_t i = 0; i < packages.size(); ++i) {
    const KicadFootprint footprint =
        KicadFootprintOf(names[i], packages[i].Record.Descr, ModelOf(script, packages[i]));
    const fs::path file = staged / (names[i] + ".kicad_mod");
    if (std::string error = WriteWholeFile(file, footprint.Text); !error.empty()) {
      written.Error = "cannot write '" + file.native() + "': " + error;
      return;
    }
    AddNotes(scriptPath, script, packages[i], footprint.Notes, written);
    ++written.Parts;
  }
}

// The names of a device's symbols: the device's own for its one package variant (or none),
// DEVICE_VARIANT for each of several.
std::vector<std::string> DeviceSymbolNames(const std::string& device, const DeviceModel& model,
                                           OutputNamer& namer) {
  std::vector<std::string> names;
  // Zero or one variant gives one symbol named after the device.
  if (model.Variants.size() <= 1) {
    names.push_back(namer.Next(device));
    return names;
  }
  for (const DeviceVariant& variant : model.Variants) {
    // Several variants give DEVICE_VARIANT, or the device's name for an unnamed variant, each
    // passed through the namer: variants "N" and "D" of "LM358" give "LM358_N" and "LM358_D".
    names.push_back(namer.Next(variant.Name.empty() ? device : device + "_" + variant.Name));
  }
  return names;
}

// Devices become symbols of their own, one for each package variant, their gates units; a
// symbol no device uses is written alone with its pin names. A symbol a device uses is not
// written again alone: its pins would carry no pad numbers.
class SymbolsWriter {
 public:
  SymbolsWriter(const fs::path& scriptPath, JoinedScript& script, const std::string& library,
                const CompletePartList& packages, const std::vector<std::string>& packageNames,
                Written& written)
      : scriptPath_(scriptPath),
        script_(script),
        library_(library),
        packages_(packages),
        packageNames_(packageNames),
        written_(written),
        symbols_(BuildCompleteList(script.Lines, kSymbols)),
        reported_(symbols_.size(), false),
        used_(symbols_.size(), false) {
    // Every symbol's model is read once here; models_ is parallel to symbols_.
    for (const CompletePart& symbol : symbols_) models_.push_back(ModelOf(script_, symbol));
    // Found by name as a device's lines name them, the first of a name winning.
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
      symbolAt_.try_emplace(PartNameKey(symbols_[i].Record.Name), i);
    }
    for (std::size_t i = 0; i < packages_.size(); ++i) {
      packageAt_.try_emplace(PartNameKey(packages_[i].Record.Name), i);
    }
    // One empty slot per package, filled the first time its pads are asked for.
    pads_.resize(packages_.size());
  }

  std::vector<KicadSymbol> Write() {
    // Devices are written first so used_ marks their symbols before the lone symbols are written;
    // Write moves out_ away, so it serves a single call.
    for (const CompletePart& device : BuildCompleteList(script_.Lines, kDevices)) {
      WriteDevice(device);
    }
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
      if (used_[i]) continue;
      // Lone symbols take names from the same namer_ as the device symbols.
      out_.push_back(KicadSymbolOf(namer_.Next(PartBaseName(symbols_[i].Record.Name)),
                                   symbols_[i].Record.Descr, models_[i]));
      AddNotes(scriptPath_, script_, symbols_[i], out_.back().Notes, written_);
    }
    return std::move(out_);
  }

 private:
  void WriteDevice(const CompletePart& device) {
    const DeviceModel model = ReadDevice(SectionLines(script_.Lines, device.Record), device.Start);
    const std::string deviceName = PartBaseName(device.Record.Name);
    const std::vector<std::string> names = DeviceSymbolNames(deviceName, model, namer_);
    std::vector<std::optional<std::size_t>> gateSymbols;
    for (const DeviceGate& gate : model.Gates) {
      // A gate whose symbol is not found gets no index and marks nothing used.
      gateSymbols.push_back(Find(symbolAt_, gate.Symbol));
      if (gateSymbols.back()) used_[*gateSymbols.back()] = true;
    }
    std::vector<KicadNote> deviceNotes;
    for (std::size_t v = 0; v < names.size(); ++v) {
      // v is the variant index; with no variants names still has one entry and index 0 draws no
      // package.
      KicadDeviceSymbol symbol =
          KicadDeviceSymbolOf(names[v], deviceName, device.Record.Descr, model, v, Parts());
      // What every variant meets (a missing symbol) is told once.
      for (KicadNote& note : symbol.Notes) {
        // A note with the same line and text as one already kept is dropped.
        const bool told = std::any_of(
            deviceNotes.begin(), deviceNotes.end(),
            [&](const KicadNote& n) { return n.Line == note.Line && n.What == note.What; });
        if (!told) deviceNotes.push_back(std::move(note));
      }
      // A symbol's own approximations are told once, however many gates and variants use it.
      for (std::size_t g = 0; g < gateSymbols.size() && g < symbol.GateNotes.size(); ++g) {
        // reported_ spans all devices, so a symbol's gate notes are added only the first time any
        // gate of any device uses it.
        if (!gateSymbols[g] || reported_[*gateSymbols[g]]) continue;
        reported_[*gateSymbols[g]] = true;
        AddNotes(scriptPath_, script_, symbols_[*gateSymbols[g]], symbol.GateNotes[g], written_);
      }
      // Notes are already gathered, so the symbol is kept with none of its own.
      out_.push_back({std::move(symbol.Text), {}});
    }
    // The device's notes are added once, after all its variants.
    AddNotes(scriptPath_, script_, device, deviceNotes, written_);
  }

  KicadDeviceParts Parts() {
    // The lambdas capture this, so the parts serve only while the writer lives.
    return {[this](std::string_view name) -> const PartModel* {
              const std::optional<std::size_t> symbol = Find(symbolAt_, name);
              return symbol ? &models_[*symbol] : nullptr;
            },
            [this](std::string_view name) -> std::string {
              const std::optional<std::size_t> package = Find(packageAt_, name);
              // The footprint is named "library:NAME" with the same name its .kicad_mod file was
              // given.
              return package ? library_ + ":" + packageNames_[*package] : std::string();
            },
            [this](std::string_view name) -> std::vector<std::string> {
              const std::optional<std::size_t> package = Find(packageAt_, name);
              return package ? PadsOf(*package) : std::vector<std::string>();
            }};
  }

  static std::optional<std::size_t> Find(const std::unordered_map<std::string, std::size_t>& parts,
                                         std::string_view name) {
    // Names are looked up lowered to ASCII.
    const auto found = parts.find(LowerAscii(name));
    if (found == parts.end()) return std::nullopt;
    return found->second;
  }

  // The pad names of a package, read once.
  const std::vector<std::string>& PadsOf(std::size_t package) {
    // The reference returned stays valid because pads_ is never resized after construction; pads
    // come first, then SMDs.
    if (!pads_[package]) {
      const PartModel model = ModelOf(script_, packages_[package]);
      std::vector<std::string> pads;
      for (const Pad* pad : ElementsOf<Pad>(model)) pads.push_back(pad->Name.Shown);
      for (const Smd* smd : ElementsOf<Smd>(model)) pads.push_back(smd->Name.Shown);
      pads_[package] = std::move(pads);
    }
    return *pads_[package];
  }

  // These refer to the caller's objects, which must outlive the writer.
  const fs::path& scriptPath_;
  JoinedScript& script_;
  const std::string& library_;
  const CompletePartList& packages_;
  const std::vector<std::string>& packageNames_;
  Written& written_;
  CompletePartList symbols_;
  std::vector<PartModel> models_;
  std::vector<bool> reported_;
  std::vector<bool> used_;
  std::unordered_map<std::string, std::size_t> symbolAt_;
  std::unordered_map<std::string, std::size_t> packageAt_;
  std::vector<std::optional<std::vector<std::string>>> pads_;
  OutputNamer namer_;
  std::vector<KicadSymbol> out_;
};

void WriteSymbols(const fs::path& scriptPath, JoinedScript& script, const std::string& library,
                  const CompletePartList& packages, const std::vector<std::string>& packageNames,
                  const fs::path& file, Written& written) {
  const std::vector<KicadSymbol> symbols =
      SymbolsWriter(scriptPath, script, library, packages, packageNames, written).Write();
  if (std::string error = WriteWholeFile(file, KicadSymbolLibrary(symbols)); !error.empty()) {
    written.Error = "cannot write '" + file.native() + "': " + error;
    return;
  }
  // Parts counts both the footprints and every symbol written.
  written.Parts += symbols.size();
}

}  // namespace

std::vector<std::string> KicadPartNames(const CompletePartList& packages) {
  // A namer of its own, so the names depend only on the packages and their order; the footprint
  // files and footprint fields both use them.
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
  // A target that is a link or not a folder is left alone and nothing is written.
  if (std::string refusal = RefusalOf(target); !refusal.empty()) {
    outcome.Error = "'" + target.native() + "' is left alone: " + refusal;
    return outcome;
  }
  fs::path staged;
  if (std::string error = MakeStagingFolder(folder, library, staged); !error.empty()) {
    outcome.Error = error;
    return outcome;
  }
  // FileLines comes from FirstFileLines over the raw lines.
  JoinedScript script{rawLines, FirstFileLines(rawLines)};
  Written written;
  const CompletePartList packages = BuildCompleteList(script.Lines, kPackages);
  const std::vector<std::string> packageNames = KicadPartNames(packages);
  WriteFootprints(scriptPath, script, packages, packageNames, staged, written);
  // The symbol library is written only when every footprint was.
  if (written.Error.empty()) {
    WriteSymbols(scriptPath, script, library, packages, packageNames,
                 folder / (library + ".kicad_sym"), written);
  }
  // The staged folder replaces the target only when nothing failed.
  if (written.Error.empty()) written.Error = Replace(staged, target);
  if (!written.Error.empty()) {
    std::error_code ignored;
    // On any error the staged folder is removed and no parts or notes are returned.
    fs::remove_all(staged, ignored);
    outcome.Error = written.Error;
    return outcome;
  }
  outcome.Parts = written.Parts;
  outcome.Notes = std::move(written.Notes);
  return outcome;
}

}  // namespace tarvik
