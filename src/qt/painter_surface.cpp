#include "qt/painter_surface.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/numeric.h"
#include "qt/display_text.h"
#include "qt/path_geometry.h"
#include "qt/surface_clip.h"

namespace tarvik {
namespace {

// Beyond this distance outside the device, nothing drawn can reach into it.
constexpr double kWindowMargin = 64;
// The painter approximates ellipses by Bezier curves that stray by about 0.03% of the radius;
// larger ellipses are flattened here so that their visible part stays within a pixel.
constexpr double kMaxPainterRadius = 2048;
// Pen width used for ellipses flattened here; wider strokes of such curves are drawn this wide.
constexpr int kMaxFlattenedStroke = 4096;
// The font engine gives wrong metrics somewhere above 18000 pixels; larger fonts are drawn as
// outlines of this size, scaled.
constexpr int kMaxDirectEm = 4096;
constexpr int kReferenceEm = 1024;
// Curved sides of polygons too far out for the painter are cut into chords that stray from
// them by at most this many pixels.
constexpr double kMaxChordSagitta = 0.25;
// Circles up to this radius are sampled by their parameter, only where they can be seen.
constexpr double kMaxSampledRadius = 1 << 30;
// Points further than this outside the device are cut off before they reach the painter.
constexpr double kPainterReach = 1 << 16;
constexpr double kDegreesPerRadian = 360 / kTwoPi;

// A moved picture's offset, worked out through its density, may miss a whole pixel by a rounding.
bool IsWholePixel(double x) {
  constexpr double kNearlyWhole = 1e-6;
  return std::fabs(x - std::nearbyint(x)) < kNearlyWhole;
}

QColor ToQColor(Colour c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The face asked for, followed by a metric-compatible face that is usually installed.
QFont FontFace(const std::string& name) {
  const QString family = DisplayText(name);
  QStringList families{family};
  const QString key = family.toLower();
  if (key == QLatin1String("arial")) families << QStringLiteral("Liberation Sans");
  if (key == QLatin1String("courier new")) families << QStringLiteral("Liberation Mono");
  if (key == QLatin1String("times new roman")) families << QStringLiteral("Liberation Serif");
  QFont font;
  font.setFamilies(families);
  // Horizontal metrics stay those of the design, the same on every device and export.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

QFont AtEm(QFont font, int em) {
  font.setPixelSize(std::max(1, em));
  return font;
}

int CellAt(const QFont& face, int em) {
  return QFontMetrics(AtEm(face, em)).height();
}

// The em size whose character cell is cell pixels high, or the largest one below it.
double EmForCell(const QFont& face, std::int64_t cell) {
  const QFontMetricsF reference(AtEm(face, kReferenceEm));
  const double cellPerEm = (reference.ascent() + reference.descent()) / kReferenceEm;
  const double exact = static_cast<double>(cell) / cellPerEm;
  if (!(exact <= kMaxDirectEm)) return exact;
  int em = std::max(1, RoundToInt(exact));
  for (int i = 0; i < 8 && em > 1 && CellAt(face, em) > cell; ++i) --em;
  for (int i = 0; i < 8 && em < kMaxDirectEm && CellAt(face, em + 1) <= cell; ++i) ++em;
  return em;
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter)
    : PainterSurface(painter, QGuiApplication::palette().color(QPalette::WindowText)) {}

PainterSurface::PainterSurface(QPainter& painter, QColor textColour)
    : painter_(painter), textColour_(textColour) {
  const QPaintDevice* device = painter_.device();
  deviceArea_ = QRectF(0, 0, device ? device->width() : 0, device ? device->height() : 0);
  bool invertible = false;
  const QTransform toPainter = painter_.combinedTransform().inverted(&invertible);
  if (invertible) deviceArea_ = toPainter.mapRect(deviceArea_);
  // An image made for a high-density screen has the painter scale by its density; pixels still
  // line up with whole coordinates then, as long as nothing else is transformed.
  // So they do on an image that holds only an area of the picture, moved by whole pixels.
  const qreal density = device ? device->devicePixelRatio() : 1;
  const QTransform toDevice = painter_.combinedTransform();
  const bool densityOnly = toDevice.type() <= QTransform::TxScale && toDevice.m11() == density &&
                           toDevice.m22() == density && IsWholePixel(toDevice.dx()) &&
                           IsWholePixel(toDevice.dy());
  fillsThinLines_ = device && device->devType() == QInternal::Image && densityOnly &&
                    !painter_.testRenderHint(QPainter::Antialiasing);
  shiftsOddStrokes_ = fillsThinLines_ && density != 1;
}

QPointF PainterSurface::StrokeShift(int width) const {
  // Unscaled, a stroke of odd width covers the pixels right of and below its centre line, one
  // of even width lies evenly about it. Scaled up, both lie evenly about it: odd ones are moved
  // by half a pixel to keep the places they have on a plain image.
  return shiftsOddStrokes_ && width % 2 != 0 ? QPointF(0.5, 0.5) : QPointF();
}

QRectF PainterSurface::WindowFor(double strokeWidth) const {
  const double margin = strokeWidth / 2 + kWindowMargin;
  return deviceArea_.adjusted(-margin, -margin, margin, margin);
}

QPen PainterSurface::Pen(double width) const {
  return QPen(penColour_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush PainterSurface::Fill() const {
  return fillSolid_ ? QBrush(fillColour_) : QBrush(Qt::NoBrush);
}

void PainterSurface::SetPenColour(Colour c) {
  penColour_ = ToQColor(c);
}

void PainterSurface::SetPenWidth(int width) {
  penWidth_ = std::max(1, width);
}

void PainterSurface::SetFillColour(Colour c) {
  fillColour_ = ToQColor(c);
  fillSolid_ = true;
}

void PainterSurface::ClearFill() {
  fillSolid_ = false;
}

void PainterSurface::SetFont(int height, const std::string& name) {
  constexpr std::size_t kMaxRememberedFonts = 64;
  const auto key = std::make_pair(height, name);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    if (fonts_.size() >= kMaxRememberedFonts) fonts_.clear();
    found = fonts_.emplace(key, ChooseFont(height, name)).first;
  }
  font_ = &found->second;
}

const PainterSurface::ChosenFont& PainterSurface::Font() {
  if (!font_) SetFont(0, std::string());
  return *font_;
}

PainterSurface::ChosenFont PainterSurface::ChooseFont(int height, const std::string& name) {
  const QFont face = FontFace(name);
  const std::int64_t asked = height;
  const double em = asked < 0 ? static_cast<double>(-asked)
                              : EmForCell(face, asked == 0 ? kDefaultFontCell : asked);
  ChosenFont chosen;
  if (em <= kMaxDirectEm) {
    chosen.Font = AtEm(face, RoundToInt(em));
    chosen.Direct = QFontMetrics(chosen.Font);
    chosen.Ascent = chosen.Direct.ascent();
    chosen.Cell = chosen.Direct.height();
  } else {
    chosen.Font = AtEm(face, kReferenceEm);
    chosen.Scale = em / kReferenceEm;
    chosen.Scaled = QFontMetricsF(chosen.Font);
    chosen.Ascent = chosen.Scaled.ascent() * chosen.Scale;
    chosen.Cell = RoundToInt((chosen.Scaled.ascent() + chosen.Scaled.descent()) * chosen.Scale);
  }
  return chosen;
}

PainterSurface::TextFace PainterSurface::Face() {
  const ChosenFont& font = Font();
  return {font.Font.families(), font.Font.pixelSize() * font.Scale, font.Ascent};
}

double PainterSurface::ChosenFont::Advance(const QString& text) const {
  if (Scale == 1) return Direct.horizontalAdvance(text);
  return Scaled.horizontalAdvance(text) * Scale;
}

void PainterSurface::MoveTo(int x, int y) {
  position_ = QPoint(x, y);
}

void PainterSurface::LineTo(int x, int y) {
  QPointF from(position_);
  QPointF to(x, y);
  position_ = QPoint(x, y);
  if (!ClipSegment(from, to, WindowFor(penWidth_))) return;
  if (penWidth_ == 1 && fillsThinLines_ && (from.x() == to.x() || from.y() == to.y())) {
    // The grid's many lines: filling the pixels the painter's line would cover, both ends
    // included, is several times quicker than stroking.
    const QPoint first(qFloor(std::min(from.x(), to.x())), qFloor(std::min(from.y(), to.y())));
    const QPoint last(qCeil(std::max(from.x(), to.x())), qCeil(std::max(from.y(), to.y())));
    painter_.fillRect(QRect(first, last), penColour_);
    return;
  }
  painter_.setPen(Pen(penWidth_));
  painter_.drawLine(QLineF(from, to).translated(StrokeShift(penWidth_)));
}

void PainterSurface::Rectangle(int x1, int y1, int x2, int y2) {
  // As on other raster canvases, the box covers the pixels from its first corner up to, but not
  // including, the column and row of its second.
  const double left = std::min(x1, x2);
  const double top = std::min(y1, y2);
  const double right = std::max(left, std::max<double>(x1, x2) - 1);
  const double bottom = std::max(top, std::max<double>(y1, y2) - 1);
  const std::optional<QRectF> box = ClampBox(left, top, right, bottom, WindowFor(penWidth_));
  if (!box) return;
  painter_.setPen(Pen(penWidth_));
  painter_.setBrush(Fill());
  painter_.drawRect(box->translated(StrokeShift(penWidth_)));
}

void PainterSurface::Ellipse(int x1, int y1, int x2, int y2) {
  DrawEllipseShape(x1, y1, x2, y2, true, x1, y1, x1, y1);
}

void PainterSurface::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  DrawEllipseShape(x1, y1, x2, y2, false, sx, sy, ex, ey);
}

void PainterSurface::DrawEllipseShape(int x1, int y1, int x2, int y2, bool filled, int sx, int sy,
                                      int ex, int ey) {
  const double left = std::min(x1, x2);
  const double top = std::min(y1, y2);
  const QRectF box(QPointF(left, top), QPointF(std::max(left, std::max<double>(x1, x2) - 1),
                                               std::max(top, std::max<double>(y1, y2) - 1)));
  if (!ClampBox(box.left(), box.top(), box.right(), box.bottom(), WindowFor(penWidth_))) return;

  const EllipseShape ellipse{box.center(), box.width() / 2, box.height() / 2};
  const double start = ellipse.RayParameter(QPointF(sx, sy));
  const double sweep = sx == ex && sy == ey
                           ? kTwoPi
                           : CounterclockwiseSweep(start, ellipse.RayParameter(QPointF(ex, ey)));

  if (ellipse.Rx <= kMaxPainterRadius && ellipse.Ry <= kMaxPainterRadius) {
    const QRectF stroked = box.translated(StrokeShift(penWidth_));
    painter_.setPen(Pen(penWidth_));
    if (filled || sweep == kTwoPi) {
      painter_.setBrush(filled ? Fill() : QBrush(Qt::NoBrush));
      painter_.drawEllipse(stroked);
      return;
    }
    // A path rather than drawArc: its angles are reals, not sixteenths of a degree.
    constexpr double kDegrees = 360 / kTwoPi;
    QPainterPath path;
    path.arcMoveTo(stroked, start * kDegrees);
    path.arcTo(stroked, start * kDegrees, sweep * kDegrees);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    return;
  }

  const int stroke = std::min(penWidth_, kMaxFlattenedStroke);
  const QRectF window = WindowFor(stroke);
  if (filled && fillSolid_) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fillColour_);
    painter_.drawPolygon(VisibleEllipseArea(ellipse, window));
  }
  painter_.setPen(Pen(stroke));
  painter_.setBrush(Qt::NoBrush);
  const QPointF shift = StrokeShift(stroke);
  for (const QPolygonF& line : FlattenVisibleArc(ellipse, start, sweep, window)) {
    painter_.drawPolyline(line.translated(shift));
  }
}

int PainterSurface::TextWidth(std::string_view text) {
  return RoundToInt(Font().Advance(DisplayText(text)));
}

int PainterSurface::TextHeight(std::string_view /*text*/) {
  return Font().Cell;
}

void PainterSurface::TextOut(int x, int y, int angle, std::string_view text) {
  DrawTurnedText(x, y, angle, text, false);
}

void PainterSurface::DrawTurnedText(int x, int y, int angle, std::string_view text, bool mirrored) {
  const ChosenFont& font = Font();
  if (text.empty()) return;
  const QString shown = DisplayText(text);
  const double width = font.Advance(shown);
  // However it turns, the text stays within this distance of its corner.
  const double reach = width + font.Cell;
  if (!deviceArea_.adjusted(-reach, -reach, reach, reach).contains(QPointF(x, y))) return;

  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-(angle % 360));
  if (mirrored) painter_.scale(-1, 1);
  if (fillSolid_) painter_.fillRect(QRectF(0, 0, width, font.Cell), fillColour_);
  DrawTextAt(font, shown);
  painter_.restore();
}

void PainterSurface::DrawTextAt(const ChosenFont& font, const QString& text) {
  if (font.Scale == 1) {
    painter_.setFont(font.Font);
    painter_.setPen(textColour_);
    painter_.drawText(QPointF(0, font.Ascent), text);
    return;
  }
  painter_.scale(font.Scale, font.Scale);
  QPainterPath outline;
  outline.addText(QPointF(0, font.Scaled.ascent()), font.Font, text);
  painter_.fillPath(outline, textColour_);
}

namespace {

QRectF BoxOf(const EllipseShape& circle) {
  return QRectF(circle.Centre.x() - circle.Rx, circle.Centre.y() - circle.Ry, 2 * circle.Rx,
                2 * circle.Ry);
}

// A straight or curved side from one point to the next, added to a path that stands at from.
void AddSide(QPainterPath& path, QPointF from, const SurfacePoint& to) {
  if (const std::optional<ScreenArc> arc = ScreenArcBetween(from, QPointF(to.X, to.Y), to.Curve)) {
    path.arcTo(BoxOf(arc->Circle), arc->Start * kDegreesPerRadian, arc->Sweep * kDegreesPerRadian);
  } else {
    path.lineTo(to.X, to.Y);
  }
}

}  // namespace

void PainterSurface::CurveTo(int x, int y, double sweep) {
  const QPointF from(position_);
  const std::optional<ScreenArc> arc = ScreenArcBetween(from, QPointF(x, y), sweep);
  if (!arc) return LineTo(x, y);
  position_ = QPoint(x, y);
  const QRectF window = WindowFor(penWidth_);
  const QRectF box = BoxOf(arc->Circle);
  if (!window.intersects(box)) return;
  painter_.setPen(Pen(penWidth_));
  painter_.setBrush(Qt::NoBrush);
  const QPointF shift = StrokeShift(penWidth_);
  if (arc->Circle.Rx <= kMaxPainterRadius) {
    QPainterPath path(from);
    path.arcTo(box, arc->Start * kDegreesPerRadian, arc->Sweep * kDegreesPerRadian);
    painter_.drawPath(path.translated(shift));
    return;
  }
  if (arc->Circle.Rx > kMaxSampledRadius) {
    // So large a circle is sampled along its chord, which its parameters are too coarse for.
    QPolygonF line;
    line << from;
    AppendArcPoints(line, from, QPointF(x, y), sweep, kMaxChordSagitta);
    line << QPointF(x, y);
    for (qsizetype i = 1; i < line.size(); ++i) {
      QPointF a = line[i - 1];
      QPointF b = line[i];
      if (ClipSegment(a, b, window)) painter_.drawLine(QLineF(a, b).translated(shift));
    }
    return;
  }
  // The visible part of a large arc, sampled here: its start and the way it runs counterclockwise.
  double start = arc->Start;
  double span = arc->Sweep;
  if (span < 0) {
    start = std::fmod(start + span + kTwoPi, kTwoPi);
    span = -span;
  }
  for (const QPolygonF& line : FlattenVisibleArc(arc->Circle, start, span, window)) {
    painter_.drawPolyline(line.translated(shift));
  }
}

void PainterSurface::Polygon(const std::vector<SurfacePoint>& points) {
  if (points.empty()) return;
  painter_.setPen(Pen(penWidth_));
  painter_.setBrush(Fill());
  const QPointF shift = StrokeShift(penWidth_);
  const QRectF reach =
      deviceArea_.adjusted(-kPainterReach, -kPainterReach, kPainterReach, kPainterReach);
  const bool nearby = OutlineWithin(
      points, reach, [](const ScreenArc& arc) { return arc.Circle.Rx <= kMaxPainterRadius; });
  if (nearby) {
    QPainterPath path(QPointF(points.front().X, points.front().Y));
    for (std::size_t i = 1; i < points.size(); ++i) {
      AddSide(path, path.currentPosition(), points[i]);
    }
    AddSide(path, path.currentPosition(), points.front());
    path.closeSubpath();
    painter_.drawPath(path.translated(shift));
    return;
  }
  const QPolygonF visible =
      ClipPolygon(FlattenOutline(points, kMaxChordSagitta), WindowFor(penWidth_));
  if (!visible.isEmpty()) painter_.drawPolygon(visible.translated(shift));
}

void PainterSurface::SetTextColour(Colour c) {
  textColour_ = ToQColor(c);
}

void PainterSurface::MirroredTextOut(int x, int y, int angle, std::string_view text) {
  DrawTurnedText(x, y, angle, text, true);
}

}  // namespace tarvik
