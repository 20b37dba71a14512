#include "core/complete/complete_part.h"

#include "core/complete/complete_forms.h"
#include "core/complete/part_painting.h"

namespace tarvik {
namespace {

using ElementReader = std::optional<ElementItem> (*)(const ScriptCommand&, const CarriedSettings&);

template <auto Read>
std::optional<ElementItem> ReadItem(const ScriptCommand& command, const CarriedSettings& settings) {
  auto element = Read(command, settings);
  if (!element) return std::nullopt;
  return ElementItem(std::move(*element));
}

ElementReader ReaderOf(const std::string& name) {
  if (name == "wire") return ReadItem<ReadWire>;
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

}  // namespace

PartReading ReadCompletePart(const LineList& section, const CarriedSettings& start) {
  PartReading reading;
  reading.GridUnit = start.GridUnit;
  reading.Model.GridUnit = start.GridUnit;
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
      const ElementReader reader = ReaderOf(command.Name);
      if (!reader) {
        ApplySetting(command, settings, &reading.Model.Names);
        continue;
      }
      ++drawing;
      std::optional<ElementItem> item = reader(command, settings);
      if (!item) continue;
      PartElement element{i, settings.GridUnit, std::move(*item)};
      // What cannot be painted is left out, and the model holds only what is drawn.
      if (!PaintElement(element, reading.Shapes)) continue;
      reading.Model.Elements.push_back(std::move(element));
      ++drawn;
    }
    reading.Lines.push_back(drawing == 0       ? LineCoverage::kNotDrawing
                            : drawn == drawing ? LineCoverage::kDrawn
                                               : LineCoverage::kLeftOut);
  }
  return reading;
}

}  // namespace tarvik
