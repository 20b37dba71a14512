#include "core/classic/view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/numeric.h"
#include "core/script/scanners.h"

namespace tarvik {

std::int32_t XToPix(const RViewParams& view, float x) {
  return RoundToInt(ToSingle(double{x} * view.UnitFactor * view.Scale + view.OffsetX));
}

std::int32_t YToPix(const RViewParams& view, float y) {
  const std::int32_t up =
      RoundToInt(ToSingle(double{y} * view.UnitFactor * view.Scale + view.OffsetY));
  return ClampToPix(std::int64_t{view.ViewHeight} - up);
}

std::int32_t UnitsToPix(const RViewParams& view, float v) {
  return RoundToInt(ToSingle(double{v} * view.UnitFactor * view.Scale));
}

std::int32_t UnitsToMils(const RViewParams& view, float v) {
  return RoundToInt(double{v} * view.UnitFactor);
}

float MilsToUnits(const RViewParams& view, std::int32_t m) {
  const double factor = view.UnitFactor;
  // Without a unit factor there is no finite answer; say so the way floating point would.
  if (factor == 0) {
    if (m == 0) return std::numeric_limits<float>::quiet_NaN();
    return m > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  return ToSingle(m / factor);
}

std::int32_t MilsToPix(const RViewParams& view, std::int32_t m) {
  return RoundToInt(static_cast<double>(m) * view.Scale);
}

std::int32_t ClampToPix(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ComputeBounds(const LineList& lines, const RViewParams& view, RBounds& bounds) {
  bounds = RBounds{};
  // The first line is the section's "Edit " line, whose name may hold digits.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    PointList points{};
    const int count = std::min(ScanPoints(lines[i], points), kMaxPoints);
    for (int k = 0; k < count; ++k) {
      const RPointEntry& entry = points[k];
      if (entry.Y == kWidthMarker) continue;
      const std::int32_t mx = UnitsToMils(view, entry.X);
      const std::int32_t my = UnitsToMils(view, entry.Y);
      bounds.MinX = std::min(bounds.MinX, mx);
      bounds.MaxX = std::max(bounds.MaxX, mx);
      bounds.MinY = std::min(bounds.MinY, my);
      bounds.MaxY = std::max(bounds.MaxY, my);
    }
  }
}

namespace {

// Extent of a span in mils, 1 for an empty one; 64-bit since the ends may lie 2^32 apart.
double SpanOf(std::int32_t low, std::int32_t high) {
  const std::int64_t span = std::llabs(std::int64_t{high} - low);
  return span == 0 ? 1.0 : static_cast<double>(span);
}

// Pixel offset that centres a span of the given extent, starting at low, in a frame.
std::int32_t CentringOffset(std::int32_t low, double extent, float scale, std::int32_t frame) {
  const std::int64_t toLow = RoundToInt(-static_cast<double>(low) * scale);
  const std::int64_t margin = RoundToInt((frame - extent * scale) / 2);
  return ClampToPix(toLow + margin);
}

}  // namespace

void FitView(const RBounds& bounds, RViewParams& view) {
  const double width = SpanOf(bounds.MinX, bounds.MaxX);
  const double height = SpanOf(bounds.MinY, bounds.MaxY);
  view.Scale = ToSingle(0.5 * std::min(view.ViewWidth / width, view.ViewHeight / height));
  view.OffsetX = CentringOffset(bounds.MinX, width, view.Scale, view.ViewWidth);
  view.OffsetY = CentringOffset(bounds.MinY, height, view.Scale, view.ViewHeight);
}

namespace {

void DrawLine(Surface& surface, int x1, int y1, int x2, int y2) {
  surface.MoveTo(x1, y1);
  surface.LineTo(x2, y2);
}

// Each pass draws one line on either side of the origin.
constexpr int kLinesPerPass = 2;

enum class GridLines { kVertical, kHorizontal };

// Walks outwards from the origin one step at a time until the last lines drawn lie on or beyond
// both edges. The walkers are singles: with a step far below a pixel they can stop moving, so
// the number of lines is bounded too.
void DrawGridLines(Surface& surface, const RViewParams& view, float step, int width, int height,
                   GridLines lines) {
  const bool vertical = lines == GridLines::kVertical;
  const auto toPix = [&](float at) { return vertical ? XToPix(view, at) : YToPix(view, at); };
  // Walker a goes left, or down the part and so down the picture; walker b the other way.
  const auto withinEdges = [&](int pa, int pb) {
    return vertical ? pa > 0 || pb < width : pa < height || pb > 0;
  };
  const auto drawAt = [&](int pix) {
    if (vertical) {
      DrawLine(surface, pix, 0, pix, height);
    } else {
      DrawLine(surface, 0, pix, width, pix);
    }
  };
  float a = 0;
  float b = 0;
  int pa = toPix(a);
  int pb = toPix(b);
  for (int drawn = 0; withinEdges(pa, pb) && drawn < kMaxGridLinesPerDirection;
       drawn += kLinesPerPass) {
    pa = toPix(a);
    pb = toPix(b);
    a = ToSingle(double{a} - step);
    b = ToSingle(double{b} + step);
    drawAt(pa);
    drawAt(pb);
  }
}

}  // namespace

void DrawGrid(Surface& surface, const RViewParams& view, Colour fillColour, Colour lineColour,
              int width, int height) {
  surface.SetFillColour(fillColour);
  surface.SetPenColour(lineColour);
  surface.SetPenWidth(1);
  surface.Rectangle(0, 0, width, height);
  const float step = MilsToUnits(view, 100);
  DrawGridLines(surface, view, step, width, height, GridLines::kVertical);
  DrawGridLines(surface, view, step, width, height, GridLines::kHorizontal);
}

}  // namespace tarvik
