// What a part holds, as the complete drawing reads it: its pads, SMDs, holes, wires, arcs,
// circles, rectangles, polygons, texts and pins, in script coordinates and the unit each line was
// written in, each with the line it came from. Painting, the layer legend, the lines left out and
// whatever looks at a part's pads and pins read this one value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/curved_point.h"
#include "core/script/orientation.h"
#include "core/script/part_settings.h"
#include "core/script/script_words.h"

namespace tarvik {

// A point as the script writes it, its curve as written: 0 when none is written.
using ModelPoint = CurvedPoint<float>;

// A length in the unit it is given in: the unit of its line when the line writes it, mils when
// the part takes it from a setting in force (settings are kept in mils). Value keeps the sign as
// written; the drawing takes its magnitude.
struct ScriptLength {
  double Value = 0;
  std::uint8_t Unit = kUnitMil;
  double Mils() const { return Value * MilsPerUnit(Unit); }
  friend bool operator==(const ScriptLength&, const ScriptLength&) = default;
};

inline ScriptLength InMils(double mils) {
  return {mils, kUnitMil};
}

// A name in quotes, kept both ways: as shown (the bytes between the quotes, '' read as one
// quote) and as written (quotes included). Both empty when the line gives none.
struct ElementName {
  std::string Shown;
  std::string Written;
  friend bool operator==(const ElementName&, const ElementName&) = default;
};

// A through-hole pad on the pads layer, drilled.
struct Pad {
  ElementName Name;
  ModelPoint At;
  PadShape Shape = PadShape::kRound;
  ScriptLength Diameter;  // 0 when automatic
  bool AutomaticDiameter = false;
  ScriptLength Drill;
  Orientation Turn;
  std::vector<std::string> Flags;  // lower-cased: stop, nostop, thermals, first...
};

// A surface-mounted pad. Mirrored, it lies on the other copper side.
struct Smd {
  ElementName Name;
  ModelPoint At;
  ScriptLength Dx;
  ScriptLength Dy;
  double Roundness = 0;  // percent, 0 to 100
  Orientation Turn;
  int Layer = 0;  // the layer in force, before mirroring
  std::vector<std::string> Flags;
};

// An unplated hole.
struct Hole {
  ModelPoint At;
  ScriptLength Drill;
};

enum class LineCap : std::uint8_t { kRound, kFlat };

// An open line through its points; its ends are drawn round whatever its cap says.
struct Wire {
  int Layer = 0;
  ScriptLength Width;
  LineCap Cap = LineCap::kRound;
  std::vector<ModelPoint> Points;
};

// An arc from Start about the middle of Start and Opposite, turning to the ray towards End.
struct Arc {
  int Layer = 0;
  ScriptLength Width;
  bool Counterclockwise = false;
  LineCap Cap = LineCap::kRound;
  ModelPoint Start;
  ModelPoint Opposite;
  ModelPoint End;
};

// A ring, or a filled disc when its width is 0.
struct Circle {
  int Layer = 0;
  ScriptLength Width;
  ModelPoint Centre;
  ModelPoint OnCircle;
};

// A filled rectangle between two corners, turned about its centre.
struct Rect {
  int Layer = 0;
  Orientation Turn;
  ModelPoint Corner1;
  ModelPoint Corner2;
};

// A filled outline through its points, closed back to the first.
struct Polygon {
  int Layer = 0;
  ScriptLength Width;
  std::vector<ModelPoint> Points;
};

struct Text {
  int Layer = 0;
  std::string Bytes;  // raw script bytes
  ModelPoint At;      // the anchor
  ScriptLength Size;  // height of a capital letter
  double Ratio = 8;   // stroke width in percent of the size
  TextFont Font = TextFont::kProportional;
  TextAlignment Align;
  Orientation Turn;  // with mirror and spin
};

// A schematic pin; Length, Function and Visibility are those of the line or in force.
struct Pin {
  ElementName Name;
  ModelPoint At;  // the connection point
  std::optional<PinDirection> Direction;
  PinFunction Function;
  double LengthMils = 0;
  PinVisibility Visibility = PinVisibility::kBoth;
  std::optional<float> SwapLevel;
  Orientation Turn;
};

using ElementItem = std::variant<Pad, Smd, Hole, Wire, Arc, Circle, Rect, Polygon, Text, Pin>;

struct PartElement {
  std::size_t Line = 0;          // index within the part's lines, its edit line 0
  std::uint8_t Unit = kUnitMil;  // the unit the line's numbers are written in
  ElementItem Item;
};

struct PartModel {
  std::uint8_t GridUnit = 0;          // the part's unit: the one in force at its edit line
  std::vector<PartElement> Elements;  // in the order the lines give them
  LayerNames Names;                   // names the part's layer commands give
};

// The elements of one kind, in order.
template <typename Kind>
std::vector<const Kind*> ElementsOf(const PartModel& model) {
  std::vector<const Kind*> found;
  for (const PartElement& element : model.Elements) {
    if (const auto* item = std::get_if<Kind>(&element.Item)) found.push_back(item);
  }
  return found;
}

}  // namespace tarvik
