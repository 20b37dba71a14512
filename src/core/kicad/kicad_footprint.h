// A package of a library script as a KiCad footprint file (.kicad_mod, in the form KiCad 6 writes
// and KiCad 7 and 8 read).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/kicad/kicad_writer.h"
#include "core/model/part_model.h"

namespace tarvik {

struct KicadFootprint {
  std::string Text;  // the whole file
  std::vector<KicadNote> Notes;
};

// The footprint of the package named name (as its file is named, without extension) with its
// description. Pads, SMDs and holes become KiCad pads; wires, arcs, circles, rectangles and
// polygons graphics on the layer KicadLayerOf gives; texts keep their size, place and alignment,
// ">NAME" becoming the reference and ">VALUE" the value. Coordinates are in millimetres with y
// pointing down, as KiCad has them.
KicadFootprint KicadFootprintOf(std::string_view name, std::string_view description,
                                const PartModel& model);

}  // namespace tarvik
