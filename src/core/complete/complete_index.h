// Listing the parts of a script for the complete drawing: an "edit" line in any case naming a
// ".pac", ".sym" or ".dev" in any case starts a part, and each part keeps the settings that running
// the script from its top leaves in force at that line, so that it can be drawn alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/large_memory.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/part_settings.h"
#include "core/script/script_index.h"

namespace tarvik {

// Both packages and symbols, for BuildCompleteList; devices (kDevices) are listed on their own.
inline constexpr int kBothKinds = 0;
// Packages, symbols and devices in one listing, for finding parts by name.
inline constexpr int kEveryKind = -1;

// What a listing is for: drawing its parts needs the settings in force at each part; finding
// them by name or description does not, and the listing then leaves them as they start.
enum class ListedFor : std::uint8_t { kDrawing, kFinding };

// Layers a part draws on before it selects one.
inline constexpr int kPackageStartLayer = kSilkscreenTopLayer;
inline constexpr int kSymbolStartLayer = kSymbolOutlineLayer;

struct CompletePart {
  // Line range, description range, name and description as the classic list keeps them: the
  // name as written after "edit" (quotes included), the description cleaned.
  RPacInfo Record;
  int Kind = kPackages;
  // In force at the part's edit line. Its unit is the one the last grid line naming a unit
  // before that line chose, else the file's first such, else the fallback unit; its layer is
  // the kind's start layer when no layer command came before.
  CarriedSettings Start;
  // Where its lines lie in the text of the script index it was listed from: from its edit line
  // to the line after its last. Both 0 when it was listed from lines.
  std::size_t TextStart = 0;
  std::size_t TextEnd = 0;
  // Where its description lies in the listing's DescriptionText, when the listing kept them
  // apart from the records: in which block, from which byte, how many bytes.
  std::uint32_t DescrBlock = 0;
  std::size_t DescrAt = 0;
  std::size_t DescrSize = 0;
};
// A listing of a large script runs to tens of megabytes, filled at once: in huge pages where the
// system offers them.
using CompletePartList = std::vector<CompletePart, LargeAllocator<CompletePart>>;

// Joins continued lines, as BuildPacList does, then lists the parts of the given kind
// (kPackages, kSymbols or kBothKinds) in file order. A description runs from a line whose first
// word is "description" to the first ";" outside quotes. Any edit line ends the part before it.
CompletePartList BuildCompleteList(LineList& lines, int kind);
// The same from a script's index, one joined line at a time, keeping no copy of its lines.
CompletePartList BuildCompleteList(const ScriptIndex& script, int kind,
                                   ListedFor purpose = ListedFor::kDrawing);
// The cleaned descriptions of a listing's parts, one after another, in a block for each stretch
// listed at once: in huge pages rather than a string each, which for a large listing would take
// most of its time and memory.
using DescriptionBlock = std::vector<char, LargeAllocator<char>>;
using DescriptionText = std::vector<DescriptionBlock>;

// The same parts as listed for finding (ListedFor::kFinding), found from the lines the index marks
// as opening parts and descriptions: in time that grows with the parts, not with the text. Their
// settings are left as they start; PartStarts settles them when they are wanted. Given
// descriptions, their descriptions take its place rather than going to their records.
// Large scripts are listed in stretches at once, on as many cores as pay.
CompletePartList ListMarkedParts(const ScriptIndex& script, int kind,
                                 DescriptionText* descriptions = nullptr);
// The same listed in at most `pieces` stretches at once, each on a thread of its own but the first.
CompletePartList ListMarkedParts(const ScriptIndex& script, int kind, DescriptionText* descriptions,
                                 std::size_t pieces);
// The description of a part whose listing kept them in descriptions.
std::string_view DescriptionIn(const DescriptionText& descriptions, const CompletePart& part);

// What settles a part's settings lazily, one stretch of the text at a time.
// The unit in force at the top of the script: its first grid line's that names one, outside
// descriptions; else the fallback unit.
std::uint8_t FirstUnitOf(const ScriptIndex& script);
// In force at the top of a script whose first unit is firstUnit.
CarriedSettings SettingsAtTextStart(std::uint8_t firstUnit);
// Told the settings in force at an edit line, with where the line lies in the text.
using EditSettingsTake = std::function<void(std::size_t offset, const CarriedSettings& inForce)>;
// In force at byte `to`, where a joined line begins, when inForce was in force at byte `from`,
// where an edit line begins, or the text does; atEdit is told them at each edit line between.
CarriedSettings SettingsAt(const ScriptIndex& script, std::size_t from, std::size_t to,
                           const CarriedSettings& inForce, const EditSettingsTake& atEdit);
// A part's settings from those in force at its edit line: the kind's start layer until a layer
// command selects one.
CarriedSettings PartStartSettings(CarriedSettings inForce, int kind);

// A part as soon as a listing has read it whole.
using PartTake = std::function<void(CompletePart&& part)>;

// Each part of a script file of the kind, listed for finding (ListedFor::kFinding) as the file is
// read in pieces, handed to take as soon as it ends: neither the text nor the parts are kept.
// Parts already taken stand when the reading fails later; the result says why it failed.
ScannedFile ForEachPartOfFile(const std::string& path, int kind, std::uint64_t maxBytes,
                              const PartTake& take);

// The parts of a script file read in pieces, keeping none of its text, for finding parts by name
// (ListedFor::kFinding); or why the file could not be read, and none.
struct CompleteFileListing {
  CompletePartList Parts;
  std::string Error;
  bool TooLarge = false;  // the file holds more than the bytes allowed
  bool Ok() const { return Error.empty(); }
};
CompleteFileListing ListPartsOfFile(const std::string& path, int kind,
                                    std::uint64_t maxBytes = kNoSizeLimit);
// The same from a text given in pieces of pieceSize bytes, as a file is read.
CompletePartList ListPartsInPieces(std::string_view text, std::size_t pieceSize, int kind);
// The lines of a part listed from script, as SectionLines gives them from its joined lines.
LineList CompletePartLines(const ScriptIndex& script, const CompletePart& part);

// A listed script, wherever it was listed from: the lines of each of its parts, and its parts of
// a kind (a device's picture looks up the symbols and packages it names).
struct ListedScript {
  std::function<LineList(const CompletePart&)> PartLines;
  std::function<CompletePartList(int kind)> Parts;
};
// From the joined lines it was listed from, which must outlive what is returned.
ListedScript ListedFrom(const LineList& joined);
// From the index it was listed from, held as long as what is returned.
ListedScript ListedFrom(std::shared_ptr<const ScriptIndex> script);

// As BuildCompleteList, for lines whose continued lines are joined already.
CompletePartList ListJoinedParts(const LineList& lines, int kind);

// The names of the parts with their records, as the lists of the viewer hold them.
PacNameList NamesOf(const CompletePartList& parts);

// The part whose edit line has the given index; null when there is none.
const CompletePart* FindPartAt(const CompletePartList& parts, std::int32_t lineStart);

}  // namespace tarvik
