#include "app/shown_box.h"

#include <algorithm>

#include "core/classic/view.h"

namespace tarvik {

QRectF ClassicShownBox(const LineList& lines, const RViewParams& defaults) {
  if (lines.size() < 2) return {};
  RBounds bounds;
  RViewParams view = defaults;
  ComputeBounds(lines, defaults, bounds);
  FitView(bounds, view);
  const auto x = [&view](double mils) { return mils * view.Scale + view.OffsetX; };
  const auto y = [&view](double mils) {
    return view.ViewHeight - (mils * view.Scale + view.OffsetY);
  };
  // The bounds are of the points alone: pads, widths and texts reach past them. The drawing
  // leaves a quarter of its frame free on each side; a fifth of the larger side is kept.
  const QRectF points(QPointF(x(bounds.MinX), y(bounds.MaxY)),
                      QPointF(x(bounds.MaxX), y(bounds.MinY)));
  const double reach = kClassicReach * std::max(points.width(), points.height());
  return points.adjusted(-reach, -reach, reach, reach);
}

QRectF CompleteShownBox(const std::vector<Shape>& shapes, const CompleteView& view,
                        const HiddenLayers& hidden) {
  Extent extent;
  if (hidden.empty()) {
    extent = ExtentOf(shapes);
  } else {
    std::vector<Shape> shown;
    for (const Shape& shape : shapes) {
      if (hidden.count(shape.Layer) == 0) shown.push_back(shape);
    }
    extent = ExtentOf(shown);
  }
  if (extent.Empty()) return {};
  return QRectF(QPointF(view.PixX(extent.MinX), view.PixY(extent.MaxY)),
                QPointF(view.PixX(extent.MaxX), view.PixY(extent.MinY)));
}

}  // namespace tarvik
