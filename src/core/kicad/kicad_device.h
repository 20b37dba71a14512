// A device of a library script as a KiCad symbol (in a .kicad_sym library, in the form KiCad 6
// writes): each gate a unit, each pin numbered by the pads its Connect lines give.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kicad/kicad_writer.h"
#include "core/model/device_model.h"
#include "core/model/part_model.h"

namespace tarvik {

// What a device names, as the library has it.
struct KicadDeviceParts {
  // The model of the symbol a gate names; null when the script holds none.
  std::function<const PartModel*(std::string_view symbol)> Symbol;
  // The footprint of a package as the symbol names it ("LIBRARY:NAME"); empty when the script
  // holds none.
  std::function<std::string(std::string_view package)> Footprint;
  // The names of the pads of a package; none when the script holds none.
  std::function<std::vector<std::string>(std::string_view package)> Pads;
};

struct KicadDeviceSymbol {
  std::string Text;              // the symbol's "(symbol ...)" block, indented for the library
  std::vector<KicadNote> Notes;  // at lines of the device
  std::vector<std::vector<KicadNote>> GateNotes;  // for each gate, at lines of its symbol
};

// The symbol named name for the device deviceName with the package of its variant-th variant
// (none when the device has no package): each gate a unit holding its symbol's graphics and
// pins as the symbol has them (not where the Add line puts the gate), each pin numbered by the
// pads its Connect lines give, a pin of several pads stacked with a hidden pin for each further
// pad. A pin connected to no pad of a device with a package is noted and numbered NC1, NC2...
// A gate whose symbol is missing gets its connected pins in a column. Reference is the prefix
// (U when none), Value the device name, Footprint the variant's package; technologies and
// attributes become hidden fields.
KicadDeviceSymbol KicadDeviceSymbolOf(std::string_view name, std::string_view deviceName,
                                      std::string_view description, const DeviceModel& device,
                                      std::size_t variant, const KicadDeviceParts& parts);

}  // namespace tarvik
