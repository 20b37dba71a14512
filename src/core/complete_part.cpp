/*
 * Reads one part line by line, sending each drawing command to its reader and every other command
 * to ApplySetting, which changes the settings carried to later commands and lines. Order matters:
 * a setting affects only the shapes read after it. Each line is then marked as not drawing, drawn,
 * or left out.
 */
#include "core/complete_part.h"

#include "core/complete_forms.h"

namespace tarvik {
namespace {

using CommandReader = bool (*)(const ScriptCommand&, const CarriedSettings&, std::vector<Shape>&);

// Matches the command name exactly; null marks a command that only changes settings.
CommandReader ReaderOf(const std::string& name) {
  if (name == "wire") return ReadWire;
  if (name == "arc") return ReadArc;
  if (name == "circle") return ReadCircle;
  if (name == "rect") return ReadRect;
  if (name == "polygon") return ReadPolygon;
  if (name == "smd") return ReadSmd;
  if (name == "pad") return ReadPad;
  if (name == "hole") return ReadHole;
  if (name == "text") return ReadText;
  if (name == "pin") return ReadPin;
  return nullptr;
}

}  // namespace

PartReading ReadCompletePart(const LineList& section, const CarriedSettings& start) {
  PartReading reading;
  reading.GridUnit = start.GridUnit;
  reading.Lines.reserve(section.size());
  CarriedSettings settings = start;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const std::vector<ScriptCommand> commands = ReadCommands(section[i]);
    // The edit line may go on with commands of the part.
    const std::size_t first = i == 0 && !commands.empty() && commands[0].Name == "edit" ? 1 : 0;
    int drawing = 0;
    int drawn = 0;
    for (std::size_t k = first; k < commands.size(); ++k) {
      const ScriptCommand& command = commands[k];
      if (const CommandReader reader = ReaderOf(command.Name)) {
        ++drawing;
        // A failed reader adds no shapes and changes no settings, so the commands after it read as
        // before.
        if (reader(command, settings, reading.Shapes)) ++drawn;
      } else {
        ApplySetting(command, settings, &reading.Names);
      }
    }
    // A line with a good wire and a bad arc counts drawing 2 and drawn 1, so it is left out.
    reading.Lines.push_back(drawing == 0       ? LineCoverage::kNotDrawing
                            : drawn == drawing ? LineCoverage::kDrawn
                                               : LineCoverage::kLeftOut);
  }
  return reading;
}

}  // namespace tarvik
