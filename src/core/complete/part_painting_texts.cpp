// Painting texts and schematic pins.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/complete/part_painting.h"
#include "core/complete/stroke_text.h"

namespace tarvik {
namespace {

// A pin's parts, in mils.
constexpr double kPinLineWidth = 6;
constexpr double kDotRadius = 20;
constexpr double kClockDepth = 60;
constexpr double kClockHalfWidth = 30;
constexpr double kConnectionRadius = 10;
constexpr double kPinNameSize = 60;
constexpr double kPinNameGap = 40;

PathShape Line(std::initializer_list<ShapePoint> points) {
  PathShape path;
  path.Points = points;
  path.Width = kPinLineWidth;
  return path;
}

}  // namespace

// The vector font is stroked here, the ratio of its size wide; the other fonts are the surface's.
bool PaintText(const Text& text, MilsScale scale, std::vector<Shape>& shapes) {
  const ShapePoint at = scale.Point(text.At);
  TextShape placed{text.Bytes,
                   at.X,
                   at.Y,
                   std::fabs(text.Size.Mils()),
                   text.Turn.Angle,
                   text.Turn.Mirror,
                   text.Turn.Spin,
                   text.Align,
                   text.Font};
  if (text.Font != TextFont::kVector) return AddShape(shapes, text.Layer, std::move(placed));
  const std::size_t before = shapes.size();
  for (PathShape& stroke : StrokeText(placed, placed.Size * text.Ratio / 100)) {
    if (!AddShape(shapes, text.Layer, std::move(stroke))) {
      shapes.resize(before);
      return false;
    }
  }
  return true;
}

// A line from the connection point into the symbol, an inverting dot and a clock wedge at its
// inner end, and the name beyond that end.
bool PaintPin(const Pin& pin, MilsScale scale, std::vector<Shape>& shapes) {
  const double angle = pin.Turn.Mirror ? 180 - pin.Turn.Angle : pin.Turn.Angle;
  const ShapePoint p = scale.Point(pin.At);
  auto along = [&](double forward, double across) {
    return Placed(p.X, p.Y, forward, across, angle, false);
  };
  const double length = pin.LengthMils;
  bool fits =
      AddShape(shapes, kPinsLayer, CircleShape{p.X, p.Y, kConnectionRadius, 0, CircleFill::kNone});
  const double stemEnd = pin.Function.Dot ? std::max(0.0, length - 2 * kDotRadius) : length;
  if (stemEnd > 0) fits = fits && AddShape(shapes, kPinsLayer, Line({p, along(stemEnd, 0)}));
  if (pin.Function.Dot) {
    const ShapePoint centre = along(length - kDotRadius, 0);
    fits = fits &&
           AddShape(shapes, kPinsLayer,
                    CircleShape{centre.X, centre.Y, kDotRadius, kPinLineWidth, CircleFill::kNone});
  }
  if (pin.Function.Clock) {
    fits = fits && AddShape(shapes, kPinsLayer,
                            Line({along(length, kClockHalfWidth), along(length + kClockDepth, 0),
                                  along(length, -kClockHalfWidth)}));
  }
  const bool nameShown =
      pin.Visibility == PinVisibility::kPin || pin.Visibility == PinVisibility::kBoth;
  // A name shows up to its "@": GND@11 is one of several pins named GND.
  const std::string shownName = pin.Name.Shown.substr(0, pin.Name.Shown.find('@'));
  if (nameShown && !shownName.empty()) {
    const double gap = pin.Function.Clock ? kClockDepth + kPinNameGap : kPinNameGap;
    const ShapePoint anchor = along(length + gap, 0);
    TextShape name{shownName, anchor.X,
                   anchor.Y,  kPinNameSize,
                   angle,     false,
                   false,     TextAlignment{VerticalAlign::kCenter, HorizontalAlign::kLeft}};
    fits = fits && AddShape(shapes, kPinsLayer, std::move(name));
  }
  return fits;
}

}  // namespace tarvik
