/*
 * Turns part model elements into shapes and layer sets. std::visit dispatches each element to the
 * painter of its kind, with a scale built from the element's own unit. A separate visitor collects
 * layers without painting. Shapes with a coordinate or size that is not finite are refused, and
 * PaintElement removes whatever an element added before it failed, so each element adds either all
 * of its shapes or none.
 */
#include "core/complete/part_painting.h"

#include <cmath>
#include <cstddef>

namespace tarvik {
namespace {

bool Finite(double v) {
  return std::isfinite(v);
}

// A path counts as finite only when its width and every point's x, y and curve are finite.
bool FinitePath(const PathShape& path) {
  if (!Finite(path.Width)) return false;
  for (const ShapePoint& p : path.Points) {
    if (!Finite(p.X) || !Finite(p.Y) || !Finite(p.Curve)) return false;
  }
  return true;
}

// The visitor holds a reference to the caller's vector and forwards each kind to its painter,
// passing back its success flag.
struct ElementPainter {
  MilsScale Scale;
  std::vector<Shape>& Shapes;
  bool operator()(const Pad& pad) const { return PaintPad(pad, Scale, Shapes); }
  bool operator()(const Smd& smd) const { return PaintSmd(smd, Scale, Shapes); }
  bool operator()(const Hole& hole) const { return PaintHole(hole, Scale, Shapes); }
  bool operator()(const Wire& wire) const { return PaintWire(wire, Scale, Shapes); }
  bool operator()(const Arc& arc) const { return PaintArc(arc, Scale, Shapes); }
  bool operator()(const Circle& circle) const { return PaintCircle(circle, Scale, Shapes); }
  bool operator()(const Rect& rect) const { return PaintRect(rect, Scale, Shapes); }
  bool operator()(const Polygon& polygon) const { return PaintPolygon(polygon, Scale, Shapes); }
  bool operator()(const Text& text) const { return PaintText(text, Scale, Shapes); }
  bool operator()(const Pin& pin) const { return PaintPin(pin, Scale, Shapes); }
};

// The named kinds are matched exactly and so win over the template. Any other kind reports its own
// Layer field.
struct ElementLayers {
  std::set<int>& Layers;
  void operator()(const Pad& pad) const {
    Layers.insert(kPadsLayer);
    // A pad always lies on the pads layer, and also on the drills layer only when its drill is
    // greater than zero.
    if (pad.Drill.Mils() > 0) Layers.insert(kDrillsLayer);
  }
  void operator()(const Smd& smd) const { Layers.insert(SmdLayer(smd)); }
  void operator()(const Hole& /*hole*/) const { Layers.insert(kHolesLayer); }
  void operator()(const Pin& /*pin*/) const { Layers.insert(kPinsLayer); }
  template <typename Drawn>
  void operator()(const Drawn& drawn) const {
    Layers.insert(drawn.Layer);
  }
};

}  // namespace

std::set<int> LayersOf(const PartModel& model) {
  std::set<int> layers;
  for (const PartElement& element : model.Elements) AddLayersOf(element, layers);
  return layers;
}

void AddLayersOf(const PartElement& element, std::set<int>& layers) {
  std::visit(ElementLayers{layers}, element.Item);
}

int SmdLayer(const Smd& smd) {
  // Mirroring swaps top and bottom copper. A mirrored SMD on any other layer keeps that layer.
  if (smd.Turn.Mirror && smd.Layer == kTopCopperLayer) return kBottomCopperLayer;
  if (smd.Turn.Mirror && smd.Layer == kBottomCopperLayer) return kTopCopperLayer;
  return smd.Layer;
}

bool PaintElement(const PartElement& element, std::vector<Shape>& shapes) {
  // An element draws all its shapes or none.
  const std::size_t before = shapes.size();
  if (std::visit(ElementPainter{MilsScale{element.Unit}, shapes}, element.Item)) return true;
  // On failure the vector is cut back to its size before the call, dropping any shapes the painter
  // already added.
  shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(before), shapes.end());
  return false;
}

std::vector<Shape> PaintPart(const PartModel& model) {
  std::vector<Shape> shapes;
  // A failed element simply adds nothing, and the elements after it are still painted.
  for (const PartElement& element : model.Elements) PaintElement(element, shapes);
  return shapes;
}

// Worked case: centre (0, 0), point (10, 0), 90 degrees, not mirrored gives about (0, 10).
// Mirrored, x becomes -10 before turning, giving about (0, -10). Curve is always 0.
ShapePoint Placed(double cx, double cy, double x, double y, double angle, bool mirror) {
  if (mirror) x = -x;
  const double radians = DegreesToRadians(angle);
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  return {cx + x * c - y * s, cy + x * s + y * c, 0};
}

bool IsFiniteShape(const Shape& shape) {
  if (const auto* path = std::get_if<PathShape>(&shape.Geometry)) return FinitePath(*path);
  if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry)) {
    return Finite(circle->X) && Finite(circle->Y) && Finite(circle->Radius) &&
           Finite(circle->Width);
  }
  // Geometry that is neither a path nor a circle is taken to be text.
  const auto& text = std::get<TextShape>(shape.Geometry);
  return Finite(text.X) && Finite(text.Y) && Finite(text.Size) && Finite(text.Angle);
}

}  // namespace tarvik
