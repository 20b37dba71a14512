// A symbol of a library script as a KiCad symbol (in a .kicad_sym library, in the form KiCad 6
// writes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kicad/kicad_footprint.h"
#include "core/model/part_model.h"

namespace tarvik {

struct KicadSymbol {
  std::string Text;  // the symbol's "(symbol ...)" block, indented for the library
  std::vector<KicadNote> Notes;
};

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
