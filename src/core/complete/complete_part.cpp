#include "core/complete/complete_part.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "core/complete/complete_forms.h"
#include "core/complete/part_painting.h"
#include "core/script/command_names.h"

namespace tarvik {
namespace {

// The tokens of a command kept at once: the points of a longer one are read as they are drawn.
constexpr std::size_t kTokensKept = 256;

using ItemTake = std::function<void(ElementItem&&)>;
using ElementReader = void (*)(const ScriptCommand&, const CarriedSettings&, const ItemTake&);

template <auto Read>
void ReadItem(const ScriptCommand& command, const CarriedSettings& settings, const ItemTake& take) {
  if (auto element = Read(command, settings)) take(std::move(*element));
}

void ReadWireItems(const ScriptCommand& command, const CarriedSettings& settings,
                   const ItemTake& take) {
  ReadWires(command, settings, [&take](Wire&& wire) { take(std::move(wire)); });
}

ElementReader ReaderOf(const std::string& name) {
  if (name == "wire") return ReadWireItems;
  if (name == "arc") return ReadItem<ReadArc>;
  if (name == "circle") return ReadItem<ReadCircle>;
  if (name == "rect") return ReadItem<ReadRect>;
  if (name == "polygon") return ReadItem<ReadPolygon>;
  if (name == "smd") return ReadItem<ReadSmd>;
  if (name == "pad") return ReadItem<ReadPad>;
  if (name == "hole") return ReadItem<ReadHole>;
  if (name == "text") return ReadItem<ReadText>;
  if (name == "pin") return ReadItem<ReadPin>;
  return nullptr;
}

bool EndsCommand(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t\r\n\v\f");
  return last != std::string_view::npos && line[last] == ';';
}

// A line that goes on with the points of a wire or polygon: points, and what may stand between
// them, only.
bool HoldsPointsOnly(const std::vector<ScriptCommand>& commands) {
  if (commands.size() != 1 || commands[0].Tokens.empty()) return false;
  return commands[0].Tokens[0].Kind == TokenKind::kPoint &&
         EveryToken(commands[0], [](const ScriptToken& token) {
           return token.Kind == TokenKind::kPoint || token.Kind == TokenKind::kNumber ||
                  (token.Kind == TokenKind::kWord && token.Source.starts_with('@'));
         });
}

// A wire or polygon whose line ends without ";" and gives no point takes its points from the
// lines that follow, up to the one that ends the command; returns how many lines it took.
std::size_t TakeFollowingPoints(const LineList& section, std::size_t i, ScriptCommand& command) {
  if (EndsCommand(section[i])) return 0;
  const bool noPoint =
      EveryToken(command, [](const ScriptToken& token) { return token.Kind != TokenKind::kPoint; });
  if (!noPoint) return 0;
  std::size_t taken = 0;
  for (std::size_t j = i + 1; j < section.size(); ++j) {
    const std::string_view line = section[j];
    if (!HoldsPointsOnly(ReadCommands(line, kTokensKept))) break;
    // Its one command's tokens are read from the line as they are needed.
    command.Tails.push_back(line);
    ++taken;
    if (EndsCommand(line)) break;
  }
  return taken;
}

}  // namespace

PartLineReader::PartLineReader(const LineList& section, const CarriedSettings& start)
    : section_(section), settings_(start) {}

PartLineReader::LineRead PartLineReader::Read(std::size_t i, const Take& take) {
  LineRead read;
  std::vector<ScriptCommand> commands = ReadCommands(section_[i], kTokensKept);
  // The edit line may go on with commands of the part.
  const std::size_t first = i == 0 && !commands.empty() && commands[0].Name == "edit" ? 1 : 0;
  int drawing = 0;
  int drawn = 0;
  for (std::size_t k = first; k < commands.size(); ++k) {
    ScriptCommand& command = commands[k];
    const std::string name = CommandNamed(command.Name);
    const ElementReader reader = ReaderOf(name);
    if (!reader) {
      ReadTails(command);
      ApplySetting(command, settings_, &names_);
      read.Sets = true;
      continue;
    }
    if (k + 1 == commands.size() && (name == "wire" || name == "polygon")) {
      read.Following = TakeFollowingPoints(section_, i, command);
    }
    ++drawing;
    bool any = false;
    bool whole = true;
    reader(command, settings_, [&](ElementItem&& item) {
      any = true;
      PartElement element{i, settings_.GridUnit, std::move(item)};
      // What cannot be painted is left out, and the model holds only what is drawn.
      shapes_.clear();
      if (!PaintElement(element, shapes_)) {
        whole = false;
        return;
      }
      take(std::move(element), shapes_);
    });
    if (any && whole) ++drawn;
  }
  read.Coverage = drawing == 0       ? LineCoverage::kNotDrawing
                  : drawn == drawing ? LineCoverage::kDrawn
                                     : LineCoverage::kLeftOut;
  return read;
}

namespace {

// Reads every line of the part, telling take each element drawn; returns how each line fared.
std::vector<LineCoverage> ReadEveryLine(PartLineReader& reader, std::size_t count,
                                        const PartLineReader::Take& take) {
  std::vector<LineCoverage> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const PartLineReader::LineRead read = reader.Read(i, take);
    // Lines that hold the points of a command fare as its first line does.
    for (std::size_t n = 0; n <= read.Following; ++n) lines.push_back(read.Coverage);
    i += read.Following;
  }
  return lines;
}

}  // namespace

PartReading ReadCompletePart(const LineList& section, const CarriedSettings& start) {
  PartReading reading;
  reading.GridUnit = start.GridUnit;
  reading.Model.GridUnit = start.GridUnit;
  PartLineReader reader(section, start);
  const PartLineReader::Take keep = [&reading](PartElement&& element, std::vector<Shape>& shapes) {
    reading.Shapes.insert(reading.Shapes.end(), std::make_move_iterator(shapes.begin()),
                          std::make_move_iterator(shapes.end()));
    reading.Model.Elements.push_back(std::move(element));
  };
  reading.Lines = ReadEveryLine(reader, section.size(), keep);
  reading.Model.Names = std::move(reader.Names());
  return reading;
}

std::vector<LineCoverage> CompletePartCoverage(const LineList& section,
                                               const CarriedSettings& start) {
  PartLineReader reader(section, start);
  return ReadEveryLine(reader, section.size(), [](PartElement&&, std::vector<Shape>&) {});
}

}  // namespace tarvik
