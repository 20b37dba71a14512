// The objects of a part as the user points at them: where each lies (in mils, y up), what the
// status line says of it, the label a pad or a pin carries, and the points a measurement snaps
// to. Read from the part model, whichever drawing shows the part.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/model/part_model.h"
#include "core/script/line_list.h"
#include "core/script/part_settings.h"

namespace tarvik {

struct PartObject {
  enum class Kind { kPad, kSmd, kHole, kPin, kWire, kArc, kCircle, kRect, kPolygon, kText };
  Kind What = Kind::kWire;
  // What it covers, in mils, y up; a wire's or an arc's segments lie in Segments.
  QRectF Box;
  std::vector<QPointF> Segments;  // a wire's points in mils, in order
  double HalfWidth = 0;           // of a wire's line, in mils
  QPointF Centre;                 // a pad's, an SMD's, a hole's or a pin's point, in mils
  // A pad's or an SMD's name, or a pin's number and name ("3 VCC"); empty for the rest.
  QString Label;
  QString Description;   // "Pad 1  round 60 x 60 mil  drill 32 mil  layer 17 pads  line 12"
  std::size_t Line = 0;  // within the part, its edit line 0
  bool IsTerminal() const {
    return What == Kind::kPad || What == Kind::kSmd || What == Kind::kHole || What == Kind::kPin;
  }
};

// Every object of the model that covers a place, in the model's order. fileLineOf gives the
// file line of a line of the part, 0 when unknown.
std::vector<PartObject> ObjectsOf(const PartModel& model,
                                  const std::vector<std::int32_t>& fileLineOfPartLine);

// The object at a point (mils) within tolerance (mils): a pad, SMD, hole or pin before the lines
// and areas about it, the smallest first; nothing when none is there.
const PartObject* ObjectAt(const std::vector<PartObject>& objects, QPointF mils, double tolerance);

// The point a measurement snaps to within tolerance (mils) of a point: the nearest centre of a
// pad, SMD, hole or pin, or end of a line; nothing when none is that near.
std::optional<QPointF> SnapPoint(const std::vector<PartObject>& objects, QPointF mils,
                                 double tolerance);

// Everything the objects cover, in mils; empty for none.
QRectF ExtentOfObjects(const std::vector<PartObject>& objects);
// ExtentOfObjects of the objects of the part whose lines and starting settings ReadCompletePart
// is given, read one element at a time and none of them kept: a huge part's extent costs no
// model.
QRectF ExtentOfPart(const LineList& section, const CarriedSettings& start);

// A length in mils told in the part's unit, then in mm and mil: "2.54 mm (100.0 mil)", or
// "1.270 mm (50.0 mil)" for mm, "100.0 mil (2.540 mm)" for mil.
QString LengthText(double mils, std::uint8_t partUnit);

// The status line's account of a measurement from one point to another, in mils.
QString MeasureText(QPointF from, QPointF to, std::uint8_t partUnit);

}  // namespace tarvik
