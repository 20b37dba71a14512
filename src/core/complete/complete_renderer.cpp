#include "core/complete/complete_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/classic/section_renderer.h"
#include "core/complete/layer_roles.h"
#include "core/complete/part_painting.h"
#include "core/numeric.h"
#include "core/script/script_words.h"

namespace tarvik {
namespace {

// The text cell's top lies this far above the baseline, in cells, as the classic drawing has it.
constexpr double kBaselinePerCell = 0.8;

int PenWidthOf(double widthMils, const CompleteView& view) {
  return std::max(1, RoundToInt(widthMils * view.Scale));
}

SurfacePoint ToSurface(const ShapePoint& point, const CompleteView& view) {
  return {RoundToInt(view.PixX(point.X)), RoundToInt(view.PixY(point.Y)), point.Curve};
}

// A curve of half a circle or more whose ends fall on one pixel is all but a whole circle, and
// is drawn as one: the surface has nothing to draw from one pixel to itself. Returns false for
// a smaller curve, which lies within about a pixel of its ends.
bool PaintClosedArc(Surface& surface, const ShapePoint& from, const ShapePoint& to,
                    const CompleteView& view) {
  if (!(std::fabs(to.Curve) >= 180)) return false;
  const std::optional<ArcGeometry> arc = ArcBetween(from, to);
  if (!arc) return false;
  const double x = view.PixX(arc->CentreX);
  const double y = view.PixY(arc->CentreY);
  const double r = arc->Radius * view.Scale;
  const int endX = RoundToInt(view.PixX(to.X));
  const int endY = RoundToInt(view.PixY(to.Y));
  surface.Arc(RoundToInt(x - r), RoundToInt(y - r), RoundToInt(x + r), RoundToInt(y + r), endX,
              endY, endX, endY);
  return true;
}

void PaintPath(Surface& surface, const PathShape& path, Colour colour, const CompleteView& view) {
  surface.SetPenColour(colour);
  surface.SetPenWidth(PenWidthOf(path.Width, view));
  if (path.Closed) {
    std::vector<SurfacePoint> corners;
    corners.reserve(path.Points.size());
    for (const ShapePoint& point : path.Points) corners.push_back(ToSurface(point, view));
    surface.SetFillColour(colour);
    surface.Polygon(corners);
    return;
  }
  SurfacePoint at = ToSurface(path.Points.front(), view);
  surface.MoveTo(at.X, at.Y);
  for (std::size_t i = 1; i < path.Points.size(); ++i) {
    const SurfacePoint next = ToSurface(path.Points[i], view);
    if (next.Sweep == 0) {
      surface.LineTo(next.X, next.Y);
    } else if (!(next.X == at.X && next.Y == at.Y &&
                 PaintClosedArc(surface, path.Points[i - 1], path.Points[i], view))) {
      surface.CurveTo(next.X, next.Y, next.Sweep);
    }
    at = next;
  }
}

void PaintCircle(Surface& surface, const CircleShape& circle, Colour colour,
                 const CompleteView& view) {
  const double x = view.PixX(circle.X);
  const double y = view.PixY(circle.Y);
  const double r = circle.Radius * view.Scale;
  surface.SetPenColour(colour);
  switch (circle.Fill) {
    case CircleFill::kNone:
      surface.SetPenWidth(PenWidthOf(circle.Width, view));
      surface.ClearFill();
      break;
    case CircleFill::kLayer:
      surface.SetPenWidth(1);
      surface.SetFillColour(colour);
      break;
    case CircleFill::kBackground:
      surface.SetPenWidth(1);
      surface.SetFillColour(kWhite);
      break;
  }
  surface.Ellipse(RoundToInt(x - r), RoundToInt(y - r), RoundToInt(x + r), RoundToInt(y + r));
}

// The text's cell is placed so that its anchor falls where the alignment says: bottom on the
// baseline, top on the top of the capitals, centre between them; left, centre or right of its
// width. The whole turns about the anchor.
void PaintText(Surface& surface, const TextShape& text, Colour colour, const CompleteView& view) {
  const TextPlacement placement = PlacementOf(text);
  const double capital = text.Size * view.Scale;
  const int em = std::max(1, RoundToInt(kEmPerTextSize * capital));
  surface.SetFont(-em, "Arial");
  surface.SetTextColour(colour);
  const double cell = surface.TextHeight(text.Text);
  const double width = surface.TextWidth(text.Text);
  const double baseline = kBaselinePerCell * cell;
  const double down = placement.Align.Vertical == VerticalAlign::kBottom   ? baseline
                      : placement.Align.Vertical == VerticalAlign::kCenter ? baseline - capital / 2
                                                                           : baseline - capital;
  const double along = placement.Align.Horizontal == HorizontalAlign::kLeft     ? 0
                       : placement.Align.Horizontal == HorizontalAlign::kCenter ? width / 2
                                                                                : width;
  // From the anchor to the corner of the cell the surface turns about, in the text's frame
  // (y down); a mirrored text covers the cell to the left of that corner.
  const double u = text.Mirror ? along : -along;
  const double v = -down;
  const double radians = placement.Angle * kRadiansPerDegree;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const int x = RoundToInt(view.PixX(text.X) + u * c + v * s);
  const int y = RoundToInt(view.PixY(text.Y) - u * s + v * c);
  const int angle = RoundToInt(placement.Angle) % 360;
  surface.ClearFill();
  if (text.Mirror) {
    surface.MirroredTextOut(x, y, angle, text.Text);
  } else {
    surface.TextOut(x, y, angle, text.Text);
  }
}

void PaintShape(Surface& surface, const Shape& shape, const CompleteView& view) {
  const Colour colour = CompleteLayerColour(shape.Layer);
  if (const auto* path = std::get_if<PathShape>(&shape.Geometry)) {
    PaintPath(surface, *path, colour, view);
  } else if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry)) {
    PaintCircle(surface, *circle, colour, view);
  } else {
    PaintText(surface, std::get<TextShape>(shape.Geometry), colour, view);
  }
}

}  // namespace

std::vector<LayerInUse> LayersInUse(const PartReading& part) {
  const LayerNames& names = part.Model.Names;
  std::vector<LayerInUse> layers;
  for (const int number : LayersOf(part.Model)) {
    const auto named = names.find(number);
    layers.push_back({number, named != names.end() ? named->second : LayerDescription(number),
                      CompleteLayerColour(number)});
  }
  return layers;
}

bool PaintCompleteShapes(const std::vector<Shape>& shapes, const CompleteView& view,
                         Surface& surface, const HiddenLayers& hidden, DrawingProgress* progress) {
  std::vector<std::size_t> order(shapes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&shapes](std::size_t a, std::size_t b) {
    return StackingRank(shapes[a].Layer) < StackingRank(shapes[b].Layer);
  });
  if (progress != nullptr) progress->Start(order.size());
  for (const std::size_t index : order) {
    if (!NextElement(progress)) return false;
    const Shape& shape = shapes[index];
    if (!hidden.contains(shape.Layer)) PaintShape(surface, shape, view);
  }
  if (progress != nullptr) progress->Finish();
  return true;
}

CompleteView PaintCompletePart(const PartReading& part, Surface& surface,
                               const HiddenLayers& hidden, DrawingProgress* progress) {
  const CompleteView view = FitCompleteView(ExtentOf(part.Shapes), part.GridUnit, kPictureSize);
  PaintCompleteBackground(surface, view, kPictureSize);
  PaintCompleteShapes(part.Shapes, view, surface, hidden, progress);
  return view;
}

CompleteView DrawCompletePart(const LineList& section, const CarriedSettings& start,
                              Surface& surface, const HiddenLayers& hidden) {
  return PaintCompletePart(ReadCompletePart(section, start), surface, hidden);
}

}  // namespace tarvik
