/*
 * Measures what shapes cover, fits that box into the square picture, and paints the background,
 * grid and origin cross; it also maps a pixel back to script coordinates. ExtentOf runs
 * AddToExtent on each shape, which widens an Extent by a path (its arc bulges and half its pen
 * width), a circle, or a text box estimated from PlacementOf. FitCompleteView turns the box into a
 * CompleteView, whose Scale and offsets PixX, PixY and CompletePixToScript use in opposite
 * directions. GridStepUnits picks the grid step from that view for PaintCompleteBackground.
 * Nothing is kept between calls.
 */
#include "core/complete/complete_view.h"

#include <algorithm>
#include <cmath>

#include "core/complete/text_lines.h"
#include "core/numeric.h"
#include "core/script/script_words.h"
#include "core/surface/colour.h"

namespace tarvik {
namespace {

// Side of the square shown for an empty extent, and the divisor when the extent is a single point
// with no size.
constexpr double kEmptyExtentMils = 100;
constexpr Colour kGridColour = 0xDCDCDC;
constexpr Colour kOriginColour = 0x909090;
constexpr int kOriginArm = 6;

// Where a text reaches, about its anchor, in sizes: below and above its baseline.
constexpr double kDescentPerSize = 0.3;
constexpr double kAscentPerSize = 1.25;

// fmod keeps the sign, so -30 stays -30 and then becomes 330; the last check maps a tiny negative
// such as -1e-17, whose sum with 360 rounds to exactly 360, back to 0.
double Normalized(double degrees) {
  double turned = std::fmod(degrees, 360.0);
  if (turned < 0) turned += 360;
  return turned >= 360 ? 0 : turned;
}

// A text turned a half round keeps its place only if left and right swap; centred stays centred.
HorizontalAlign Flipped(HorizontalAlign align) {
  if (align == HorizontalAlign::kLeft) return HorizontalAlign::kRight;
  if (align == HorizontalAlign::kRight) return HorizontalAlign::kLeft;
  return align;
}

VerticalAlign Flipped(VerticalAlign align) {
  if (align == VerticalAlign::kBottom) return VerticalAlign::kTop;
  if (align == VerticalAlign::kTop) return VerticalAlign::kBottom;
  return align;
}

// Whether the direction lies on the arc's way from its start.
bool OnArc(const ArcGeometry& arc, double degrees) {
  // Measures the way from the start in the arc's own sense. Start 80, sweep 30, axis 90:
  // Normalized(10) is 10, within 30, so it is on the arc. A clockwise arc measures clockwise
  // against the sweep's size.
  if (arc.Sweep >= 0) return Normalized(degrees - arc.StartDegrees) <= arc.Sweep;
  return Normalized(arc.StartDegrees - degrees) <= -arc.Sweep;
}

// A curved segment can bulge past both of its ends. Where it passes 0, 90, 180 or 270 degrees
// about its centre it reaches its furthest in x or y, so those points are added too. Every point
// is widened by half the pen width.
void AddPath(Extent& extent, const PathShape& path) {
  const double halo = path.Width / 2;
  const std::size_t count = path.Points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ShapePoint& p = path.Points[i];
    extent.Add(p.X, p.Y, halo);
    const bool hasSegment = i > 0 || path.Closed;
    if (!hasSegment) continue;
    // For the first point of a closed path, the segment comes from the last point.
    const ShapePoint& from = path.Points[i > 0 ? i - 1 : count - 1];
    const std::optional<ArcGeometry> arc = ArcBetween(from, p);
    if (!arc) continue;
    for (const double axis : {0.0, 90.0, 180.0, 270.0}) {
      if (!OnArc(*arc, axis)) continue;
      extent.Add(arc->CentreX + arc->Radius * std::cos(axis * kRadiansPerDegree),
                 arc->CentreY + arc->Radius * std::sin(axis * kRadiansPerDegree), halo);
    }
  }
}

// Glyphs, not bytes: the continuation bytes of UTF-8 take no room of their own.
double LetterCount(std::string_view letters) {
  // Bytes of the form 10xxxxxx continue a letter, so a two-byte letter counts once.
  return static_cast<double>(std::count_if(letters.begin(), letters.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void AddText(Extent& extent, const TextShape& text) {
  const TextPlacement placement = PlacementOf(text);
  const double size = text.Size;
  const double radians = placement.Angle * kRadiansPerDegree;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const std::vector<std::string_view> lines = TextLines(text.Text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double width = LetterCount(BarsOf(lines[i]).Letters) * kAdvancePerTextSize * size;
    const double along = placement.Align.Horizontal == HorizontalAlign::kLeft     ? 0
                         : placement.Align.Horizontal == HorizontalAlign::kCenter ? width / 2
                                                                                  : width;
    // The line's baseline offset, given in sizes, is scaled into mils here.
    const double baseline = BaselineAbove(placement.Align.Vertical, i, lines.size()) * size;
    for (const double x : {-along, width - along}) {
      for (const double y : {baseline - kDescentPerSize * size, baseline + kAscentPerSize * size}) {
        // Mirroring flips across before the turn.
        const double mirroredX = text.Mirror ? -x : x;
        extent.Add(text.X + mirroredX * c - y * s, text.Y + mirroredX * s + y * c);
      }
    }
  }
}

void DrawLine(Surface& surface, int x1, int y1, int x2, int y2) {
  surface.MoveTo(x1, y1);
  surface.LineTo(x2, y2);
}

}  // namespace

// On the default infinite box, the first Add sets all four sides; the halo widens every side.
void Extent::Add(double x, double y, double halo) {
  MinX = std::min(MinX, x - halo);
  MaxX = std::max(MaxX, x + halo);
  MinY = std::min(MinY, y - halo);
  MaxY = std::max(MaxY, y + halo);
}

// An empty other leaves the box as it is, since its infinities never win a min or max.
void Extent::Include(const Extent& other) {
  MinX = std::min(MinX, other.MinX);
  MaxX = std::max(MaxX, other.MaxX);
  MinY = std::min(MinY, other.MinY);
  MaxY = std::max(MaxY, other.MaxY);
}

TextPlacement PlacementOf(const TextShape& text) {
  TextPlacement placement{Normalized(text.Angle), text.Align};
  // Angle 180 becomes 0 with left and right swapped; 270 becomes 90; 90 itself is kept.
  if (!text.Spin && placement.Angle > 90 && placement.Angle <= 270) {
    placement.Angle = Normalized(placement.Angle - 180);
    placement.Align.Horizontal = Flipped(placement.Align.Horizontal);
    placement.Align.Vertical = Flipped(placement.Align.Vertical);
  }
  return placement;
}

// Curve is the turn in degrees. From (0,0) to (100,0) with curve 90, the chord is 100 and half is
// 45°, so towardsCentre is 50. The centre is (50, 50), the radius is 50 / sin 45° ≈ 70.7 and the
// start is atan2(-50, -50) = -135°.
std::optional<ArcGeometry> ArcBetween(const ShapePoint& from, const ShapePoint& to) {
  if (to.Curve == 0) return std::nullopt;
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double chord = std::hypot(dx, dy);
  // Coincident points give no arc; the negated test also turns away NaN.
  if (!(chord > 0)) return std::nullopt;
  const double half = to.Curve * kRadiansPerDegree / 2;
  // The centre lies on the chord's perpendicular, to the left of it for a counterclockwise turn
  // of less than half a circle.
  const double towardsCentre = chord / 2 / std::tan(half);
  ArcGeometry arc;
  // (-dy, dx) / chord points left of the chord. A negative tangent, from a clockwise curve, puts
  // the centre on the right.
  arc.CentreX = (from.X + to.X) / 2 - dy / chord * towardsCentre;
  arc.CentreY = (from.Y + to.Y) / 2 + dx / chord * towardsCentre;
  // fabs keeps the radius positive for clockwise curves, whose sine is negative.
  arc.Radius = chord / 2 / std::fabs(std::sin(half));
  arc.StartDegrees = std::atan2(from.Y - arc.CentreY, from.X - arc.CentreX) * kDegreesPerRadian;
  arc.Sweep = to.Curve;
  return arc;
}

Extent ExtentOf(const std::vector<Shape>& shapes) {
  Extent extent;
  for (const Shape& shape : shapes) AddToExtent(extent, shape);
  return extent;
}

void AddToExtent(Extent& extent, const Shape& shape) {
  if (const auto* path = std::get_if<PathShape>(&shape.Geometry)) {
    AddPath(extent, *path);
  } else if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry)) {
    extent.Add(circle->X, circle->Y, circle->Radius + circle->Width / 2);
  } else {
    AddText(extent, std::get<TextShape>(shape.Geometry));
  }
}

// The larger side sets the scale, so the box fits both ways. The offsets put the box's centre in
// the picture's middle. OffsetY adds because pixel rows grow downward while y grows upward. With
// 500 pixels the room is 476, and a box of 0..238 by 0..100 gives Scale 2, OffsetX 12 and OffsetY
// 350.
CompleteView FitCompleteView(const Extent& extent, std::uint8_t gridUnit, int pictureSize) {
  CompleteView view;
  view.MilsPerUnit = MilsPerUnit(gridUnit);
  Extent shown = extent;
  // An empty extent becomes the box from -50 to 50 in both directions.
  if (shown.Empty()) shown.Add(0, 0, kEmptyExtentMils / 2);
  const double width = shown.MaxX - shown.MinX;
  const double height = shown.MaxY - shown.MinY;
  const double room = pictureSize - 2.0 * kCompleteMargin;
  const double largest = std::max(width, height);
  view.Scale = room / (largest > 0 ? largest : kEmptyExtentMils);
  const double middle = pictureSize / 2.0;
  view.OffsetX = middle - (shown.MinX + width / 2) * view.Scale;
  view.OffsetY = middle + (shown.MinY + height / 2) * view.Scale;
  return view;
}

// With Scale 2 and 50 mils per unit, a unit is 100 pixels, least is 0.08 and decade is 0.01.
// Factors 1, 2 and 5 give 1, 2 and 5 pixels, so factor 10 wins with a step of 0.1 units, 10
// pixels.
std::optional<double> GridStepUnits(const CompleteView& view) {
  const double pixelsPerUnit = view.Scale * view.MilsPerUnit;
  if (!std::isfinite(pixelsPerUnit) || !(pixelsPerUnit > 0)) return std::nullopt;
  const double least = kMinGridPixels / pixelsPerUnit;
  const double decade = std::pow(10.0, std::floor(std::log10(least)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    const double step = factor * decade;
    // A hair of slack, so that a step of exactly the least is not lost to rounding.
    if (step * pixelsPerUnit >= kMinGridPixels * (1 - 1e-12)) return step;
  }
  return 10 * decade;
}

// The rectangle fills white, and its border takes the grid colour.
void PaintCompleteBackground(Surface& surface, const CompleteView& view, int pictureSize) {
  surface.SetPenWidth(1);
  surface.SetFillColour(kWhite);
  surface.SetPenColour(kGridColour);
  surface.Rectangle(0, 0, pictureSize, pictureSize);
  if (const std::optional<double> step = GridStepUnits(view)) {
    const double stepPixels = *step * view.MilsPerUnit * view.Scale;
    // Whole steps from the origin that fall inside the picture.
    auto drawLines = [&](double origin, bool vertical) {
      // first and last are the whole step indices k for which origin + k * step lies within
      // 0..pictureSize. Origin 350 with step 10 gives -35..15, which is 51 lines.
      const double first = std::ceil(-origin / stepPixels);
      const double last = std::floor((pictureSize - origin) / stepPixels);
      // Counted in whole numbers: far from the origin, first + 1 may equal first.
      const double count = std::min(last - first + 1, pictureSize / kMinGridPixels + 2);
      for (int i = 0; i < count; ++i) {
        const int at = RoundToInt(origin + (first + i) * stepPixels);
        if (vertical) DrawLine(surface, at, 0, at, pictureSize);
        if (!vertical) DrawLine(surface, 0, at, pictureSize, at);
      }
    };
    drawLines(view.OffsetX, true);
    drawLines(view.OffsetY, false);
  }
  const double x = view.OffsetX;
  const double y = view.OffsetY;
  // The cross is left out only when the origin lies more than an arm outside the picture; nearer
  // than that, part of it still shows.
  if (x < -kOriginArm || y < -kOriginArm || x > pictureSize + kOriginArm ||
      y > pictureSize + kOriginArm) {
    return;
  }
  const int ox = RoundToInt(x);
  const int oy = RoundToInt(y);
  surface.SetPenColour(kOriginColour);
  DrawLine(surface, ox - kOriginArm, oy, ox + kOriginArm, oy);
  DrawLine(surface, ox, oy - kOriginArm, ox, oy + kOriginArm);
}

// Inverts PixX and PixY. In the view fitted above, pixel (12, 150) is (0, 100) mils, which is (0,
// 2) units at 50 mils a unit.
std::optional<RScriptPoint> CompletePixToScript(double x, double y, const CompleteView& view) {
  if (!std::isfinite(view.Scale) || !(view.Scale > 0) || !(view.MilsPerUnit > 0)) {
    return std::nullopt;
  }
  RScriptPoint point;
  point.MilsX = (x - view.OffsetX) / view.Scale;
  point.MilsY = (view.OffsetY - y) / view.Scale;
  point.UnitsX = point.MilsX / view.MilsPerUnit;
  point.UnitsY = point.MilsY / view.MilsPerUnit;
  // Extreme pixels or offsets can still overflow to infinity.
  if (!std::isfinite(point.MilsX) || !std::isfinite(point.MilsY)) return std::nullopt;
  return point;
}

}  // namespace tarvik
