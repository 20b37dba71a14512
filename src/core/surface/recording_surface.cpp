/*
 * Records each drawing call as one text line in calls_, built from the call's name and its
 * arguments, then passes the call on unchanged to the inner surface when there is one. Text
 * extents come from the inner surface when it exists. Otherwise they come from a fixed metric
 * based on the last height given to SetFont, worked out in 64 bits and clamped so that no result
 * overflows int.
 */
#include "core/surface/recording_surface.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tarvik {
namespace {

// Each value is preceded by a space, so a call name followed by this reads "moveto 3 4". An empty
// list gives an empty string.
std::string Ints(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) {
    out += ' ';
    out += std::to_string(v);
  }
  return out;
}

// A sweep as the shortest decimal that reads back as the same double, without a locale.
std::string Degrees(double sweep) {
  char buffer[32];
  // With no format given, to_chars writes the shortest form that reads back as the same value:
  // 90.0 becomes "90" and 0.5 becomes "0.5". An error is logged as "?".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, sweep);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

constexpr std::int64_t kDefaultCell = 16;

// The character cell of the fixed metric; 64-bit so that the lowest int has a magnitude too.
std::int64_t CellOf(int fontHeight) {
  if (fontHeight == 0) return kDefaultCell;
  // llabs works on the 64-bit value, so a height of -2147483648 becomes a cell of 2147483648,
  // which an int could not hold.
  return std::llabs(static_cast<std::int64_t>(fontHeight));
}

int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

RecordingSurface::RecordingSurface(Surface* inner) : inner_(inner) {}

void RecordingSurface::Log(std::string line) {
  calls_.push_back(std::move(line));
}

void RecordingSurface::LogText(std::string_view call, int x, int y, int angle,
                               std::string_view text) {
  std::string line(call);
  line += Ints({x, y, angle});
  line += ' ';
  // The text's bytes come last and unchanged, so spaces inside the text never shift the numbers
  // written before it.
  line.append(text);
  Log(std::move(line));
}

void RecordingSurface::SetPenColour(Colour c) {
  Log("pencolor " + ColourToHex(c));
  if (inner_) inner_->SetPenColour(c);
}

void RecordingSurface::SetPenWidth(int width) {
  Log("penwidth" + Ints({width}));
  if (inner_) inner_->SetPenWidth(width);
}

void RecordingSurface::SetFillColour(Colour c) {
  Log("fillcolor " + ColourToHex(c));
  if (inner_) inner_->SetFillColour(c);
}

void RecordingSurface::ClearFill() {
  Log("fillclear");
  if (inner_) inner_->ClearFill();
}

void RecordingSurface::SetFont(int height, const std::string& name) {
  Log("font" + Ints({height}) + " " + name);
  // The height is kept only for the fixed metric, but it is recorded even when an inner surface
  // answers the extents.
  fontHeight_ = height;
  if (inner_) inner_->SetFont(height, name);
}

void RecordingSurface::MoveTo(int x, int y) {
  Log("moveto" + Ints({x, y}));
  if (inner_) inner_->MoveTo(x, y);
}

void RecordingSurface::LineTo(int x, int y) {
  Log("lineto" + Ints({x, y}));
  if (inner_) inner_->LineTo(x, y);
}

void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2) {
  Log("rect" + Ints({x1, y1, x2, y2}));
  if (inner_) inner_->Rectangle(x1, y1, x2, y2);
}

void RecordingSurface::Ellipse(int x1, int y1, int x2, int y2) {
  Log("ellipse" + Ints({x1, y1, x2, y2}));
  if (inner_) inner_->Ellipse(x1, y1, x2, y2);
}

void RecordingSurface::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  Log("arc" + Ints({x1, y1, x2, y2, sx, sy, ex, ey}));
  if (inner_) inner_->Arc(x1, y1, x2, y2, sx, sy, ex, ey);
}

int RecordingSurface::TextWidth(std::string_view text) {
  if (inner_) return inner_->TextWidth(text);
  const std::int64_t cell = CellOf(fontHeight_);
  const auto bytes = static_cast<std::int64_t>(
      std::min<std::size_t>(text.size(), std::numeric_limits<std::int64_t>::max()));
  // This check guards 10 * bytes * cell against 64-bit overflow. With cell 16, for example, about
  // 5.7e16 bytes are allowed before the largest int is returned.
  if (bytes > std::numeric_limits<std::int64_t>::max() / 10 / cell) {
    return std::numeric_limits<int>::max();
  }
  // Five bytes at font height -24 give cell 24, so the width is 10 * 5 * 24 / 16 = 75 pixels. At
  // height 0 the cell is 16, which gives 50.
  return ClampToInt(10 * bytes * cell / 16);
}

int RecordingSurface::TextHeight(std::string_view text) {
  if (inner_) return inner_->TextHeight(text);
  return ClampToInt(CellOf(fontHeight_));
}

void RecordingSurface::TextOut(int x, int y, int angle, std::string_view text) {
  LogText("textout", x, y, angle, text);
  if (inner_) inner_->TextOut(x, y, angle, text);
}

}  // namespace tarvik

namespace tarvik {

void RecordingSurface::CurveTo(int x, int y, double sweep) {
  Log("curveto" + Ints({x, y}) + " " + Degrees(sweep));
  if (inner_) inner_->CurveTo(x, y, sweep);
}

// The corners in order, a curved side written as "curve SWEEP" before the corner it ends at,
// the closing side's curve last: polygon 0 0 10 0 curve 90 10 10 curve 45
void RecordingSurface::Polygon(const std::vector<SurfacePoint>& points) {
  std::string line = "polygon";
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The first point's curve belongs to the closing side, so it is skipped here and written after
    // the last corner.
    if (i > 0 && points[i].Curve != 0) line += " curve " + Degrees(points[i].Curve);
    line += Ints({points[i].X, points[i].Y});
  }
  if (!points.empty() && points.front().Curve != 0) {
    line += " curve " + Degrees(points.front().Curve);
  }
  Log(std::move(line));
  if (inner_) inner_->Polygon(points);
}

void RecordingSurface::SetTextColour(Colour c) {
  Log("textcolor " + ColourToHex(c));
  if (inner_) inner_->SetTextColour(c);
}

void RecordingSurface::MirroredTextOut(int x, int y, int angle, std::string_view text) {
  LogText("textoutmirrored", x, y, angle, text);
  if (inner_) inner_->MirroredTextOut(x, y, angle, text);
}

}  // namespace tarvik
