// Painting a part model: the shapes each element draws, in mils with y up, before any view is
// chosen.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "core/complete/part_shapes.h"
#include "core/model/part_model.h"

namespace tarvik {

// Adds the shapes of the element and returns true; adds nothing and returns false when the
// element draws nothing (a circle of no radius, a pad of no size) or a number of it is too large
// to draw.
bool PaintElement(const PartElement& element, std::vector<Shape>& shapes);

// The shapes of every element, in order.
std::vector<Shape> PaintPart(const PartModel& model);

// The layers the model's shapes lie on, without painting them.
std::set<int> LayersOf(const PartModel& model);
// Adds the layers the element's shapes lie on, as LayersOf counts them.
void AddLayersOf(const PartElement& element, std::set<int>& layers);

// The pad's diameter in mils: as written, or from its drill when automatic.
double PadDiameterMils(const Pad& pad);

// The copper side an SMD lies on: a mirrored one on the other side from the layer in force.
int SmdLayer(const Smd& smd);

// ---- For the painters of each kind of element ----

// Script numbers of one unit in mils.
struct MilsScale {
  std::uint8_t Unit = kUnitMil;
  double Mils(double value) const { return value * MilsPerUnit(Unit); }
  ShapePoint Point(const ModelPoint& p) const { return {Mils(p.X), Mils(p.Y), p.Curve}; }
};

// The point (x, y) of the part's plane, given as an offset from a centre: mirrored in x when
// asked, then turned counterclockwise by angle degrees.
ShapePoint Placed(double cx, double cy, double x, double y, double angle, bool mirror);

// Whether every coordinate and size of the shape is finite.
bool IsFiniteShape(const Shape& shape);

// Adds the shape when it is finite; a number too large for a float draws nothing.
template <typename Geometry>
bool AddShape(std::vector<Shape>& shapes, int layer, Geometry geometry) {
  Shape shape{layer, std::move(geometry)};
  if (!IsFiniteShape(shape)) return false;
  shapes.push_back(std::move(shape));
  return true;
}

bool PaintWire(const Wire& wire, MilsScale scale, std::vector<Shape>& shapes);
bool PaintArc(const Arc& arc, MilsScale scale, std::vector<Shape>& shapes);
bool PaintCircle(const Circle& circle, MilsScale scale, std::vector<Shape>& shapes);
bool PaintRect(const Rect& rect, MilsScale scale, std::vector<Shape>& shapes);
bool PaintPolygon(const Polygon& polygon, MilsScale scale, std::vector<Shape>& shapes);
bool PaintSmd(const Smd& smd, MilsScale scale, std::vector<Shape>& shapes);
bool PaintPad(const Pad& pad, MilsScale scale, std::vector<Shape>& shapes);
bool PaintHole(const Hole& hole, MilsScale scale, std::vector<Shape>& shapes);
bool PaintText(const Text& text, MilsScale scale, std::vector<Shape>& shapes);
bool PaintPin(const Pin& pin, MilsScale scale, std::vector<Shape>& shapes);

}  // namespace tarvik
