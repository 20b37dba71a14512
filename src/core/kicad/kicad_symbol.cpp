/*
 * Turns a part model into the S-expression text of a KiCad symbol library. KicadUnitOf walks the
 * model's elements once and sends pins to one writer and body graphics and texts to another. Each
 * writer is told the element's script line first, so its notes point back to that line.
 * KicadSymbolText wraps a head of properties and blocks of unit lines into one "(symbol ...)"
 * block. KicadSymbolOf joins the two, numbering pins in order, and KicadSymbolLibrary puts the
 * blocks into the file.
 */
#include "core/kicad/kicad_symbol.h"

#include <cmath>
#include <optional>

#include "core/complete/part_painting.h"
#include "core/kicad/kicad_geometry.h"
#include "core/kicad/kicad_text.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// Written into the library head by KicadSymbolLibrary.
constexpr std::string_view kFormatVersion = "20211014";
// KiCad's usual size of symbol texts and pin names: 50 mil.
constexpr double kFieldSizeMils = 50;

// A point of the symbol's plane in millimetres; symbols keep y pointing up.
std::string Xy(double xMils, double yMils) {
  // No sign change on y: the script's points are written as they stand, since both keep y pointing
  // up.
  return KicadMm(xMils) + " " + KicadMm(yMils);
}

// Glyph height and width are the same size.
std::string Font(double sizeMils) {
  const std::string size = KicadMm(sizeMils);
  return "(effects (font (size " + size + " " + size + ")))";
}

std::string Stroke(double widthMils) {
  return "(stroke (width " + KicadMm(widthMils) + ") (type default) (color 0 0 0 0))";
}

// An absent direction counts as kIo, and kIo breaks out to the final "bidirectional".
const char* ElectricalType(std::optional<PinDirection> direction) {
  switch (direction.value_or(PinDirection::kIo)) {
    case PinDirection::kNc:
      return "no_connect";
    case PinDirection::kIn:
      return "input";
    case PinDirection::kOut:
      return "output";
    case PinDirection::kOc:
      return "open_collector";
    case PinDirection::kHiz:
      return "tri_state";
    case PinDirection::kPas:
      return "passive";
    case PinDirection::kPwr:
      return "power_in";
    case PinDirection::kSup:
      return "power_out";
    case PinDirection::kIo:
      break;
  }
  return "bidirectional";
}

// The combined case must be tested first, or a dotted clock pin would come out as plain
// "inverted".
const char* GraphicStyle(const PinFunction& function) {
  if (function.Dot && function.Clock) return "inverted_clock";
  if (function.Dot) return "inverted";
  if (function.Clock) return "clock";
  return "line";
}

// A filled polyline gets an outline fill, an open one no fill.
std::string Polyline(const std::vector<ShapePoint>& points, const std::string& stroke,
                     bool filled) {
  std::string xy;
  for (const ShapePoint& p : points) xy += " (xy " + Xy(p.X, p.Y) + ")";
  return "(polyline (pts" + xy + ") " + stroke +
         (filled ? " (fill (type outline)))" : " (fill (type none)))");
}

// A filled outline is one polyline, its curves as straight segments.
void WriteClosedPath(const PathShape& path, KicadWriter& writer) {
  // Runs count+1 times so that i % count comes back to the first point and the closing edge, with
  // its own curve, is written too. The first point always starts the list. A straight square A B C
  // D gives A B C D A. The caller must pass at least one point, or the modulo would divide by
  // zero.
  std::vector<ShapePoint> points;
  bool curved = false;
  const std::size_t count = path.Points.size();
  for (std::size_t i = 0; i <= count; ++i) {
    const ShapePoint& to = path.Points[i % count];
    if (i == 0 || to.Curve == 0) {
      points.push_back(to);
      continue;
    }
    // The flattened points are appended after the current last point, so the curve starts where
    // the previous edge ended.
    curved = true;
    for (const ShapePoint& p : Flattened(points.back(), to, to.Curve)) points.push_back(p);
  }
  // One note for the whole outline, however many edges were curved.
  if (curved) writer.Note("curved edge of a filled outline written as straight segments");
  writer.Line(Polyline(points, Stroke(path.Width), true));
}

// An open line: straight runs as polylines, each curved piece as an arc.
void WriteOpenPath(const PathShape& path, KicadWriter& writer) {
  const std::string stroke = Stroke(path.Width);
  std::vector<ShapePoint> run;
  // A run of a single point draws nothing, so a lone point before an arc leaves no empty polyline.
  const auto flush = [&] {
    if (run.size() >= 2) writer.Line(Polyline(run, stroke, false));
  };
  for (std::size_t i = 0; i < path.Points.size(); ++i) {
    const ShapePoint& p = path.Points[i];
    // The first point's curve is ignored: there is no point before it to curve from. For A, B
    // (curved), C: A alone is not flushed, the arc A to B is written, and the run restarts at B,
    // so B C ends as a polyline.
    if (i > 0 && p.Curve != 0) {
      flush();
      const ShapePoint& a = path.Points[i - 1];
      const ShapePoint m = ArcMiddle(a, p, p.Curve);
      writer.Line("(arc (start " + Xy(a.X, a.Y) + ") (mid " + Xy(m.X, m.Y) + ") (end " +
                  Xy(p.X, p.Y) + ") " + stroke + " (fill (type none)))");
      run.clear();
    }
    run.push_back(p);
  }
  flush();
}

void WriteGraphics(const PartElement& element, KicadWriter& writer) {
  std::vector<Shape> shapes;
  PaintElement(element, shapes);
  for (const Shape& shape : shapes) {
    // Shapes that are neither paths nor circles are dropped here without a note. A closed path
    // with no points falls through to WriteOpenPath, which writes nothing for it.
    if (const auto* path = std::get_if<PathShape>(&shape.Geometry)) {
      if (path->Closed && !path->Points.empty()) {
        WriteClosedPath(*path, writer);
      } else {
        WriteOpenPath(*path, writer);
      }
    } else if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry)) {
      // A filled circle gets stroke width 0, so its fill alone gives its size.
      const bool filled = circle->Fill != CircleFill::kNone;
      writer.Line("(circle (center " + Xy(circle->X, circle->Y) + ") (radius " +
                  KicadMm(circle->Radius) + ") " + Stroke(filled ? 0 : circle->Width) +
                  (filled ? " (fill (type outline)))" : " (fill (type none)))"));
    }
  }
}

// A pin and the hidden pins stacked on it, one for each further number. A hidden power input
// would join the net of its name in KiCad, so the stacked ones are passive.
void WritePin(const Pin& pin, const MilsScale& scale, const std::vector<std::string>& numbers,
              KicadWriter& writer) {
  const ShapePoint at = scale.Point(pin.At);
  // Mirroring reflects the angle across the vertical: 0 becomes 180, 90 stays 90, 270 becomes -90.
  const double angle = pin.Turn.Mirror ? 180 - pin.Turn.Angle : pin.Turn.Angle;
  // fabs makes negative quarter turns pass: -270 gives remainder 0 and no note.
  if (std::fmod(std::fabs(angle), 90) != 0) writer.Note("pin turned off the quarter turns");
  // Place and name are built once and shared, so every stacked pin sits on the first one with the
  // same name.
  const std::string place = " (at " + Xy(at.X, at.Y) + " " + KicadAngle(angle) + ") (length " +
                            KicadMm(pin.LengthMils) + ")";
  const std::string name =
      " (name " + KicadQuoted(KicadPinName(pin.Name.Shown)) + " " + Font(kFieldSizeMils) + ")";
  // An empty number list writes no pin at all. Only the first number makes a visible pin; each
  // further one gets "hide".
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const bool stacked = i > 0;
    const std::string type = stacked && pin.Direction == PinDirection::kPwr
                                 ? std::string("passive")
                                 : std::string(ElectricalType(pin.Direction));
    writer.Line("(pin " + type + " " + GraphicStyle(pin.Function) + place +
                (stacked ? " hide" : "") + name + " (number " + KicadQuoted(numbers[i]) + " " +
                Font(kFieldSizeMils) + "))");
  }
}

// The id is the field's position in the head. The font here is a fixed 1.27, not kFieldSizeMils,
// and the angle is always 0.
std::string Property(const KicadField& field, int id) {
  return "(property " + KicadQuoted(field.Name) + " " + KicadQuoted(field.Value) + " (id " +
         std::to_string(id) + ") (at " + Xy(field.XMils, field.YMils) +
         " 0) (effects (font (size 1.27 1.27))" + (field.Hidden ? " hide" : "") + "))";
}

}  // namespace

KicadUnit KicadUnitOf(const PartModel& model, const KicadPinNumbering& numbering) {
  // Both writers use the same indent, the depth of lines inside a unit's "(symbol ...)" block.
  KicadWriter body("      ");
  KicadWriter pins("      ");
  KicadUnit unit;
  for (const PartElement& element : model.Elements) {
    body.StartElement(element.Line);
    pins.StartElement(element.Line);
    const MilsScale scale{element.Unit};
    if (const auto* pin = std::get_if<Pin>(&element.Item)) {
      // Either flag is set once any single pin shows its name or its pad, and no later pin clears
      // it.
      unit.PinNamesShown = unit.PinNamesShown || pin->Visibility == PinVisibility::kPin ||
                           pin->Visibility == PinVisibility::kBoth;
      unit.PinNumbersShown = unit.PinNumbersShown || pin->Visibility == PinVisibility::kPad ||
                             pin->Visibility == PinVisibility::kBoth;
      WritePin(*pin, scale, numbering(*pin), pins);
    } else if (const auto* text = std::get_if<Text>(&element.Item)) {
      const ShapePoint at = scale.Point(text->At);
      const std::string lower = LowerAscii(text->Bytes);
      // The comparison ignores ASCII case, so ">NAME" and ">Name" match too. These texts are not
      // drawn; only their place is kept, and a later one overwrites an earlier one.
      if (lower == ">name") {
        unit.NameAt = at;
      } else if (lower == ">value") {
        unit.ValueAt = at;
      } else {
        body.Line("(text " + KicadQuoted(text->Bytes) + " (at " + Xy(at.X, at.Y) + " " +
                  KicadAngle(text->Turn.Angle) + ") " + Font(std::fabs(text->Size.Mils())) + ")");
      }
    } else if (std::holds_alternative<Pad>(element.Item) ||
               std::holds_alternative<Smd>(element.Item) ||
               std::holds_alternative<Hole>(element.Item)) {
      body.Note("a pad has no place in a symbol");
    } else {
      WriteGraphics(element, body);
    }
  }
  unit.Graphics = body.TakeText();
  unit.Pins = pins.TakeText();
  // Body notes come first, then pin notes.
  unit.Notes = body.TakeNotes();
  for (KicadNote& note : pins.TakeNotes()) unit.Notes.push_back(std::move(note));
  return unit;
}

std::string KicadSymbolText(const KicadSymbolHead& head, const std::vector<std::string>& units) {
  std::string text = "  (symbol " + KicadQuoted(head.Name);
  // The hide flags are written only when the head says the names or numbers are not shown.
  if (!head.PinNumbersShown) text += " (pin_numbers hide)";
  if (!head.PinNamesShown) text += " (pin_names hide)";
  text += " (in_bom yes) (on_board yes)\n";
  for (std::size_t i = 0; i < head.Fields.size(); ++i) {
    text += "    " + Property(head.Fields[i], static_cast<int>(i)) + "\n";
  }
  for (std::size_t k = 0; k < units.size(); ++k) {
    // Only an empty shared unit is skipped. Any later unit keeps its block even when empty, so
    // unit k is always named with k.
    if (k == 0 && units[k].empty()) continue;
    text += "    (symbol " + KicadQuoted(head.Name + "_" + std::to_string(k) + "_1") + "\n" +
            units[k] + "    )\n";
  }
  return text + "  )\n";
}

KicadSymbol KicadSymbolOf(std::string_view name, std::string_view description,
                          const PartModel& model) {
  int number = 0;
  // The counter is captured by reference, so each pin gets the next number in the order
  // KicadUnitOf visits them. With exactly one number each, no stacked pins are made.
  KicadUnit unit = KicadUnitOf(model, [&number](const Pin&) -> std::vector<std::string> {
    return {std::to_string(++number)};
  });
  // Without a ">NAME" or ">VALUE" text these fields stay hidden at (0, 0), the KicadField
  // defaults; with one they are shown at its place.
  KicadField reference{"Reference", "U"};
  KicadField value{"Value", std::string(name)};
  if (unit.NameAt) reference = {"Reference", "U", unit.NameAt->X, unit.NameAt->Y, false};
  if (unit.ValueAt) value = {"Value", std::string(name), unit.ValueAt->X, unit.ValueAt->Y, false};
  // PinNumbersShown is always false here, so every symbol gets "(pin_numbers hide)".
  KicadSymbolHead head{std::string(name),
                       {reference, value, {"Footprint", ""}, {"Datasheet", "~"}},
                       unit.PinNamesShown,
                       false};
  if (!description.empty()) {
    // The description is squeezed onto one line of at most kKicadDescriptionBytes bytes.
    head.Fields.push_back({"ki_description", KicadOneLine(description, kKicadDescriptionBytes)});
  }
  // The body is drawn once for every unit; the pins are those of the one unit.
  std::string text = KicadSymbolText(head, {unit.Graphics, unit.Pins});
  return {std::move(text), std::move(unit.Notes)};
}

// Blocks follow in the given order. An empty list still gives a valid library with only its head.
std::string KicadSymbolLibrary(const std::vector<KicadSymbol>& symbols) {
  std::string text =
      "(kicad_symbol_lib (version " + std::string(kFormatVersion) + ") (generator tarvik)\n";
  for (const KicadSymbol& symbol : symbols) text += symbol.Text;
  return text + ")\n";
}

}  // namespace tarvik
