/*
 * Turns each element of a part model into a PartObject: its box in mils, its centre or segments,
 * its label and a status-line description that ends with the line it came from. ObjectReader is
 * the visitor std::visit applies to one element's item; ObjectsOf makes a new reader for each
 * element because Finish moves the object out. ObjectAt and SnapPoint scan the finished list for
 * the pointer. ExtentOfPart runs the same reader in box-only mode over elements read one at a
 * time, and LengthText and MeasureText format lengths for the status line.
 */
#include "app/part_objects.h"

#include <QLineF>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/unit_text.h"
#include "core/complete/complete_part.h"
#include "core/complete/layer_roles.h"
#include "core/complete/part_painting.h"
#include "core/script/script_words.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

// A word of the script language, as the language writes it.
QString WordText(std::string_view word) {
  // Latin-1 maps each byte to one character, so the word comes out exactly as its bytes spell it.
  return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

// A length as the script wrote it: its magnitude in its own unit.
QString Written(const ScriptLength& length) {
  // The sign is dropped, and 'g' with precision 6 keeps six significant digits without trailing
  // zeros, so 0.5 stays "0.5".
  return QString::number(std::abs(length.Value), 'g', 6) + QLatin1Char(' ') + UnitText(length.Unit);
}

// Two lengths in one unit name that unit once after both numbers; in different units each length
// carries its own.
QString Sized(const ScriptLength& dx, const ScriptLength& dy) {
  if (dx.Unit == dy.Unit) {
    return QStringLiteral("%1 x %2 %3")
        .arg(QString::number(std::abs(dx.Value), 'g', 6),
             QString::number(std::abs(dy.Value), 'g', 6), UnitText(dx.Unit));
  }
  return Written(dx) + QStringLiteral(" x ") + Written(dy);
}

QString LayerText(int layer, const LayerNames& names) {
  const auto named = names.find(layer);
  // A name from the part's own names wins when it is present and not empty; otherwise
  // LayerDescription supplies the text for the number.
  const std::string about =
      named != names.end() && !named->second.empty() ? named->second : LayerDescription(layer);
  return QStringLiteral("layer %1 %2").arg(layer).arg(DisplayText(about));
}

// The box a rectangle of the size given, about centre, covers turned by angle degrees.
QRectF TurnedBox(QPointF centre, double width, double height, double angle) {
  const double radians = qDegreesToRadians(angle);
  const double c = std::abs(std::cos(radians));
  const double s = std::abs(std::sin(radians));
  // Absolute cosine and sine make the box the same for an angle and its negation. Example: 100 by
  // 50 at 90 degrees gives c near 0 and s 1, so w 50 and h 100; at 45 degrees both come to about
  // 106.
  const double w = width * c + height * s;
  const double h = width * s + height * c;
  return {centre.x() - w / 2, centre.y() - h / 2, w, h};
}

// The box about points, grown by halo on every side.
class PointBounds {
 public:
  void Include(QPointF p) {
    // empty_ tells "no point yet" apart from a point at the origin, so the first point sets both
    // corners.
    if (empty_) {
      min_ = max_ = p;
      empty_ = false;
      return;
    }
    min_ = {std::min(min_.x(), p.x()), std::min(min_.y(), p.y())};
    max_ = {std::max(max_.x(), p.x()), std::max(max_.y(), p.y())};
  }
  QRectF Box(double halo) const {
    // With no points the box is a null QRectF, which ExtentOfObjects and ExtentOfPart skip.
    if (empty_) return {};
    return {min_ - QPointF(halo, halo), max_ + QPointF(halo, halo)};
  }

 private:
  bool empty_ = true;
  QPointF min_;
  QPointF max_;
};

QRectF BoxOf(const std::vector<QPointF>& points, double halo) {
  PointBounds bounds;
  for (const QPointF& p : points) bounds.Include(p);
  return bounds.Box(halo);
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  // t is where the foot of p falls along ab, 0 at a and 1 at b, clamped so the nearest point stays
  // on the segment; a zero-length segment measures to a. Example: p (5,5), a (0,0), b (10,0) gives
  // t 0.5, foot (5,0), distance 5.
  const double t =
      length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  return QLineF(p, a + t * ab).length();
}

class ObjectReader {
 public:
  // A pin's number is its place among the part's pins, counted from 1.
  ObjectReader(const PartElement& element, const LayerNames& names, QString lineText, int pinNumber)
      : scale_{element.Unit}, names_(names), lineText_(std::move(lineText)), pinNumber_(pinNumber) {
    object_.Line = element.Line;
  }

  // For the box alone: a wire's points are not kept, which for a wire of a million points would
  // cost more than the part's text.
  static ObjectReader ForBox(const PartElement& element, const LayerNames& names) {
    // Only the box is used, so the line text is empty and the pin number 0.
    ObjectReader reader(element, names, QString(), 0);
    reader.boxOnly_ = true;
    return reader;
  }

  // scale_ converts the model's coordinates, in the element's unit, to mils.
  QPointF At(const ModelPoint& p) const { return {scale_.Mils(p.X), scale_.Mils(p.Y)}; }

  QRectF BoxOfPoints(const std::vector<ModelPoint>& points, double halo) const {
    PointBounds bounds;
    for (const ModelPoint& p : points) bounds.Include(At(p));
    return bounds.Box(halo);
  }

  PartObject operator()(const Pad& pad) {
    object_.What = PartObject::Kind::kPad;
    object_.Centre = At(pad.At);
    const double diameter = PadDiameterMils(pad);
    // Long and offset pads are boxed twice the diameter wide and one diameter high before turning;
    // every other shape gets a diameter square.
    const bool isLong = pad.Shape == PadShape::kLong || pad.Shape == PadShape::kOffset;
    object_.Box =
        TurnedBox(object_.Centre, isLong ? 2 * diameter : diameter, diameter, pad.Turn.Angle);
    object_.Label = DisplayText(pad.Name.Shown);
    // A zero diameter is shown as automatic, the same as an explicit automatic flag.
    const QString size = pad.AutomaticDiameter || pad.Diameter.Value == 0
                             ? QStringLiteral("automatic")
                             : Written(pad.Diameter);
    object_.Description =
        QStringLiteral("Pad %1  %2 %3  drill %4")
            .arg(object_.Label, WordText(PadShapeName(pad.Shape)), size, Written(pad.Drill));
    return Finish();
  }
  PartObject operator()(const Smd& smd) {
    object_.What = PartObject::Kind::kSmd;
    object_.Centre = At(smd.At);
    object_.Box =
        TurnedBox(object_.Centre, std::abs(smd.Dx.Mils()), std::abs(smd.Dy.Mils()), smd.Turn.Angle);
    object_.Label = DisplayText(smd.Name.Shown);
    object_.Description = QStringLiteral("SMD %1  %2").arg(object_.Label, Sized(smd.Dx, smd.Dy));
    if (smd.Roundness > 0) {
      object_.Description += QStringLiteral(" roundness %1%").arg(smd.Roundness);
    }
    object_.Description += QStringLiteral("  ") + LayerText(SmdLayer(smd), names_);
    return Finish();
  }
  PartObject operator()(const Hole& hole) {
    object_.What = PartObject::Kind::kHole;
    object_.Centre = At(hole.At);
    const double drill = std::abs(hole.Drill.Mils());
    object_.Box = TurnedBox(object_.Centre, drill, drill, 0);
    object_.Description = QStringLiteral("Hole  drill %1").arg(Written(hole.Drill));
    return Finish();
  }
  PartObject operator()(const Pin& pin) {
    object_.What = PartObject::Kind::kPin;
    object_.Centre = At(pin.At);
    const double radians = qDegreesToRadians(pin.Turn.Angle);
    // The pin runs LengthMils from its point along its turn angle. Covers measures the pointer's
    // distance to this one segment, and because HalfWidth stays 0 the pointer has to come within
    // tolerance of the line itself.
    const QPointF end =
        object_.Centre + pin.LengthMils * QPointF(std::cos(radians), std::sin(radians));
    object_.Segments = {object_.Centre, end};
    object_.Box = BoxOf(object_.Segments, 0);
    object_.Label = QStringLiteral("%1 %2").arg(pinNumber_).arg(DisplayText(pin.Name.Shown));
    object_.Description = QStringLiteral("Pin %1  length %2 mil")
                              .arg(object_.Label)
                              .arg(QString::number(pin.LengthMils, 'g', 6));
    return Finish();
  }
  PartObject operator()(const Wire& wire) {
    object_.What = PartObject::Kind::kWire;
    object_.HalfWidth = std::abs(wire.Width.Mils()) / 2;
    // The box covers every point even in box-only mode; the points are copied into Segments only
    // when the object is kept.
    object_.Box = BoxOfPoints(wire.Points, object_.HalfWidth);
    if (!boxOnly_) {
      object_.Segments.reserve(wire.Points.size());
      for (const ModelPoint& p : wire.Points) object_.Segments.push_back(At(p));
    }
    object_.Description = QStringLiteral("Wire  width %1  %2")
                              .arg(Written(wire.Width), LayerText(wire.Layer, names_));
    return Finish();
  }
  PartObject operator()(const Arc& arc) {
    object_.What = PartObject::Kind::kArc;
    const QPointF start = At(arc.Start);
    // Start and Opposite are treated as the two ends of a diameter, so the centre lies midway.
    // Segments keeps only the two ends, which SnapPoint offers as snap points, and the box is the
    // whole circle's, grown by half the line width.
    const QPointF centre = (start + At(arc.Opposite)) / 2;
    const double radius = QLineF(centre, start).length();
    object_.HalfWidth = std::abs(arc.Width.Mils()) / 2;
    object_.Segments = {start, At(arc.End)};
    object_.Box =
        TurnedBox(centre, 2 * radius, 2 * radius, 0)
            .adjusted(-object_.HalfWidth, -object_.HalfWidth, object_.HalfWidth, object_.HalfWidth);
    object_.Description =
        QStringLiteral("Arc  radius %1 mil  width %2  %3")
            .arg(QString::number(radius, 'g', 6), Written(arc.Width), LayerText(arc.Layer, names_));
    return Finish();
  }
  PartObject operator()(const Circle& circle) {
    object_.What = PartObject::Kind::kCircle;
    object_.Centre = At(circle.Centre);
    const double radius = QLineF(object_.Centre, At(circle.OnCircle)).length();
    const double halo = std::abs(circle.Width.Mils()) / 2;
    // The box reaches the outer edge of the drawn line: radius plus half the width on each side.
    object_.Box = TurnedBox(object_.Centre, 2 * (radius + halo), 2 * (radius + halo), 0);
    object_.Description = QStringLiteral("Circle  radius %1 mil  width %2  %3")
                              .arg(QString::number(radius, 'g', 6), Written(circle.Width),
                                   LayerText(circle.Layer, names_));
    return Finish();
  }
  PartObject operator()(const Rect& rect) {
    object_.What = PartObject::Kind::kRect;
    // normalized() gives a positive width and height whatever order the corners are in; the box is
    // then turned about their centre.
    const QRectF corners = QRectF(At(rect.Corner1), At(rect.Corner2)).normalized();
    object_.Box = TurnedBox(corners.center(), corners.width(), corners.height(), rect.Turn.Angle);
    object_.Description =
        QStringLiteral("Rectangle  %1 x %2 mil  %3")
            .arg(QString::number(corners.width(), 'g', 6),
                 QString::number(corners.height(), 'g', 6), LayerText(rect.Layer, names_));
    return Finish();
  }
  PartObject operator()(const Polygon& polygon) {
    object_.What = PartObject::Kind::kPolygon;
    // No segments are kept for a polygon, so Covers accepts any point inside its box, which is
    // grown by half the outline width.
    object_.Box = BoxOfPoints(polygon.Points, std::abs(polygon.Width.Mils()) / 2);
    object_.Description = QStringLiteral("Polygon  %1 points  %2")
                              .arg(polygon.Points.size())
                              .arg(LayerText(polygon.Layer, names_));
    return Finish();
  }
  PartObject operator()(const Text& text) {
    object_.What = PartObject::Kind::kText;
    const double size = std::abs(text.Size.Mils());
    const QPointF anchor = At(text.At);
    object_.Box =
        QRectF(anchor.x(), anchor.y(), size * std::max<std::size_t>(text.Bytes.size(), 1), size);
    object_.Description =
        QStringLiteral("Text \"%1\"  size %2  %3")
            .arg(DisplayText(text.Bytes), Written(text.Size), LayerText(text.Layer, names_));
    return Finish();
  }

 private:
  // Moving object_ out leaves the reader spent, so each reader yields exactly one object.
  PartObject Finish() {
    object_.Description += QStringLiteral("  ") + lineText_;
    return std::move(object_);
  }

  MilsScale scale_;
  const LayerNames& names_;
  QString lineText_;
  int pinNumber_;
  bool boxOnly_ = false;
  PartObject object_;
};

bool Covers(const PartObject& object, QPointF p, double tolerance) {
  // The box grown by tolerance is a quick first test. After it, only wires and pins are checked
  // segment by segment, and every other kind counts as covered anywhere inside its box.
  if (!object.Box.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(p)) {
    return false;
  }
  if (object.What == PartObject::Kind::kWire || object.What == PartObject::Kind::kPin) {
    for (std::size_t i = 1; i < object.Segments.size(); ++i) {
      if (DistanceToSegment(p, object.Segments[i - 1], object.Segments[i]) <=
          object.HalfWidth + tolerance) {
        return true;
      }
    }
    // No segment came near enough. A one-point wire has no segment, so its box alone decides; a
    // wire with several points is rejected.
    return object.Segments.size() == 1;
  }
  return true;
}

QString InUnit(double mils, std::uint8_t unit) {
  const double milsPerUnit = MilsPerUnit(unit);
  // The number of decimals depends on how many mils make up one of the unit.
  return QString::number(mils / milsPerUnit, 'f', DecimalsFor(milsPerUnit)) + QLatin1Char(' ') +
         UnitText(unit);
}

}  // namespace

std::vector<PartObject> ObjectsOf(const PartModel& model,
                                  const std::vector<std::int32_t>& fileLineOfPartLine) {
  std::vector<PartObject> objects;
  objects.reserve(model.Elements.size());
  int pins = 0;
  for (const PartElement& element : model.Elements) {
    const std::int32_t fileLine =
        element.Line < fileLineOfPartLine.size() ? fileLineOfPartLine[element.Line] : 0;
    const QString lineText = fileLine > 0 ? QStringLiteral("line %1").arg(fileLine)
                                          : QStringLiteral("part line %1").arg(element.Line + 1);
    // Pins are numbered in the order the script gives them.
    const int pinNumber = std::holds_alternative<Pin>(element.Item) ? ++pins : 0;
    ObjectReader reader(element, model.Names, lineText, pinNumber);
    objects.push_back(std::visit(reader, element.Item));
  }
  return objects;
}

const PartObject* ObjectAt(const std::vector<PartObject>& objects, QPointF mils, double tolerance) {
  const PartObject* best = nullptr;
  const auto area = [](const PartObject& o) { return o.Box.width() * o.Box.height(); };
  for (const PartObject& object : objects) {
    if (!Covers(object, mils, tolerance)) continue;
    // A terminal beats any line or area whatever its size. Among objects of the same group the
    // smaller box wins, and a tie keeps the earlier one because < is strict. Example: a 60 by 60
    // pad inside a 1000 by 1000 rectangle wins when the pointer is on the pad.
    if (best == nullptr || (object.IsTerminal() && !best->IsTerminal()) ||
        (object.IsTerminal() == best->IsTerminal() && area(object) < area(*best))) {
      best = &object;
    }
  }
  return best;
}

std::optional<QPointF> SnapPoint(const std::vector<PartObject>& objects, QPointF mils,
                                 double tolerance) {
  std::optional<QPointF> nearest;
  // Starting at tolerance rejects anything farther away. Because the test is <=, a later point at
  // an equal distance replaces an earlier one.
  double nearestDistance = tolerance;
  const auto consider = [&](QPointF point) {
    const double distance = QLineF(point, mils).length();
    if (distance <= nearestDistance) {
      nearestDistance = distance;
      nearest = point;
    }
  };
  for (const PartObject& object : objects) {
    if (object.IsTerminal()) consider(object.Centre);
    // Wires offer every point and arcs their two ends; circles, rectangles, polygons and text
    // offer none.
    if (object.What == PartObject::Kind::kWire || object.What == PartObject::Kind::kArc) {
      for (const QPointF& point : object.Segments) consider(point);
    }
  }
  return nearest;
}

QRectF ExtentOfObjects(const std::vector<PartObject>& objects) {
  QRectF extent;
  for (const PartObject& object : objects) {
    if (object.Box.isNull()) continue;
    // Null boxes are skipped, and the first box that is not null starts the extent.
    extent = extent.isNull() ? object.Box : extent.united(object.Box);
  }
  return extent;
}

QRectF ExtentOfPart(const LineList& section, const CarriedSettings& start) {
  // No layer names are needed because the descriptions are thrown away and only the box is read.
  const LayerNames noNames;
  QRectF extent;
  PartLineReader reader(section, start);
  const PartLineReader::Take unite = [&](PartElement&& element, std::vector<Shape>& /*shapes*/) {
    ObjectReader objects = ObjectReader::ForBox(element, noNames);
    const QRectF box = std::visit(objects, element.Item).Box;
    if (box.isNull()) return;
    extent = extent.isNull() ? box : extent.united(box);
  };
  // Each Read takes the element at line i. Its Following count is added on top of the loop's ++i,
  // so lines it reports having used are not read again.
  for (std::size_t i = 0; i < section.size(); ++i) i += reader.Read(i, unite).Following;
  return extent;
}

QString LengthText(double mils, std::uint8_t partUnit) {
  // A part unit with no name is treated as mil.
  if (UnitName(partUnit).empty()) partUnit = kUnitMil;
  QStringList others;
  // The parentheses list whichever of mm and mil is not the part's unit, or both when the part
  // uses neither.
  for (const std::uint8_t unit : {kUnitMm, kUnitMil}) {
    if (unit != partUnit) others << InUnit(mils, unit);
  }
  return InUnit(mils, partUnit) + QStringLiteral(" (") + others.join(QStringLiteral(", ")) +
         QLatin1Char(')');
}

QString MeasureText(QPointF from, QPointF to, std::uint8_t partUnit) {
  // dx and dy keep their signs, and since y points up a positive dy runs upward; the distance is
  // always the straight-line length.
  const QPointF d = to - from;
  return QStringLiteral("Distance %1   dx %2   dy %3")
      .arg(LengthText(QLineF(from, to).length(), partUnit), LengthText(d.x(), partUnit),
           LengthText(d.y(), partUnit));
}

}  // namespace tarvik
