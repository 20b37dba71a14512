// The view of the complete drawing: the part fitted to the true extent of what it draws, the grid
// in steps of its own unit, and the origin.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/classic/view_inverse.h"
#include "core/complete/part_shapes.h"
#include "core/surface/surface.h"

namespace tarvik {

// Text: the font's em is this many times the height of a capital letter, and a letter is
// reckoned this many times that height wide when the extent is estimated.
inline constexpr double kEmPerTextSize = 1.4;
inline constexpr double kAdvancePerTextSize = 1.0;

// Pixels kept free on every side of the fitted part.
inline constexpr int kCompleteMargin = 12;
// Grid lines lie at least this far apart.
inline constexpr double kMinGridPixels = 8;

struct CompleteView {
  double Scale = 1;        // pixels per mil
  double OffsetX = 0;      // pixel column of the origin
  double OffsetY = 0;      // pixel row of the origin
  double MilsPerUnit = 1;  // of the part's unit, for the grid
  double PixX(double mils) const { return mils * Scale + OffsetX; }
  double PixY(double mils) const { return OffsetY - mils * Scale; }
};

// A box in mils, y up.
struct Extent {
  double MinX = std::numeric_limits<double>::infinity();
  double MinY = std::numeric_limits<double>::infinity();
  double MaxX = -std::numeric_limits<double>::infinity();
  double MaxY = -std::numeric_limits<double>::infinity();
  bool Empty() const { return MinX > MaxX || MinY > MaxY; }
  void Add(double x, double y, double halo = 0);
  // Widens the box to hold another.
  void Include(const Extent& other);
};

// How a text is drawn. Without spin a text always reads left to right or bottom to top: at an
// angle over 90 up to 270 degrees it is turned a further half round with its alignment turned
// too, so that it covers the same place read from the other side. A spun text is drawn at
// exactly its angle and may read upside down.
struct TextPlacement {
  double Angle = 0;  // in [0, 360)
  TextAlignment Align;
};
TextPlacement PlacementOf(const TextShape& text);

// Centre, radius and start direction of the arc from one point to the next, whose curve the
// second point holds; nothing for a straight segment.
struct ArcGeometry {
  double CentreX = 0;
  double CentreY = 0;
  double Radius = 0;
  double StartDegrees = 0;  // direction of the first point from the centre
  double Sweep = 0;         // degrees, counterclockwise positive
};
std::optional<ArcGeometry> ArcBetween(const ShapePoint& from, const ShapePoint& to);

// Everything the shapes cover: line widths, pads and (estimated) texts included.
Extent ExtentOf(const std::vector<Shape>& shapes);
// Widens extent by what the shape covers.
void AddToExtent(Extent& extent, const Shape& shape);

// Fits the extent into the picture with kCompleteMargin free on every side, centred; an empty
// extent shows 100 mils about the origin.
CompleteView FitCompleteView(const Extent& extent, std::uint8_t gridUnit, int pictureSize);

// The grid step in units of the part: 1, 2 or 5 times a power of ten, the smallest at least
// kMinGridPixels apart. Nothing when the view has no finite scale.
std::optional<double> GridStepUnits(const CompleteView& view);

// White background, the grid and a small cross on the origin.
void PaintCompleteBackground(Surface& surface, const CompleteView& view, int pictureSize);

// The script point the view draws at a pixel, in the part's unit and in mils.
std::optional<RScriptPoint> CompletePixToScript(double x, double y, const CompleteView& view);

}  // namespace tarvik
