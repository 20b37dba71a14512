#include "core/complete/complete_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

#include "core/classic/section_renderer.h"
#include "core/complete/layer_roles.h"
#include "core/complete/part_painting.h"
#include "core/complete/text_lines.h"
#include "core/numeric.h"
#include "core/script/script_words.h"

namespace tarvik {
namespace {

// The text cell's top lies this far above the baseline, in cells, as the classic drawing has it.
constexpr double kBaselinePerCell = 0.8;
// A bar over letters is this thick, in text sizes: the vector font's usual stroke.
constexpr double kOverbarWidthPerSize = 0.08;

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
    if (next.Curve == 0) {
      surface.LineTo(next.X, next.Y);
    } else if (!(next.X == at.X && next.Y == at.Y &&
                 PaintClosedArc(surface, path.Points[i - 1], path.Points[i], view))) {
      surface.CurveTo(next.X, next.Y, next.Curve);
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

// Where a point of a text line lies in pixels: `along` from the start of its letters, `up` above
// its baseline, in pixels of the text's own frame.
struct TextLineFrame {
  double AnchorX = 0;
  double AnchorY = 0;
  double Cos = 1;
  double Sin = 0;
  bool Mirror = false;
  double Start = 0;          // where the letters start, from the anchor along the text
  double BaselineAbove = 0;  // the baseline above the anchor
  std::pair<double, double> At(double along, double up) const {
    const double u = Mirror ? -(Start + along) : Start + along;
    const double v = -(BaselineAbove + up);
    return {AnchorX + u * Cos + v * Sin, AnchorY - u * Sin + v * Cos};
  }
};

// The text's cells are placed so that the anchor falls where the alignment says: the last line's
// baseline on it at the bottom, the first line's capitals' top at the top, the middle between
// them at the centre; left, centre or right of each line's width. The whole turns about the
// anchor. A line's bars are drawn over the letters they cover.
void PaintText(Surface& surface, const TextShape& text, Colour colour, const CompleteView& view) {
  const TextPlacement placement = PlacementOf(text);
  const double capital = text.Size * view.Scale;
  const int em = std::max(1, RoundToInt(kEmPerTextSize * capital));
  surface.SetFont(-em, text.Font == TextFont::kFixed ? "Courier New" : "Arial");
  surface.SetTextColour(colour);
  const double radians = placement.Angle * kRadiansPerDegree;
  TextLineFrame frame{view.PixX(text.X), view.PixY(text.Y), std::cos(radians), std::sin(radians),
                      text.Mirror};
  const int angle = RoundToInt(placement.Angle) % 360;
  const std::vector<std::string_view> lines = TextLines(text.Text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BarredLine line = BarsOf(lines[i]);
    const double cell = surface.TextHeight(line.Letters);
    const double width = surface.TextWidth(line.Letters);
    frame.Start = placement.Align.Horizontal == HorizontalAlign::kLeft     ? 0
                  : placement.Align.Horizontal == HorizontalAlign::kCenter ? -width / 2
                                                                           : -width;
    frame.BaselineAbove = BaselineAbove(placement.Align.Vertical, i, lines.size()) * capital;
    // The surface places a text by the top corner of its cell where the letters start; a
    // mirrored text covers the cell to the left of that corner.
    const auto [x, y] = frame.At(0, kBaselinePerCell * cell);
    surface.ClearFill();
    if (text.Mirror) {
      surface.MirroredTextOut(RoundToInt(x), RoundToInt(y), angle, line.Letters);
    } else {
      surface.TextOut(RoundToInt(x), RoundToInt(y), angle, line.Letters);
    }
    if (line.Bars.empty()) continue;
    surface.SetPenColour(colour);
    surface.SetPenWidth(std::max(1, RoundToInt(kOverbarWidthPerSize * capital)));
    const std::string_view letters = line.Letters;
    for (const BarredLine::Bar& bar : line.Bars) {
      const double up = kOverbarHeight * capital;
      const auto [x1, y1] = frame.At(surface.TextWidth(letters.substr(0, bar.First)), up);
      const auto [x2, y2] = frame.At(surface.TextWidth(letters.substr(0, bar.End)), up);
      surface.MoveTo(RoundToInt(x1), RoundToInt(y1));
      surface.LineTo(RoundToInt(x2), RoundToInt(y2));
    }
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

std::vector<LayerInUse> LayersNamed(const std::set<int>& numbers, const LayerNames& names) {
  std::vector<LayerInUse> layers;
  for (const int number : numbers) {
    const auto named = names.find(number);
    layers.push_back({number, named != names.end() ? named->second : LayerDescription(number),
                      CompleteLayerColour(number)});
  }
  return layers;
}

}  // namespace

std::vector<LayerInUse> LayersInUse(const PartReading& part) {
  return LayersNamed(LayersOf(part.Model), part.Model.Names);
}

std::vector<LayerInUse> LayersInUse(const PartSurvey& part) {
  return LayersNamed(part.Layers, part.Names);
}

bool PaintSurveyedShapes(const LineList& section, const CarriedSettings& start,
                         const PartSurvey& survey, const CompleteView& view, Surface& surface,
                         const HiddenLayers& hidden, DrawingProgress* progress) {
  if (progress != nullptr) progress->Start(survey.Shapes);
  for (int rank = 0; rank < kStackingRanks; ++rank) {
    const std::uint16_t mark = RankMark(rank);
    if ((survey.Ranks & mark) == 0) continue;
    PartLineReader reader(section, start);
    bool stopped = false;
    const PartLineReader::Take paint = [&](PartElement&& /*element*/, std::vector<Shape>& shapes) {
      for (const Shape& shape : shapes) {
        if (stopped || RankMark(StackingRank(shape.Layer)) != mark) continue;
        if (!NextElement(progress)) {
          stopped = true;
          return;
        }
        if (!hidden.contains(shape.Layer)) PaintShape(surface, shape, view);
      }
    };
    for (std::size_t i = 0; i < section.size() && !stopped; ++i) {
      if ((survey.Marks[i] & (mark | PartSurvey::kSetsMark)) == 0) continue;
      i += reader.Read(i, paint).Following;
    }
    if (stopped) return false;
  }
  if (progress != nullptr) progress->Finish();
  return true;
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
