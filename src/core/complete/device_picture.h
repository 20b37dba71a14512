// A device's picture: its gates drawn as their symbols at their Add places with their gate
// names, the package of one of its variants (the first unless another is asked for) beside them,
// and below them a table of its prefix, value setting, technologies, variants and connections
// (gate, pin, pads). A symbol or package the script does not hold is named as missing and the rest
// is drawn.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/model/device_model.h"
#include "core/script/line_list.h"

namespace tarvik {

// The table's texts, on the info layer.
inline constexpr int kDeviceTableLayer = 97;
// Gate names, on the names layer.
inline constexpr int kGateNameLayer = 95;

// Where a connection of the drawn variant lies in the picture, in mils.
using ConnectionPlace = ConnectionShown<ShapePoint>;

struct DeviceReading {
  DeviceModel Device;
  // Its package variants as the table names them ("SO14 (variant D)"), and the one drawn.
  std::vector<std::string> Variants;
  std::size_t Variant = 0;
  PartReading Picture;                       // its shapes; its model holds no elements of its own
  std::vector<ConnectionPlace> Connections;  // of the drawn variant, in the order of its lines
  // What the script does not hold: "symbol NAND of gate A", "package DIL14".
  std::vector<std::string> Missing;
};

// A listed part's name (quoted, with its extension) as a device's lines name it: without quotes
// and extension, lower-cased.
std::string PartNameKey(std::string_view name);

// The part a device's Add or Package line names (without extension, in any case); null when the
// script holds none.
const CompletePart* FindNamedPart(const CompletePartList& parts, std::string_view name);

// The symbols and packages of a listed script by the names devices give them. Each kind is listed
// when a name of it is first asked for and kept: every device drawn after the first finds its
// parts at once, where listing them again would take a pass over the whole script each time.
// Safe from any thread.
class NamedParts {
 public:
  explicit NamedParts(ListedScript script);

  const ListedScript& Script() const { return script_; }
  // The part FindNamedPart finds among the script's parts of the kind; null when there is none.
  // It stays as long as these parts.
  const CompletePart* Find(int kind, std::string_view name) const;

 private:
  struct Kind {
    CompletePartList Parts;
    // Where the first part of each name key lies in Parts.
    std::unordered_map<std::string, std::size_t> FirstOf;
  };

  const ListedScript script_;
  mutable std::mutex mutex_;
  mutable std::map<int, Kind> kinds_;
};

// device: a part of kind kDevices listed from the script; variant: the place of the package
// variant to draw among its Package lines, the first when it has no such variant.
DeviceReading ReadDevicePicture(const NamedParts& parts, const CompletePart& device,
                                std::size_t variant = 0);
DeviceReading ReadDevicePicture(const ListedScript& script, const CompletePart& device,
                                std::size_t variant = 0);
// lines: the whole script, continued lines joined.
DeviceReading ReadDevicePicture(const LineList& lines, const CompletePart& device,
                                std::size_t variant = 0);

// What the complete drawing draws for a listed part of any kind.
PartReading ReadListedPart(const ListedScript& script, const CompletePart& part);
PartReading ReadListedPart(const LineList& lines, const CompletePart& part);

}  // namespace tarvik
