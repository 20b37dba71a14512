/*
 * Draws the single shapes of the classic drawing, each from the numbers scanned out of one line:
 * wires, arcs, circles, rectangles, texts, surface pads and drilled pads. Every routine converts
 * script units to pixels through the state's working view. Wires, arcs, circles and rectangles
 * take their pen colour from the current layer. A line whose count of numbers differs from the one
 * a routine expects draws nothing. ArcBox and CircleBox turn arc and circle numbers into the
 * square bounding box that the surface's Arc call takes.
 */
#include "core/classic/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/classic/draw_state.h"
#include "core/classic/view.h"
#include "core/numeric.h"
#include "core/script/scanners.h"
#include "core/script/utilit.h"

namespace tarvik {

void SwapPoints(PixPoint& a, PixPoint& b) {
  std::swap(a, b);
}

namespace {

double Distance(float x1, float y1, float x2, float y2) {
  // The differences are taken in double so that two far-apart singles lose no precision before the
  // square root.
  const double dx = double{x1} - x2;
  const double dy = double{y1} - y2;
  return std::sqrt(dx * dx + dy * dy);
}

// The square box around a centre, in script units, as singles.
void SquareAround(float cx, float cy, float r, float& x1, float& y1, float& x2, float& y2) {
  x1 = ToSingle(double{cx} - r);
  y1 = ToSingle(double{cy} - r);
  x2 = ToSingle(double{cx} + r);
  y2 = ToSingle(double{cy} + r);
}

// A line width in pixels, never thinner than one pixel.
int WidthToPix(const RViewParams& view, float v) {
  return std::max(1, UnitsToPix(view, v));
}

PixPoint ToPix(const RViewParams& view, float x, float y) {
  return {XToPix(view, x), YToPix(view, y)};
}

// Scans the numbers of a line; true only when exactly `wanted` were found.
bool ScanExactly(std::string_view line, int wanted, NumberList& numbers, std::string& quoted) {
  return ScanNumbers(line, numbers, quoted) == wanted;
}

}  // namespace

void ArcBox(float& x1, float& y1, float& x2, float& y2) {
  // The centre is the midpoint of the two points and the radius is half their distance: (0,0) and
  // (6,8) give centre (3,4) and radius 5, so the box becomes (-2,-1) to (8,9).
  const float cx = ToSingle(x1 + (double{x2} - x1) / 2);
  const float cy = ToSingle(y1 + (double{y2} - y1) / 2);
  const float r = ToSingle(Distance(x1, y1, x2, y2) / 2);
  SquareAround(cx, cy, r, x1, y1, x2, y2);
}

void CircleBox(float& x1, float& y1, float& x2, float& y2) {
  // Here the first point is the centre and the second lies on the circle: (1,1) and (4,5) give
  // radius 5 and the box (-4,-4) to (6,6).
  const float cx = x1;
  const float cy = y1;
  const float r = ToSingle(Distance(x1, y1, x2, y2));
  SquareAround(cx, cy, r, x1, y1, x2, y2);
}

void DrawWire(Surface& surface, const RendererState& state, std::string_view line) {
  const RViewParams& view = state.View;
  PointList points{};
  // The count is capped at kMaxPoints so that the loop never reads past the fixed point list.
  const int count = std::min(ScanPoints(line, points), kMaxPoints);
  if (count < 1) return;
  surface.SetPenColour(LayerColour(state));
  surface.SetPenWidth(1);
  bool first = true;
  for (int i = 0; i < count; ++i) {
    const RPointEntry& entry = points[i];
    // An entry marked this way carries a pen width in X rather than a point; it sets the width for
    // the segments after it without moving or breaking the path.
    if (entry.Y == kWidthMarker) {
      surface.SetPenWidth(WidthToPix(view, entry.X));
      continue;
    }
    const PixPoint p = ToPix(view, entry.X, entry.Y);
    // The first real point only moves the pen; each later point draws a segment from the one
    // before.
    if (first) {
      surface.MoveTo(p.X, p.Y);
      first = false;
    } else {
      surface.LineTo(p.X, p.Y);
    }
  }
}

void DrawArc(Surface& surface, const RendererState& state, std::string_view line) {
  const RViewParams& view = state.View;
  NumberList n{};
  std::string quoted;
  // There are seven numbers: width, start point, the point opposite the start across the circle
  // (ArcBox makes those two a diameter), and end point.
  if (!ScanExactly(line, 7, n, quoted)) return;
  surface.SetPenWidth(WidthToPix(view, n[1]));
  PixPoint start = ToPix(view, n[2], n[3]);
  PixPoint end = ToPix(view, n[6], n[7]);
  // The surface runs counterclockwise; an arc without "ccw" is drawn from its other end.
  if (LowerAscii(line).find("ccw") == std::string::npos) SwapPoints(start, end);
  float x1 = n[2];
  float y1 = n[3];
  float x2 = n[4];
  float y2 = n[5];
  ArcBox(x1, y1, x2, y2);
  surface.SetPenColour(LayerColour(state));
  surface.Arc(XToPix(view, x1), YToPix(view, y1), XToPix(view, x2), YToPix(view, y2), start.X,
              start.Y, end.X, end.Y);
}

void DrawCircle(Surface& surface, const RendererState& state, std::string_view line) {
  const RViewParams& view = state.View;
  NumberList n{};
  std::string quoted;
  // There are five numbers: width, centre, and then a point on the outline.
  if (!ScanExactly(line, 5, n, quoted)) return;
  float x1 = n[2];
  float y1 = n[3];
  float x2 = n[4];
  float y2 = n[5];
  CircleBox(x1, y1, x2, y2);
  const PixPoint corner = ToPix(view, x1, y1);
  const PixPoint opposite = ToPix(view, x2, y2);
  surface.SetPenWidth(WidthToPix(view, n[1]));
  surface.SetPenColour(LayerColour(state));
  // Equal start and end make the arc the whole outline; circles are never filled.
  surface.Arc(corner.X, corner.Y, opposite.X, opposite.Y, corner.X, corner.Y, corner.X, corner.Y);
}

void DrawRect(Surface& surface, const RendererState& state, std::string_view line) {
  const RViewParams& view = state.View;
  NumberList n{};
  std::string quoted;
  // There are four numbers, the two corners; the pen is always one pixel wide.
  if (!ScanExactly(line, 4, n, quoted)) return;
  surface.SetPenWidth(1);
  surface.SetFillColour(kBlack);
  surface.SetPenColour(LayerColour(state));
  surface.Rectangle(XToPix(view, n[1]), YToPix(view, n[2]), XToPix(view, n[3]), YToPix(view, n[4]));
}

void DrawTextCmd(Surface& surface, const RendererState& state, std::string_view line) {
  const RViewParams& view = state.View;
  NumberList n{};
  std::string quoted;
  // There are three numbers, the angle followed by the anchor, and the quoted part is the text.
  // Its size is whatever the last text-size change left in the state, which is 0 in a fresh state.
  if (!ScanExactly(line, 3, n, quoted)) return;
  PlaceText(surface, quoted, XToPix(view, n[2]), YToPix(view, n[3]), RoundToInt(n[1]),
            state.TextSize, kAlignStart);
}

void DrawSmd(Surface& surface, const RendererState& state, std::string_view line) {
  const RViewParams& view = state.View;
  NumberList n{};
  std::string quoted;
  // Width and height come first, and the centre is in the fourth and fifth numbers.
  if (!ScanExactly(line, 5, n, quoted)) return;
  const float width = n[1];
  const float height = n[2];
  surface.SetPenWidth(1);
  surface.SetFillColour(kRed);
  surface.SetPenColour(kRed);
  // The top-left corner is the centre less half the width and plus half the height, because y
  // grows upward in script units: width 4 and height 2 at (10,10) give (8,11).
  const std::int32_t x1 = XToPix(view, ToSingle(n[4] - double{width} / 2));
  const std::int32_t y1 = YToPix(view, ToSingle(n[5] + double{height} / 2));
  // The far corner is summed in 64 bits before clamping, so a large pad cannot overflow the int32
  // pixels.
  surface.Rectangle(x1, y1, ClampToPix(std::int64_t{x1} + UnitsToPix(view, width)),
                    ClampToPix(std::int64_t{y1} + UnitsToPix(view, height)));
}

namespace {

void EllipseAround(Surface& surface, PixPoint centre, std::int32_t radius) {
  // The corners are computed in 64 bits and then clamped, so a centre near the edge of the pixel
  // range cannot overflow.
  surface.Ellipse(
      ClampToPix(std::int64_t{centre.X} - radius), ClampToPix(std::int64_t{centre.Y} - radius),
      ClampToPix(std::int64_t{centre.X} + radius), ClampToPix(std::int64_t{centre.Y} + radius));
}

}  // namespace

void DrawPad(Surface& surface, const RendererState& state, std::string_view rest) {
  const RViewParams& view = state.View;
  NumberList n{};
  std::string quoted;
  // There are four numbers: drill, pad diameter, and the centre.
  if (!ScanExactly(rest, 4, n, quoted)) return;
  const std::int32_t drill = UnitsToPix(view, n[1]);
  std::int32_t diameter = UnitsToPix(view, n[2]);
  // A pad too small to show takes the usual ring around its drill.
  if (diameter == 0) diameter = RoundToInt(drill * 1.6);
  const PixPoint centre = ToPix(view, n[3], n[4]);
  surface.SetPenWidth(1);
  surface.SetFillColour(kGreen);
  surface.SetPenColour(kBlack);
  // The green pad is drawn before the silver drill, so the hole shows on top of it.
  EllipseAround(surface, centre, HalfOf(diameter));
  surface.SetFillColour(kSilver);
  EllipseAround(surface, centre, HalfOf(drill));
}

}  // namespace tarvik
