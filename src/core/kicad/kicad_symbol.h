// A symbol of a library script as a KiCad symbol (in a .kicad_sym library, in the form KiCad 6
// writes).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/complete/part_shapes.h"
#include "core/kicad/kicad_footprint.h"
#include "core/model/part_model.h"

namespace tarvik {

// Longest description a symbol keeps: KiCad shows it on one line of its chooser.
inline constexpr std::size_t kKicadDescriptionBytes = 200;

struct KicadSymbol {
  std::string Text;  // the symbol's "(symbol ...)" block, indented for the library
  std::vector<KicadNote> Notes;
};

// A property of a symbol: reference, value, footprint, datasheet, description or one of its own.
struct KicadField {
  std::string Name;
  std::string Value;  // script bytes
  double XMils = 0, YMils = 0;
  bool Hidden = true;
};

// The numbers a pin gets: the first for the pin itself, each further one for a hidden pin
// stacked on it (KiCad's way to connect one pin to several pads).
using KicadPinNumbering = std::function<std::vector<std::string>(const Pin& pin)>;

// A symbol's model as the graphics and pins of a KiCad unit, in millimetres with y up.
struct KicadUnit {
  std::string Graphics;  // lines of the body
  std::string Pins;      // lines of the pins
  std::vector<KicadNote> Notes;
  std::optional<ShapePoint> NameAt;   // where ">NAME" stands, in mils
  std::optional<ShapePoint> ValueAt;  // where ">VALUE" stands
  bool PinNamesShown = false;
  bool PinNumbersShown = false;  // whether a pin of the script shows its pad
};
KicadUnit KicadUnitOf(const PartModel& model, const KicadPinNumbering& numbering);

struct KicadSymbolHead {
  std::string Name;
  std::vector<KicadField> Fields;  // in order: Reference, Value, Footprint, Datasheet, others
  bool PinNamesShown = false;
  bool PinNumbersShown = false;
};
// The symbol's block: units[0] is drawn in every unit, units[k] is the k-th unit (lines inside
// its "(symbol NAME_k_1 ...)").
std::string KicadSymbolText(const KicadSymbolHead& head, const std::vector<std::string>& units);

// The symbol named name: its pins numbered 1, 2... in script order (the numbers hidden, as a
// symbol alone names no pads) with their names, directions and marks, its wires, arcs,
// circles, rectangles, polygons and texts as the symbol's graphics, ">NAME" and ">VALUE" as the
// places of the reference and value. Coordinates are in millimetres with y up, as KiCad's
// symbols have them.
KicadSymbol KicadSymbolOf(std::string_view name, std::string_view description,
                          const PartModel& model);

// The whole library file around the symbols' blocks.
std::string KicadSymbolLibrary(const std::vector<KicadSymbol>& symbols);

}  // namespace tarvik
