/*
 * Builds a device's picture: its gate symbols placed where the device puts them, the package of
 * one variant beside them, and rows of text below everything, plus where each connection of the
 * drawn variant lands. ReadDevicePicture reads the device and runs PictureBuilder. Build must come
 * before Connections, because Connections uses the gates and the package that Build placed.
 * NamedParts finds symbols and packages by name key, listing each kind once under a lock and
 * keeping the first part for each key. A missing symbol or package becomes a label and a note
 * rather than a failure.
 */
#include "core/complete/device_picture.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/complete/complete_view.h"
#include "core/complete/device_reading.h"
#include "core/complete/part_painting.h"
#include "core/script/section_index.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// In mils.
constexpr double kPackageGap = 300;
constexpr double kTableGap = 150;
constexpr double kTableTextSize = 60;
constexpr double kTableLinePitch = 100;
constexpr double kGateNameSize = 60;
constexpr double kGateNameGap = 30;

// Mirrored in x when asked, turned by angle, then moved by (dx, dy).
struct Placement {
  double Dx = 0;
  double Dy = 0;
  double Angle = 0;
  bool Mirror = false;
  // Mirroring reverses the sense of turning, so the curve changes sign with it.
  ShapePoint Point(const ShapePoint& p) const {
    ShapePoint placed = Placed(Dx, Dy, p.X, p.Y, Angle, Mirror);
    placed.Curve = Mirror ? -p.Curve : p.Curve;
    return placed;
  }
};

// Only positions and text angles change; a circle's radius and pen widths stay as they are.
struct PlaceShape {
  const Placement& At;
  void operator()(PathShape& path) const {
    for (ShapePoint& p : path.Points) p = At.Point(p);
  }
  void operator()(CircleShape& circle) const {
    const ShapePoint centre = At.Point({circle.X, circle.Y, 0});
    circle.X = centre.X;
    circle.Y = centre.Y;
  }
  void operator()(TextShape& text) const {
    const ShapePoint anchor = At.Point({text.X, text.Y, 0});
    text.X = anchor.X;
    text.Y = anchor.Y;
    // The text's own angle is reversed under a mirror before the placement angle is added. A 30°
    // text in a gate turned 90° and mirrored ends at 60°, and its Mirror flag toggles.
    text.Angle = At.Angle + (At.Mirror ? -text.Angle : text.Angle);
    text.Mirror = text.Mirror != At.Mirror;
  }
};

// Takes the shapes by value so that they can be moved into `into` one by one.
void AddPlaced(std::vector<Shape> shapes, const Placement& at, std::vector<Shape>& into) {
  for (Shape& shape : shapes) {
    std::visit(PlaceShape{at}, shape.Geometry);
    into.push_back(std::move(shape));
  }
}

// A label of the given size at (x, y); its remaining fields are zero, false and the default
// alignment.
TextShape Label(std::string text, double x, double y, double size) {
  return TextShape{std::move(text), x, y, size, 0, false, false, TextAlignment{}};
}

PartReading ReadPart(const ListedScript& script, const CompletePart& part) {
  return ReadCompletePart(script.PartLines(part), part.Start);
}

// Strips quotes only when both ends hold one; a lone quote is left as it is.
std::string_view Unquoted(std::string_view word) {
  if (word.size() >= 2 && word.front() == '\'' && word.back() == '\'') {
    return word.substr(1, word.size() - 2);
  }
  return word;
}

// Names in a Connect line are matched as the script language matches names: in any case.
bool SameName(const ElementName& name, std::string_view wanted) {
  // Either the shown name or the written name, unquoted, may match.
  const std::string lowered = LowerAscii(Unquoted(wanted));
  return LowerAscii(name.Shown) == lowered || LowerAscii(Unquoted(name.Written)) == lowered;
}

// The places of the named elements of kind in model, placed as at says.
template <typename Kind>
std::vector<ShapePoint> PlacesOf(const PartModel& model, std::string_view name,
                                 const Placement& at) {
  // Every element of the kind with that name counts, so a repeated name gives several places. Each
  // place is scaled from the element's own unit into mils before it is placed.
  std::vector<ShapePoint> places;
  for (const PartElement& element : model.Elements) {
    const auto* item = std::get_if<Kind>(&element.Item);
    if (item == nullptr || !SameName(item->Name, name)) continue;
    places.push_back(at.Point(MilsScale{element.Unit}.Point(item->At)));
  }
  return places;
}

// An empty word shows as '' so it still takes a place in the list: {"", "A"} gives "'', A".
std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += ", ";
    joined += word.empty() ? "''" : word;
  }
  return joined;
}

std::string VariantText(const DeviceVariant& variant) {
  return variant.Package + (variant.Name.empty() ? "" : " (variant " + variant.Name + ")");
}

class PictureBuilder {
 public:
  // A variant out of range falls back to 0. With no variants, drawn_ is 0 but is never used as an
  // index, since Build and DrawnName check for none.
  PictureBuilder(const NamedParts& parts, const DeviceModel& device, std::size_t variant)
      : parts_(parts), device_(device), drawn_(variant < device.Variants.size() ? variant : 0) {}

  // Order matters: AddPackage sets the package beside the gates already drawn, and AddTable goes
  // below both.
  std::vector<Shape> Build() {
    for (const DeviceGate& gate : device_.Gates) AddGate(gate, parts_.Find(kSymbols, gate.Symbol));
    if (!device_.Variants.empty()) {
      const DeviceVariant& drawn = device_.Variants[drawn_];
      AddPackage(drawn, parts_.Find(kPackages, drawn.Package));
    }
    AddTable();
    return std::move(shapes_);
  }

  // The connections of the drawn variant, each with its pin and pads where the picture has them.
  std::vector<ConnectionPlace> Connections() const {
    std::vector<ConnectionPlace> places;
    for (const DeviceConnection& connection : device_.Connections) {
      // With no variants the drawn name is empty, so only connections naming no variant are kept.
      if (connection.Variant != DrawnName()) continue;
      ConnectionPlace place{connection.Gate, connection.Pin, connection.Pads, std::nullopt, {}};
      // Only the first gate whose name matches, in any case, is tried, even when its pin is not
      // found; PinAt takes the first matching pin.
      for (const PlacedPart& gate : gates_) {
        if (LowerAscii(gate.Name) != LowerAscii(connection.Gate)) continue;
        const std::vector<ShapePoint> pins = PlacesOf<Pin>(gate.Model, connection.Pin, gate.At);
        if (!pins.empty()) place.PinAt = pins.front();
        break;
      }
      if (package_) {
        // A pad name may match both pads and smds, and every match gets a ring.
        for (const std::string& pad : connection.PadNames()) {
          const std::vector<ShapePoint> pads = PlacesOf<Pad>(package_->Model, pad, package_->At);
          const std::vector<ShapePoint> smds = PlacesOf<Smd>(package_->Model, pad, package_->At);
          place.PadsAt.insert(place.PadsAt.end(), pads.begin(), pads.end());
          place.PadsAt.insert(place.PadsAt.end(), smds.begin(), smds.end());
        }
      }
      places.push_back(std::move(place));
    }
    return places;
  }

  const std::vector<std::string>& Missing() const { return missing_; }
  std::size_t Drawn() const { return drawn_; }

 private:
  // A symbol or package drawn in the picture: its model, and where its points went.
  struct PlacedPart {
    std::string Name;
    PartModel Model;
    Placement At;
  };

  // The gate's position is scaled from its own unit into mils. The symbol is placed by the gate's
  // turn and mirror, and the name label sits kGateNameGap above the top-left of what it drew, or
  // at the gate's position when it drew nothing. A missing symbol adds a note to the table and an
  // entry for Missing.
  void AddGate(const DeviceGate& gate, const CompletePart* symbol) {
    const MilsScale scale{gate.Unit};
    const ShapePoint at = scale.Point(gate.At);
    if (!symbol) {
      notes_.push_back("symbol " + gate.Symbol + " of gate " + gate.Name + " is missing");
      missing_.push_back("symbol " + gate.Symbol + " of gate " + gate.Name);
      AddShape(shapes_, kGateNameLayer,
               Label(gate.Name + ": " + gate.Symbol + " missing", at.X, at.Y, kGateNameSize));
      return;
    }
    PartReading reading = ReadPart(parts_.Script(), *symbol);
    const Placement placement{at.X, at.Y, gate.Turn.Angle, gate.Turn.Mirror};
    std::vector<Shape> placed;
    AddPlaced(std::move(reading.Shapes), placement, placed);
    gates_.push_back({gate.Name, std::move(reading.Model), placement});
    const Extent extent = ExtentOf(placed);
    const bool empty = placed.empty();
    shapes_.insert(shapes_.end(), placed.begin(), placed.end());
    AddShape(shapes_, kGateNameLayer,
             Label(gate.Name, empty ? at.X : extent.MinX,
                   (empty ? at.Y : extent.MaxY) + kGateNameGap, kGateNameSize));
  }

  void AddPackage(const DeviceVariant& variant, const CompletePart* package) {
    // The package's left edge is moved 300 mils right of the gates' right edge, and its vertical
    // middle to theirs; with no gates it goes to x 0, centred on y 0. Gates over -100..400 by
    // -200..200 and a package over 0..500 by -50..150 give a move of (700, -50).
    const Extent gates = ExtentOf(shapes_);
    const bool beside = !shapes_.empty();
    const double left = beside ? gates.MaxX + kPackageGap : 0;
    const double middle = beside ? (gates.MinY + gates.MaxY) / 2 : 0;
    if (!package) {
      notes_.push_back("package " + variant.Package + " is missing");
      missing_.push_back("package " + variant.Package);
      AddShape(shapes_, kGateNameLayer,
               Label("package " + variant.Package + " missing", left, middle, kGateNameSize));
      return;
    }
    PartReading reading = ReadPart(parts_.Script(), *package);
    // A package that draws nothing leaves package_ unset, so its pads get no rings.
    if (reading.Shapes.empty()) return;
    const Extent extent = ExtentOf(reading.Shapes);
    const Placement placement{left - extent.MinX, middle - (extent.MinY + extent.MaxY) / 2, 0,
                              false};
    AddPlaced(std::move(reading.Shapes), placement, shapes_);
    package_ = PlacedPart{variant.Package, std::move(reading.Model), placement};
  }

  // The rows are the heading, each variant, the drawn variant's connections, the attributes, then
  // the notes. They start at the left edge of everything above, with the first baseline kTableGap
  // plus a text size below the lowest point. With MinY -200 the rows sit at -410, -510 and so on.
  void AddTable() {
    std::vector<std::string> rows;
    std::string heading = "Prefix " + (device_.Prefix.empty() ? "-" : device_.Prefix);
    if (device_.ValueOn) heading += std::string("   Value ") + (*device_.ValueOn ? "on" : "off");
    if (!device_.Technologies.empty()) heading += "   Technologies " + Joined(device_.Technologies);
    rows.push_back(heading);
    for (std::size_t i = 0; i < device_.Variants.size(); ++i) {
      rows.push_back("Package " + VariantText(device_.Variants[i]) +
                     (i == drawn_ ? ", drawn" : ""));
    }
    for (const DeviceConnection& connection : device_.Connections) {
      if (connection.Variant != DrawnName()) continue;
      rows.push_back(connection.Gate + "." + connection.Pin + "  ->  " + connection.Pads);
    }
    for (const DeviceAttribute& attribute : device_.Attributes) {
      rows.push_back(attribute.Name + " = " + attribute.Value);
    }
    rows.insert(rows.end(), notes_.begin(), notes_.end());
    const Extent above = ExtentOf(shapes_);
    const double left = shapes_.empty() ? 0 : above.MinX;
    double y = (shapes_.empty() ? 0 : above.MinY) - kTableGap - kTableTextSize;
    for (std::string& row : rows) {
      AddShape(shapes_, kDeviceTableLayer, Label(std::move(row), left, y, kTableTextSize));
      y -= kTableLinePitch;
    }
  }

  const std::string& DrawnName() const {
    // The static empty name gives a reference to return when there are no variants.
    static const std::string kNone;
    return device_.Variants.empty() ? kNone : device_.Variants[drawn_].Name;
  }

  const NamedParts& parts_;
  const DeviceModel& device_;
  std::size_t drawn_;
  std::vector<Shape> shapes_;
  std::vector<std::string> notes_;
  std::vector<std::string> missing_;
  std::vector<PlacedPart> gates_;
  std::optional<PlacedPart> package_;
};

}  // namespace

std::string PartNameKey(std::string_view name) {
  // Strips surrounding quotes, drops everything from the last dot on, and lowercases: 'Abc.x'
  // gives abc. With no dot, rfind gives npos and the whole name is kept.
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    name = name.substr(1, name.size() - 2);
  }
  return LowerAscii(name.substr(0, name.rfind('.')));
}

const CompletePart* FindNamedPart(const CompletePartList& parts, std::string_view name) {
  // Only lowercased, so the name asked for must already be in key form; the first matching part
  // wins.
  const std::string wanted = LowerAscii(name);
  for (const CompletePart& part : parts) {
    if (PartNameKey(part.Record.Name) == wanted) return &part;
  }
  return nullptr;
}

NamedParts::NamedParts(ListedScript script) : script_(std::move(script)) {}

const CompletePart* NamedParts::Find(int kind, std::string_view name) const {
  // The lock covers the first listing of a kind as well as each lookup.
  const std::lock_guard lock(mutex_);
  auto [at, added] = kinds_.try_emplace(kind);
  Kind& listed = at->second;
  if (added) {
    listed.Parts = script_.Parts(kind);
    for (std::size_t i = 0; i < listed.Parts.size(); ++i) {
      CompletePart& part = listed.Parts[i];
      // A part drawn in a device shows no description: none is kept.
      std::string().swap(part.Record.Descr);
      // try_emplace keeps the first part when two names share a key.
      listed.FirstOf.try_emplace(PartNameKey(part.Record.Name), i);
    }
  }
  // The name asked for is lowercased but not unquoted or cut at a dot.
  const auto found = listed.FirstOf.find(LowerAscii(name));
  return found == listed.FirstOf.end() ? nullptr : &listed.Parts[found->second];
}

DeviceReading ReadDevicePicture(const ListedScript& script, const CompletePart& device,
                                std::size_t variant) {
  // Builds a NamedParts for this one call, so its listings are not kept afterwards.
  return ReadDevicePicture(NamedParts(script), device, variant);
}

DeviceReading ReadDevicePicture(const NamedParts& parts, const CompletePart& device,
                                std::size_t variant) {
  const ListedScript& script = parts.Script();
  const LineList section = script.PartLines(device);
  DeviceReading reading;
  reading.Device = ReadDevice(section, device.Start);
  reading.Picture.GridUnit = device.Start.GridUnit;
  reading.Picture.Model.GridUnit = device.Start.GridUnit;
  // Every line of the device's section is marked as not drawing: the shapes come from its symbols
  // and packages.
  reading.Picture.Lines.assign(section.size(), LineCoverage::kNotDrawing);
  for (const DeviceVariant& listed : reading.Device.Variants) {
    reading.Variants.push_back(VariantText(listed));
  }
  // The builder holds a reference to reading.Device, which stays in place until the return.
  PictureBuilder builder(parts, reading.Device, variant);
  reading.Picture.Shapes = builder.Build();
  reading.Variant = builder.Drawn();
  reading.Connections = builder.Connections();
  reading.Missing = builder.Missing();
  return reading;
}

DeviceReading ReadDevicePicture(const LineList& lines, const CompletePart& device,
                                std::size_t variant) {
  return ReadDevicePicture(ListedFrom(lines), device, variant);
}

PartReading ReadListedPart(const ListedScript& script, const CompletePart& part) {
  // A device is drawn through its picture, with the first variant; any other part is read from its
  // own lines.
  if (part.Kind == kDevices) return ReadDevicePicture(script, part).Picture;
  return ReadCompletePart(script.PartLines(part), part.Start);
}

PartReading ReadListedPart(const LineList& lines, const CompletePart& part) {
  return ReadListedPart(ListedFrom(lines), part);
}

}  // namespace tarvik
