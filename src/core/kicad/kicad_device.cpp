/*
 * Turns a device model into the text of one KiCad symbol for one chosen variant. Each gate's
 * symbol model, or a column of loose pins when the symbol is missing, becomes a unit through
 * KicadUnitOf, and one PinNumbers object numbers the pins of all gates in turn from that variant's
 * connections. Notes about the device gather in Notes, and notes about each gate's own symbol in
 * GateNotes, one entry per gate. The fields come last, placed where the first units put ">NAME"
 * and ">VALUE", and KicadSymbolText joins head and units.
 */
#include "core/kicad/kicad_device.h"

#include <optional>
#include <set>
#include <utility>

#include "core/kicad/kicad_symbol.h"
#include "core/kicad/kicad_text.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// The column of pins standing in for a missing symbol, in mils.
constexpr double kLoosePinPitch = 100;
// A loose pin starts one length left of the origin, at x = -100, and each further pin goes 100
// lower: y = 0, -100, -200.
constexpr double kLoosePinLength = 100;

// Gate and pin names compare without regard to ASCII case, so gate "G1" matches "g1".
bool SameName(std::string_view a, std::string_view b) {
  return LowerAscii(a) == LowerAscii(b);
}

// The connections of the drawn variant.
std::vector<const DeviceConnection*> ConnectionsOf(const DeviceModel& device,
                                                   const DeviceVariant* variant) {
  std::vector<const DeviceConnection*> found;
  // Without a drawn variant no pin is connected, so every pin is numbered as unpackaged.
  if (variant == nullptr) return found;
  for (const DeviceConnection& connection : device.Connections) {
    // Variant names are matched exactly, case included, unlike gate and pin names.
    if (connection.Variant == variant->Name) found.push_back(&connection);
  }
  return found;
}

// A stand-in for a gate whose symbol the script does not hold: its connected pins in a column.
PartModel LoosePins(const DeviceGate& gate, const std::vector<const DeviceConnection*>& connected) {
  PartModel model;
  model.GridUnit = kUnitMil;
  double y = 0;
  for (const DeviceConnection* connection : connected) {
    // Only this gate's connections give pins; the list holds those of every gate of the variant.
    if (!SameName(connection->Gate, gate.Name)) continue;
    Pin pin;
    pin.Name.Shown = connection->Pin;
    pin.At = {static_cast<float>(-kLoosePinLength), static_cast<float>(y), 0};
    pin.LengthMils = kLoosePinLength;
    pin.Direction = PinDirection::kPas;
    // Each loose pin carries the gate's line, so notes on it point at the device's Add line.
    model.Elements.push_back({gate.Line, kUnitMil, pin});
    y -= kLoosePinPitch;
  }
  return model;
}

// Numbers the pins of one gate after another.
class PinNumbers {
 public:
  // Every pad name of the package and every pad any connection names is kept lowered, so
  // FreeNumber never hands out a name a pad already has.
  PinNumbers(std::vector<const DeviceConnection*> connected, bool packaged,
             const std::vector<std::string>& packagePads)
      : connected_(std::move(connected)), packaged_(packaged) {
    // A number a pad has would connect the pin to that pad on the board.
    for (const std::string& pad : packagePads) padNames_.insert(LowerAscii(pad));
    for (const DeviceConnection* connection : connected_) {
      for (const std::string& pad : connection->PadNames()) padNames_.insert(LowerAscii(pad));
    }
  }

  std::vector<std::string> Of(const DeviceGate& gate, const Pin& pin,
                              std::vector<KicadNote>& notes) {
    // Without a package pins are numbered 1, 2, 3... in the order Of is called, running on across
    // gates.
    if (!packaged_) return {std::to_string(++unpackaged_)};
    for (const DeviceConnection* connection : connected_) {
      // The first connection of this gate and pin that names pads wins; one naming none falls
      // through to the next.
      if (!SameName(connection->Gate, gate.Name) || !SameName(connection->Pin, pin.Name.Shown)) {
        continue;
      }
      std::vector<std::string> pads = connection->PadNames();
      if (!pads.empty()) return pads;
    }
    // A pin with no pads gets a free NC number and a note at the gate's line.
    const std::string number = FreeNumber();
    notes.push_back({gate.Line, "pin " + gate.Name + "." + pin.Name.Shown +
                                    " is connected to no pad: numbered " + number});
    return {number};
  }

 private:
  // NC1, NC2... skipping pad names of the package.
  std::string FreeNumber() {
    std::string number;
    // If the package has a pad "nc1", the first number handed out is NC2; the count goes on from
    // there for the next pin.
    do {
      number = "NC" + std::to_string(++unconnected_);
    } while (padNames_.contains(LowerAscii(number)));
    return number;
  }

  std::vector<const DeviceConnection*> connected_;
  bool packaged_;
  std::set<std::string> padNames_;
  // Counters kept across calls, so numbers stay unique over all gates of the symbol.
  int unpackaged_ = 0;
  int unconnected_ = 0;
};

// Empty words are skipped and the rest joined by single spaces: {"", "A", "B"} gives "A B".
std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

// Technologies and attributes as hidden fields; an attribute named as a field already there
// is left out and noted.
void AddOwnFields(const DeviceModel& device, std::vector<KicadField>& fields,
                  std::vector<KicadNote>& notes) {
  // A name is taken if it starts with "ki_" in any case or matches, ignoring case, any field
  // already in the list, including those added before it.
  const auto taken = [&fields](std::string_view name) {
    if (LowerAscii(name).starts_with("ki_")) return true;
    for (const KicadField& field : fields) {
      if (SameName(field.Name, name)) return true;
    }
    return false;
  };
  // Pushed before the attributes, so an attribute named "technologies" counts as taken and is left
  // out.
  if (const std::string technologies = Joined(device.Technologies); !technologies.empty()) {
    fields.push_back({"Technologies", technologies});
  }
  for (const DeviceAttribute& attribute : device.Attributes) {
    if (attribute.Name.empty() || taken(attribute.Name)) {
      notes.push_back(
          {0, "attribute '" + attribute.Name + "' is named as a field already there: left out"});
      continue;
    }
    fields.push_back({attribute.Name, attribute.Value});
  }
}

// Where the first gates' symbols put ">NAME" and ">VALUE".
struct FieldPlaces {
  std::optional<ShapePoint> Name;
  std::optional<ShapePoint> Value;
};

// Reference, Value, Footprint, Datasheet, the description, technologies and attributes.
std::vector<KicadField> FieldsOf(const DeviceModel& device, std::string_view deviceName,
                                 std::string_view description, const std::string& footprint,
                                 const FieldPlaces& places, std::vector<KicadNote>& notes) {
  // Reference holds the device prefix, or "U" when it has none.
  KicadField reference{"Reference", device.Prefix.empty() ? std::string("U") : device.Prefix};
  // With a place from ">NAME" the field gets those coordinates; without one it keeps the default
  // place.
  if (places.Name)
    reference = {reference.Name, reference.Value, places.Name->X, places.Name->Y, false};
  KicadField value{"Value", std::string(deviceName)};
  if (places.Value) value = {value.Name, value.Value, places.Value->X, places.Value->Y, false};
  // The four fields always come first, in this order, with "~" as the Datasheet.
  std::vector<KicadField> fields{reference, value, {"Footprint", footprint}, {"Datasheet", "~"}};
  if (!description.empty()) {
    // The description is made a single line within kKicadDescriptionBytes before it becomes a
    // field.
    fields.push_back({"ki_description", KicadOneLine(description, kKicadDescriptionBytes)});
  }
  AddOwnFields(device, fields, notes);
  return fields;
}

}  // namespace

KicadDeviceSymbol KicadDeviceSymbolOf(std::string_view name, std::string_view deviceName,
                                      std::string_view description, const DeviceModel& device,
                                      std::size_t variant, const KicadDeviceParts& parts) {
  KicadDeviceSymbol written;
  // An index past the variants means no package: unpackaged numbering, no footprint and no pin
  // numbers shown.
  const DeviceVariant* drawn =
      variant < device.Variants.size() ? &device.Variants[variant] : nullptr;
  const std::vector<const DeviceConnection*> connected = ConnectionsOf(device, drawn);
  // Pad names are fetched only for a drawn variant.
  PinNumbers numbers(connected, drawn != nullptr,
                     drawn != nullptr ? parts.Pads(drawn->Package) : std::vector<std::string>());

  KicadSymbolHead head;
  head.Name = std::string(name);
  std::optional<ShapePoint> nameAt;
  std::optional<ShapePoint> valueAt;
  // The first entry of units is empty; each gate's graphics and pins follow it in gate order.
  std::vector<std::string> units{std::string()};
  for (const DeviceGate& gate : device.Gates) {
    const PartModel* symbol = parts.Symbol(gate.Symbol);
    // loose lives for this iteration only, which is as long as symbol may point at it.
    PartModel loose;
    if (symbol == nullptr) {
      written.Notes.push_back(
          {gate.Line, "symbol " + gate.Symbol + " of gate " + gate.Name +
                          " is missing: its connected pins are put in a column"});
      loose = LoosePins(gate, connected);
      symbol = &loose;
    }
    // The lambda runs for each pin of the unit; numbers is shared, so counters continue from gate
    // to gate.
    KicadUnit unit =
        KicadUnitOf(*symbol, [&](const Pin& pin) { return numbers.Of(gate, pin, written.Notes); });
    units.push_back(unit.Graphics + unit.Pins);
    // A loose column gets no gate notes, since no symbol of the script stands behind it; an entry
    // is still pushed, so GateNotes stays one per gate.
    written.GateNotes.push_back(symbol == &loose ? std::vector<KicadNote>()
                                                 : std::move(unit.Notes));
    // The first unit that gives a place for the name or value decides it.
    if (!nameAt) nameAt = unit.NameAt;
    if (!valueAt) valueAt = unit.ValueAt;
    head.PinNamesShown = head.PinNamesShown || unit.PinNamesShown;
    // Pin numbers show only with a package, and if any unit shows them.
    head.PinNumbersShown = head.PinNumbersShown || (drawn != nullptr && unit.PinNumbersShown);
  }
  if (device.Gates.empty())
    written.Notes.push_back({0, "device without gates: a symbol without pins"});

  std::string footprint;
  if (drawn != nullptr) {
    footprint = parts.Footprint(drawn->Package);
    // A package the parts cannot resolve leaves the footprint empty and notes it at the variant's
    // line.
    if (footprint.empty()) {
      written.Notes.push_back({drawn->Line, "package " + drawn->Package +
                                                " is missing: the footprint field is left empty"});
    }
  }
  head.Fields =
      FieldsOf(device, deviceName, description, footprint, {nameAt, valueAt}, written.Notes);
  written.Text = KicadSymbolText(head, units);
  return written;
}

}  // namespace tarvik
