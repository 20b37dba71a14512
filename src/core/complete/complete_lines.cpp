// Wires, arcs, circles, rectangles and polygons.
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/complete/complete_forms.h"

namespace tarvik {
namespace {

constexpr double kWholeTurn = 360;
// A radius within this share of half its chord spans it as a half circle: radii are read as
// floats, and 0.05 inch is a little more than 50 mil.
constexpr double kRadiusSlack = 1e-6;

// A width written on the line, in its unit or the unit in force.
std::optional<ScriptLength> WidthOf(TokenCursor& cursor, const CarriedSettings& settings) {
  if (!cursor.Is(TokenKind::kNumber)) return std::nullopt;
  return LengthOf(cursor.Take(), settings.GridUnit);
}

bool Signed(const ScriptToken& number) {
  return !number.Source.empty() && (number.Source[0] == '+' || number.Source[0] == '-');
}

// The radius of "@R" (or "@" then R), in the unit in force.
std::optional<double> RadiusAt(TokenCursor& cursor, std::uint8_t gridUnit) {
  const std::string_view word = cursor.Take().Source;
  std::optional<ScriptNumber> radius;
  if (word.size() > 1) {
    radius = ReadNumberWithUnit(word.substr(1));
  } else if (cursor.Is(TokenKind::kNumber)) {
    const ScriptToken& number = cursor.Take();
    radius = ScriptNumber{number.X, number.UnitX};
  }
  if (!radius || !std::isfinite(radius->Value) || radius->Value == 0) return std::nullopt;
  return LengthIn(*radius, gridUnit).Mils() / MilsPerUnit(gridUnit);
}

// The curve in degrees of the shorter arc of the given radius between two points; positive
// radii bend counterclockwise.
std::optional<float> CurveOfRadius(double radius, const ModelPoint& from, const ModelPoint& to) {
  const double chord = std::hypot(double{to.X} - from.X, double{to.Y} - from.Y);
  double ratio = chord / 2 / std::fabs(radius);
  if (std::fabs(ratio - 1) <= kRadiusSlack) ratio = 1;
  if (!(ratio > 0 && ratio <= 1)) return std::nullopt;
  const double degrees = 2 * RadiansToDegrees(std::asin(ratio));
  return static_cast<float>(radius < 0 ? -degrees : degrees);
}

// What stands between two points: a curve in degrees, a radius, or a width.
struct Between {
  std::optional<float> Curve;
  std::optional<double> Radius;
  std::optional<ScriptLength> Width;
  bool Empty() const { return !Curve && !Radius && !Width; }
};

bool ReadBetween(TokenCursor& cursor, std::uint8_t gridUnit, Between& between) {
  if (cursor.Is(TokenKind::kNumber)) {
    const ScriptToken& number = cursor.Take();
    if (!Signed(number)) {
      if (between.Width) return false;
      between.Width = LengthOf(number, gridUnit);
      return true;
    }
    if (between.Curve || between.Radius || !(std::fabs(number.X) < kWholeTurn)) return false;
    between.Curve = number.X;
    return true;
  }
  if (cursor.Is(TokenKind::kWord) && cursor.Word().starts_with('@')) {
    if (between.Curve || between.Radius) return false;
    between.Radius = RadiusAt(cursor, gridUnit);
    return between.Radius.has_value();
  }
  return false;
}

}  // namespace

bool ReadPointRuns(TokenCursor& cursor, ScriptLength width, std::uint8_t gridUnit,
                   std::size_t mostPoints, const std::function<void(PointRun&&)>& take) {
  PointRun run{width, {}};
  Between between;
  while (!cursor.AtEnd()) {
    if (!cursor.Is(TokenKind::kPoint)) {
      if (run.Points.empty() || !ReadBetween(cursor, gridUnit, between)) return false;
      continue;
    }
    ModelPoint point = PointOf(cursor.Take(), gridUnit);
    if (between.Width || run.Points.size() >= mostPoints) {
      // A new run starts at the last point; a run of that point alone draws nothing.
      const ModelPoint last = run.Points.back();
      const ScriptLength runWidth = between.Width.value_or(run.Width);
      if (run.Points.size() > 1) take(std::move(run));
      run = PointRun{runWidth, {last}};
    }
    if (between.Curve) point.Curve = *between.Curve;
    if (between.Radius) {
      const std::optional<float> curve = CurveOfRadius(*between.Radius, run.Points.back(), point);
      if (!curve) return false;
      point.Curve = *curve;
    }
    run.Points.push_back(point);
    between = Between{};
  }
  if (!between.Empty()) return false;
  take(std::move(run));
  return true;
}

namespace {

// Wire ['signal'] [width] [ROUND|FLAT] (x y) [between] (x y) ..., the cap word before or after
// the width; each wire of at least two points is given to take. False when the command does not
// fit, maybe after some wires were given.
bool ReadWireRuns(const ScriptCommand& command, const CarriedSettings& settings,
                  const std::function<void(Wire&&)>& take) {
  TokenCursor cursor(command);
  if (cursor.Is(TokenKind::kText)) cursor.Take();
  std::optional<ScriptLength> width;
  std::optional<LineCap> cap;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    const std::string word = cursor.Word();
    if (cursor.Is(TokenKind::kNumber) && !width) {
      width = WidthOf(cursor, settings);
    } else if ((word == "round" || word == "flat") && !cap) {
      cap = word == "flat" ? LineCap::kFlat : LineCap::kRound;
      cursor.Take();
    } else {
      return false;
    }
  }
  return cursor.Is(TokenKind::kPoint) &&
         ReadPointRuns(cursor, width.value_or(InMils(settings.WireWidthMils)), settings.GridUnit,
                       kMostWirePoints, [&](PointRun&& run) {
                         if (run.Points.size() < 2) return;
                         take({settings.Layer, run.Width, cap.value_or(LineCap::kRound),
                               std::move(run.Points)});
                       });
}

}  // namespace

void ReadWires(const ScriptCommand& command, const CarriedSettings& settings,
               const std::function<void(Wire&&)>& take) {
  // A wire that does not fit draws nothing. A command of its line alone is held until it is
  // known to fit; a longer one is read twice, first to know that, so that neither its tokens nor
  // its points are ever held whole.
  if (command.Tails.empty()) {
    std::vector<Wire> wires;
    if (!ReadWireRuns(command, settings, [&](Wire&& wire) { wires.push_back(std::move(wire)); })) {
      return;
    }
    for (Wire& wire : wires) take(std::move(wire));
    return;
  }
  if (ReadWireRuns(command, settings, [](Wire&&) {})) ReadWireRuns(command, settings, take);
}

// Arc [CW|CCW] [ROUND|FLAT] [width] (start) (opposite point on the diameter) (end direction)
std::optional<Arc> ReadArc(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Arc arc;
  arc.Layer = settings.Layer;
  std::optional<ScriptLength> width;
  bool signal = false;
  while (!cursor.AtEnd() && !cursor.Is(TokenKind::kPoint)) {
    if (cursor.Is(TokenKind::kNumber) && !width) {
      width = WidthOf(cursor, settings);
      continue;
    }
    if (cursor.Is(TokenKind::kText) && !signal) {
      signal = true;
      cursor.Take();
      continue;
    }
    const std::string word = cursor.Word();
    if (word == "ccw" || word == "cw") {
      arc.Counterclockwise = word == "ccw";
    } else if (word == "round" || word == "flat") {
      arc.Cap = word == "flat" ? LineCap::kFlat : LineCap::kRound;
    } else {
      return std::nullopt;
    }
    cursor.Take();
  }
  if (!ReadEndPoints(cursor, settings.GridUnit, {&arc.Start, &arc.Opposite, &arc.End})) {
    return std::nullopt;
  }
  arc.Width = width.value_or(InMils(settings.WireWidthMils));
  return arc;
}

// Circle [width] (centre) (point on the circle); width 0 is a filled disc.
std::optional<Circle> ReadCircle(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Circle circle;
  circle.Layer = settings.Layer;
  circle.Width = WidthOf(cursor, settings).value_or(InMils(settings.WireWidthMils));
  if (!ReadEndPoints(cursor, settings.GridUnit, {&circle.Centre, &circle.OnCircle})) {
    return std::nullopt;
  }
  return circle;
}

// Rect [orientation] (corner) (corner): filled, turned about its centre.
std::optional<Rect> ReadRect(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  Rect rect;
  rect.Layer = settings.Layer;
  if (cursor.Is(TokenKind::kWord)) {
    const std::optional<Orientation> read = ReadOrientation(cursor.Take().Source);
    if (!read) return std::nullopt;
    rect.Turn = *read;
  }
  if (!ReadEndPoints(cursor, settings.GridUnit, {&rect.Corner1, &rect.Corner2})) {
    return std::nullopt;
  }
  return rect;
}

// Polygon ['signal'] [width] [words] (x y) [between] (x y) ...: the closed outline through the
// points, filled.
std::optional<Polygon> ReadPolygon(const ScriptCommand& command, const CarriedSettings& settings) {
  TokenCursor cursor(command);
  if (cursor.Is(TokenKind::kText)) cursor.Take();
  Polygon polygon;
  polygon.Layer = settings.Layer;
  polygon.Width = WidthOf(cursor, settings).value_or(InMils(settings.WireWidthMils));
  // Words of the pour (and the numbers they take) say nothing about the outline.
  while (cursor.Is(TokenKind::kWord) || cursor.Is(TokenKind::kNumber)) cursor.Take();
  std::vector<PointRun> runs;
  const auto keep = [&runs](PointRun&& run) { runs.push_back(std::move(run)); };
  if (!cursor.Is(TokenKind::kPoint) ||
      !ReadPointRuns(cursor, polygon.Width, settings.GridUnit,
                     std::numeric_limits<std::size_t>::max(), keep)) {
    return std::nullopt;
  }
  // One outline: a width between its points is the width of its edge from there on.
  for (PointRun& run : runs) {
    const std::size_t skip = polygon.Points.empty() ? 0 : 1;
    polygon.Points.insert(polygon.Points.end(), run.Points.begin() + static_cast<long>(skip),
                          run.Points.end());
    polygon.Width = run.Width;
  }
  return polygon;
}

}  // namespace tarvik
