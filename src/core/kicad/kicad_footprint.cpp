/*
 * Writes a package model as the text of a KiCad footprint through a KicadWriter, which gathers the
 * output lines and notes on what could not be kept. KicadFootprintOf writes the header, the
 * through-hole or SMD attribute, hidden reference and value where the part has none, and then each
 * element in order. WriteElement tells the writer the element's line, then sends pads, SMDs, holes
 * and texts to their own writers, and every other kind through PaintElement to graphics. Each
 * element's points are scaled by its own unit, and Xy negates y as every point is written.
 */
#include "core/kicad/kicad_footprint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/complete/part_painting.h"
#include "core/kicad/kicad_geometry.h"
#include "core/kicad/kicad_layers.h"
#include "core/kicad/kicad_text.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// Written into the header as the file's version.
constexpr std::string_view kFormatVersion = "20211014";
// A text's stroke as a share of its size where the script sets none.
constexpr double kDefaultStrokeRatio = 0.08;
// The corner cut of a regular octagon as a share of its width: 1 - 1/sqrt(2).
constexpr double kOctagonChamfer = 0.292893;

// y is negated for KiCad's downward y, so a point 100 mils up is written below the origin.
std::string Xy(double xMils, double yMils) {
  return KicadMm(xMils) + " " + KicadMm(-yMils);
}

// The angle is left out when it is written as "0"; one that cannot be kept exactly is noted and
// still written.
std::string At(double xMils, double yMils, double angle, KicadWriter& writer) {
  std::string at = "(at " + Xy(xMils, yMils);
  if (!KicadKeepsAngle(angle)) {
    writer.Note("angle " + KicadAngle(angle) + " kept to a tenth of a degree");
  }
  const std::string turned = KicadAngle(angle);
  if (turned != "0") at += " " + turned;
  return at + ")";
}

// A script layer without an exact KiCad match is noted and written to the layer KicadLayerOf
// gives.
std::string LayerToken(int scriptLayer, KicadWriter& writer) {
  const KicadLayer layer = KicadLayerOf(scriptLayer);
  if (!layer.Exact) {
    writer.Note("layer " + std::to_string(scriptLayer) + " written to " + std::string(layer.Name));
  }
  return "(layer \"" + std::string(layer.Name) + "\")";
}

bool HasFlag(const std::vector<std::string>& flags, std::string_view flag) {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// ---- Pads ----

void WritePad(const Pad& pad, const MilsScale& scale, KicadWriter& writer) {
  const ShapePoint c = scale.Point(pad.At);
  // The drill's sign is dropped; the diameter comes from PadDiameterMils.
  const double drill = std::fabs(pad.Drill.Mils());
  const double diameter = PadDiameterMils(pad);
  // A round pad keeps these defaults: a circle as wide as it is high.
  std::string shape = "circle";
  double width = diameter;
  std::string extra;
  std::string drillText = "(drill " + KicadMm(drill) + ")";
  switch (pad.Shape) {
    case PadShape::kRound:
      break;
    case PadShape::kSquare:
      shape = "rect";
      break;
    // An octagon is a rectangle with all four corners cut by the octagon's share of its width and
    // no rounding.
    case PadShape::kOctagon:
      shape = "roundrect";
      extra = " (roundrect_rratio 0) (chamfer_ratio " + std::to_string(kOctagonChamfer) +
              ") (chamfer top_left top_right bottom_left bottom_right)";
      break;
    case PadShape::kLong:
      shape = "oval";
      // A long pad is twice its diameter wide and its diameter high.
      width = 2 * diameter;
      break;
    case PadShape::kOffset: {
      shape = "oval";
      width = 2 * diameter;
      // The drill moves half a diameter toward one end, the other end when mirrored: a 60 mil pad
      // has its drill 30 mils off centre.
      const double shift = pad.Turn.Mirror ? -diameter / 2 : diameter / 2;
      drillText = "(drill " + KicadMm(drill) + " (offset " + KicadMm(shift) + " 0))";
      break;
    }
  }
  // Written as !(drill > 0) so a NaN drill is noted as well as zero.
  if (!(drill > 0)) writer.Note("pad without a drill");
  if (HasFlag(pad.Flags, "first")) writer.Note("first pad's own shape not kept");
  // "nostop" drops the mask layers, leaving only copper.
  const std::string layers =
      HasFlag(pad.Flags, "nostop") ? "(layers \"*.Cu\")" : "(layers \"*.Cu\" \"*.Mask\")";
  writer.Line("(pad " + KicadQuoted(pad.Name.Shown) + " thru_hole " + shape + " " +
              At(c.X, c.Y, pad.Turn.Angle, writer) + " (size " + KicadMm(width) + " " +
              KicadMm(diameter) + ") " + drillText + " " + layers + extra + ")");
}

void WriteSmd(const Smd& smd, const MilsScale& scale, KicadWriter& writer) {
  const ShapePoint c = scale.Point(smd.At);
  // Sizes are taken without sign, so a negative dx or dy gives the same pad.
  const double dx = std::fabs(smd.Dx.Mils());
  const double dy = std::fabs(smd.Dy.Mils());
  const int side = SmdLayer(smd);
  // Any layer but top or bottom copper is written on the top side and noted.
  if (side != kTopCopperLayer && side != kBottomCopperLayer) {
    writer.Note("SMD on inner layer " + std::to_string(side) + " written to the top side");
  }
  const std::string_view face = side == kBottomCopperLayer ? "B" : "F";
  std::string layers = "(layers \"" + std::string(face) + ".Cu\"";
  // Paste unless "nocream", mask unless "nostop", all on the pad's own side.
  if (!HasFlag(smd.Flags, "nocream")) layers += " \"" + std::string(face) + ".Paste\"";
  if (!HasFlag(smd.Flags, "nostop")) layers += " \"" + std::string(face) + ".Mask\"";
  layers += ")";
  // Roundness is clamped to 0..100 and halved into KiCad's ratio: 50 gives 0.25, 100 gives 0.5.
  const double roundness = std::clamp(smd.Roundness, 0.0, 100.0);
  const std::string shape = roundness > 0 ? "roundrect" : "rect";
  std::string extra;
  if (roundness > 0) extra = " (roundrect_rratio " + std::to_string(roundness / 200) + ")";
  writer.Line("(pad " + KicadQuoted(smd.Name.Shown) + " smd " + shape + " " +
              At(c.X, c.Y, smd.Turn.Angle, writer) + " (size " + KicadMm(dx) + " " + KicadMm(dy) +
              ") " + layers + extra + ")");
}

void WriteHole(const Hole& hole, const MilsScale& scale, KicadWriter& writer) {
  const ShapePoint c = scale.Point(hole.At);
  const std::string drill = KicadMm(std::fabs(hole.Drill.Mils()));
  // A hole becomes an unnamed, unplated pad exactly as large as its drill.
  writer.Line("(pad \"\" np_thru_hole circle (at " + Xy(c.X, c.Y) + ") (size " + drill + " " +
              drill + ") (drill " + drill + ") (layers \"*.Cu\" \"*.Mask\"))");
}

// ---- Graphics ----

std::string Stroke(double widthMils) {
  return "(width " + KicadMm(widthMils) + ")";
}

// Each point after the first gives a segment from the point before it: straight when its curve is
// 0, else an arc through its middle point. A path of fewer than two points writes nothing.
void WriteOpenPath(const PathShape& path, const std::string& layer, KicadWriter& writer) {
  for (std::size_t i = 1; i < path.Points.size(); ++i) {
    const ShapePoint& a = path.Points[i - 1];
    const ShapePoint& b = path.Points[i];
    if (b.Curve == 0) {
      writer.Line("(fp_line (start " + Xy(a.X, a.Y) + ") (end " + Xy(b.X, b.Y) + ") " + layer +
                  " " + Stroke(path.Width) + ")");
      continue;
    }
    const ShapePoint m = ArcMiddle(a, b, b.Curve);
    writer.Line("(fp_arc (start " + Xy(a.X, a.Y) + ") (mid " + Xy(m.X, m.Y) + ") (end " +
                Xy(b.X, b.Y) + ") " + layer + " " + Stroke(path.Width) + ")");
  }
}

// A filled outline is written as points only, so curved edges are flattened into segments.
void WriteClosedPath(const PathShape& path, const std::string& layer, KicadWriter& writer) {
  std::string points;
  bool curved = false;
  const std::size_t count = path.Points.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The first point's curve bends the closing edge, which ends there.
    const ShapePoint& from = path.Points[(i + count - 1) % count];
    const ShapePoint& to = path.Points[i];
    curved = curved || to.Curve != 0;
    // Each edge includes its end point and leaves out its start, so every point is written once.
    const std::vector<ShapePoint> edge =
        to.Curve == 0 ? std::vector<ShapePoint>{to} : Flattened(from, to, to.Curve);
    for (const ShapePoint& p : edge) points += " (xy " + Xy(p.X, p.Y) + ")";
  }
  if (curved) writer.Note("curved edge of a filled outline written as straight segments");
  writer.Line("(fp_poly (pts" + points + ") " + layer + " " + Stroke(path.Width) +
              " (fill solid))");
}

void WriteCircle(const CircleShape& circle, const std::string& layer, KicadWriter& writer) {
  // Any fill makes the circle solid with a stroke of zero.
  const bool filled = circle.Fill != CircleFill::kNone;
  // KiCad takes the circle by its centre and one point on it, here a radius to the right.
  writer.Line("(fp_circle (center " + Xy(circle.X, circle.Y) + ") (end " +
              Xy(circle.X + circle.Radius, circle.Y) + ") " + layer + " " +
              Stroke(filled ? 0 : circle.Width) + " (fill " + (filled ? "solid" : "none") + "))");
}

void WriteGraphics(const PartElement& element, KicadWriter& writer) {
  // Only arcs with flat caps are noted; the shapes written below have round ends.
  if (const auto* arc = std::get_if<Arc>(&element.Item); arc && arc->Cap == LineCap::kFlat) {
    writer.Note("flat ends of an arc written round");
  }
  std::vector<Shape> shapes;
  // PaintElement turns the element into shapes, each with its own layer token.
  PaintElement(element, shapes);
  for (const Shape& shape : shapes) {
    const std::string layer = LayerToken(shape.Layer, writer);
    if (const auto* path = std::get_if<PathShape>(&shape.Geometry)) {
      if (path->Closed) {
        WriteClosedPath(*path, layer, writer);
      } else {
        WriteOpenPath(*path, layer, writer);
      }
    } else if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry)) {
      WriteCircle(*circle, layer, writer);
    }
  }
}

// ---- Texts ----

enum class TextRole { kUser, kReference, kValue };

// The special texts are matched without regard to ASCII case, so ">Name" is the reference too.
TextRole RoleOf(const Text& text) {
  const std::string lower = LowerAscii(text.Bytes);
  if (lower == ">name") return TextRole::kReference;
  if (lower == ">value") return TextRole::kValue;
  return TextRole::kUser;
}

// A centred alignment adds no word; with no words at all no justify clause is written.
std::string Justify(const TextAlignment& align, bool mirror) {
  std::string words;
  if (align.Horizontal == HorizontalAlign::kLeft) words += " left";
  if (align.Horizontal == HorizontalAlign::kRight) words += " right";
  if (align.Vertical == VerticalAlign::kTop) words += " top";
  if (align.Vertical == VerticalAlign::kBottom) words += " bottom";
  if (mirror) words += " mirror";
  return words.empty() ? "" : " (justify" + words + ")";
}

// Thickness is a fixed share of the size where the script sets none: 50 mils gives 4 mils.
std::string Effects(double sizeMils, const std::string& justify) {
  const std::string size = KicadMm(sizeMils);
  return "(effects (font (size " + size + " " + size + ") (thickness " +
         KicadMm(sizeMils * kDefaultStrokeRatio) + "))" + justify + ")";
}

void WriteText(const Text& text, const MilsScale& scale, std::string_view name,
               KicadWriter& writer) {
  const ShapePoint c = scale.Point(text.At);
  const TextRole role = RoleOf(text);
  std::string head = "(fp_text user " + KicadQuoted(text.Bytes);
  // The reference text is always "REF**"; the value text carries the footprint's name.
  if (role == TextRole::kReference) head = "(fp_text reference \"REF**\"";
  if (role == TextRole::kValue) head = "(fp_text value " + KicadQuoted(name);
  // Spun text is noted and written like any other turned text.
  if (text.Turn.Spin) writer.Note("spun text written as KiCad turns texts");
  writer.Line(head + " " + At(c.X, c.Y, text.Turn.Angle, writer) + " " +
              LayerToken(text.Layer, writer) + " " +
              Effects(std::fabs(text.Size.Mils()), Justify(text.Align, text.Turn.Mirror)) + ")");
}

// KiCad wants a reference and a value in every footprint: hidden ones where the part has none.
void WriteMissingFields(const PartModel& model, std::string_view name, KicadWriter& writer) {
  bool hasReference = false;
  bool hasValue = false;
  for (const Text* text : ElementsOf<Text>(model)) {
    hasReference = hasReference || RoleOf(*text) == TextRole::kReference;
    hasValue = hasValue || RoleOf(*text) == TextRole::kValue;
  }
  // One millimetre expressed in mils.
  constexpr double kFieldSizeMils = 1 / kMmPerMil;
  const std::string effects = Effects(kFieldSizeMils, "");
  if (!hasReference) {
    // Missing fields go at the origin, hidden, the reference on F.SilkS and the value on F.Fab.
    writer.Line("(fp_text reference \"REF**\" (at 0 0) (layer \"F.SilkS\") hide " + effects + ")");
  }
  if (!hasValue) {
    writer.Line("(fp_text value " + KicadQuoted(name) + " (at 0 0) (layer \"F.Fab\") hide " +
                effects + ")");
  }
}

std::string Attributes(const PartModel& model) {
  // Through-hole wins when the part has both pads and SMDs; with neither no attribute is written.
  if (!ElementsOf<Pad>(model).empty()) return "(attr through_hole)";
  if (!ElementsOf<Smd>(model).empty()) return "(attr smd)";
  return "";
}

void WriteElement(const PartElement& element, std::string_view name, KicadWriter& writer) {
  writer.StartElement(element.Line);
  // The scale comes from this element's unit, so elements of different units fit together.
  const MilsScale scale{element.Unit};
  std::visit(
      [&](const auto& item) {
        using Kind = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<Kind, Pad>) {
          WritePad(item, scale, writer);
        } else if constexpr (std::is_same_v<Kind, Smd>) {
          WriteSmd(item, scale, writer);
        } else if constexpr (std::is_same_v<Kind, Hole>) {
          WriteHole(item, scale, writer);
        } else if constexpr (std::is_same_v<Kind, Text>) {
          WriteText(item, scale, name, writer);
        } else if constexpr (std::is_same_v<Kind, Pin>) {
          // A pin is noted and nothing is written for it.
          writer.Note("a pin has no place in a footprint");
        } else {
          // Every other kind goes to WriteGraphics, which paints the whole element.
          WriteGraphics(element, writer);
        }
      },
      element.Item);
}

}  // namespace

KicadFootprint KicadFootprintOf(std::string_view name, std::string_view description,
                                const PartModel& model) {
  // Lines written through Line use this indent.
  KicadWriter writer("  ");
  // The opening line is written raw; the final Raw closes it.
  writer.Raw("(footprint " + KicadQuoted(name) + " (version " + std::string(kFormatVersion) +
             ") (generator tarvik)\n");
  writer.Line("(layer \"F.Cu\")");
  if (!description.empty()) writer.Line("(descr " + KicadQuoted(description) + ")");
  if (const std::string attributes = Attributes(model); !attributes.empty()) {
    writer.Line(attributes);
  }
  WriteMissingFields(model, name, writer);
  for (const PartElement& element : model.Elements) WriteElement(element, name, writer);
  writer.Raw(")\n");
  // Both the text and the notes are taken out of the writer.
  return {writer.TakeText(), writer.TakeNotes()};
}

}  // namespace tarvik
