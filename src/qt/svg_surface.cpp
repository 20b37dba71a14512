/*
 * Turns surface calls into SVG text sent piece by piece to a byte sink. The constructor writes the
 * prologue and Finish closes the document, so Finish comes last. Connected strokes with one pen
 * gather in a single open path element, which a change of pen or any method writing another
 * element closes first. Shapes are cut to Window(). Those within kReach of the picture become
 * native SVG shapes or arc commands, while larger ones are flattened with the surface_clip
 * helpers. Text sizes come from an internal painter surface.
 */
#include "qt/svg_surface.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "qt/display_text.h"
#include "qt/path_geometry.h"
#include "qt/surface_clip.h"

namespace tarvik {
namespace {

// As on the painter surface: beyond this distance outside the picture nothing drawn reaches into
// it, and points further out than kReach are cut off before they are written.
constexpr double kWindowMargin = 64;
// 65536 pixels: shapes inside this reach of the picture are written as they are, and farther ones
// are cut or flattened first.
constexpr double kReach = 1 << 16;
constexpr double kMaxChordSagitta = 0.25;

// Numbers as SVG reads them, whatever the locale: the shortest text that reads back the same.
std::string Number(double value) {
  // SVG has no text for infinity or NaN, so these are written as 0.
  if (!std::isfinite(value)) return "0";
  char text[32];
  // With no format given, to_chars writes the shortest locale-independent form that reads back to
  // the same double. 32 bytes hold any such form.
  const auto end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

std::string Point(QPointF p) {
  return Number(p.x()) + " " + Number(p.y());
}

// A text as XML character data; characters XML cannot hold become replacement characters.
std::string XmlText(const QString& text) {
  QString kept = text;
  for (QChar& c : kept) {
    const char16_t u = c.unicode();
    // Every control below 0x20 except tab is replaced, newline included, along with U+FFFE and
    // U+FFFF.
    if ((u < 0x20 && u != '\t') || u == 0xFFFE || u == 0xFFFF) c = QChar(0xFFFD);
  }
  std::string out;
  // Escaping runs over UTF-8 bytes. The bytes of multibyte characters are all 0x80 or above, so
  // they never match the escaped characters.
  for (const char c : kept.toUtf8()) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

// The faces of a font as CSS names them, each quoted.
std::string FontFamilies(const QStringList& families) {
  QStringList quoted;
  // Quote marks are dropped from each name so that none can end its own quotes: A'B becomes 'AB'.
  for (QString family : families) quoted << "'" + family.remove(QLatin1Char('\'')) + "'";
  return XmlText(quoted.join(QStringLiteral(", ")));
}

Colour FromQColor(const QColor& c) {
  return static_cast<Colour>((c.red() << 16) | (c.green() << 8) | c.blue());
}

std::string ArcCommand(const EllipseShape& ellipse, double sweep, QPointF to) {
  // SVG's sweep flag 1 turns clockwise on the screen; ours turns counterclockwise when positive.
  const bool large = std::fabs(sweep) > kTwoPi / 2;
  // Rotation is 0 since the ellipses are axis-aligned. The large-arc flag is set beyond half a
  // turn, so a sweep of 3pi/2 writes the flags 1 0.
  return " A " + Number(ellipse.Rx) + " " + Number(ellipse.Ry) + " 0 " + (large ? "1" : "0") +
         (sweep > 0 ? " 0 " : " 1 ") + Point(to);
}

}  // namespace

// Writes the prologue at once, so the sink holds the header before any shape. Text colour starts
// as the application palette's window-text colour.
SvgSurface::SvgSurface(const ByteSink& sink, int side, std::string_view title)
    : sink_(sink),
      side_(side),
      text_(FromQColor(QGuiApplication::palette().color(QPalette::WindowText))),
      measurePainter_(&measureImage_),
      measure_(measurePainter_) {
  const std::string size = Number(side);
  // At 96 dots to the inch the stated size is the picture's CSS pixels, given in millimetres.
  constexpr double kMillimetresPerPixel = 25.4 / 96;
  // For a side of 500, the stated size is 500 * 25.4 / 96 = 132.292mm, with a viewBox of 0 0 500
  // 500.
  char millimetres[32];
  const auto end = std::to_chars(millimetres, millimetres + sizeof millimetres,
                                 side * kMillimetresPerPixel, std::chars_format::fixed, 3);
  const std::string stated = std::string(millimetres, end.ptr) + "mm";
  sink_(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      stated + "\" height=\"" + stated + "\" viewBox=\"0 0 " + size + " " + size +
      "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n<title>" +
      XmlText(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))) +
      "</title>\n");
}

void SvgSurface::Finish() {
  EndPath();
  sink_("</svg>\n");
}

QRectF SvgSurface::Window() const {
  // Half the pen width keeps a stroke lying on the window's edge whole: pen 3 on side 500 gives a
  // window from -65.5 to 565.5.
  const double margin = penWidth_ / 2.0 + kWindowMargin;
  return QRectF(0, 0, side_, side_).adjusted(-margin, -margin, margin, margin);
}

std::string SvgSurface::StrokeAttributes() const {
  return "stroke=\"" + ColourToHex(pen_) + "\" stroke-width=\"" + Number(penWidth_) + "\"";
}

std::string SvgSurface::FillAttribute() const {
  return "fill=\"" + (fillSolid_ ? ColourToHex(fill_) : std::string("none")) + "\"";
}

void SvgSurface::EndPath() {
  if (!pathOpen_) return;
  sink_("\"/>\n");
  pathOpen_ = false;
}

void SvgSurface::PathFrom(QPointF from) {
  // A new path takes the current stroke attributes. An open one gains a move only when the next
  // piece does not start where the last ended, so connected lines form one subpath.
  if (!pathOpen_) {
    sink_("<path fill=\"none\" " + StrokeAttributes() + " d=\"M " + Point(from));
    pathOpen_ = true;
  } else if (from != pathAt_) {
    sink_(" M " + Point(from));
  }
  pathAt_ = from;
}

void SvgSurface::SetPenColour(Colour c) {
  // A path's stroke attributes are fixed when it opens, so only a real change closes it.
  if (c != pen_) EndPath();
  pen_ = c;
}

void SvgSurface::SetPenWidth(int width) {
  const int wanted = std::max(1, width);
  if (wanted != penWidth_) EndPath();
  penWidth_ = wanted;
}

void SvgSurface::SetFillColour(Colour c) {
  // Fills leave the open path alone, since it is always written without fill.
  fill_ = c;
  fillSolid_ = true;
}

void SvgSurface::ClearFill() {
  fillSolid_ = false;
}

void SvgSurface::SetFont(int height, const std::string& name) {
  measure_.SetFont(height, name);
}

void SvgSurface::SetTextColour(Colour c) {
  text_ = c;
}

void SvgSurface::MoveTo(int x, int y) {
  position_ = QPointF(x, y);
}

void SvgSurface::LineTo(int x, int y) {
  QPointF from = position_;
  QPointF to(x, y);
  // The unclipped end is kept, so the next segment starts from the true point even when this one
  // lies outside.
  position_ = to;
  if (!ClipSegment(from, to, Window())) return;
  PathFrom(from);
  sink_(" L " + Point(to));
  pathAt_ = to;
}

void SvgSurface::CurveTo(int x, int y, double sweep) {
  const QPointF from = position_;
  const QPointF to(x, y);
  const std::optional<ScreenArc> arc = ScreenArcBetween(from, to, sweep);
  // When ScreenArcBetween gives no arc, the call falls back to a straight line.
  if (!arc) return LineTo(x, y);
  position_ = to;
  const EllipseShape& circle = arc->Circle;
  const QRectF box(circle.Centre.x() - circle.Rx, circle.Centre.y() - circle.Ry, 2 * circle.Rx,
                   2 * circle.Ry);
  // If the whole circle's box misses the window, no part of the arc can show; the pen has still
  // moved.
  if (!Window().intersects(box)) return;
  const QRectF reach = QRectF(0, 0, side_, side_).adjusted(-kReach, -kReach, kReach, kReach);
  if (reach.contains(box)) {
    PathFrom(from);
    sink_(ArcCommand(circle, arc->Sweep, to));
    pathAt_ = to;
    return;
  }
  // A circle far larger than the picture: its chords, cut to the window.
  QPolygonF line;
  line << from;
  AppendArcPoints(line, from, to, sweep, kMaxChordSagitta);
  line << to;
  // Each chord is clipped on its own and joined through PathFrom, so neighbouring visible chords
  // stay in one subpath.
  for (qsizetype i = 1; i < line.size(); ++i) {
    QPointF a = line[i - 1];
    QPointF b = line[i];
    if (!ClipSegment(a, b, Window())) continue;
    PathFrom(a);
    sink_(" L " + Point(b));
    pathAt_ = b;
  }
}

void SvgSurface::Rectangle(int x1, int y1, int x2, int y2) {
  EndPath();
  // As the painter surface covers it: up to, not including, the second corner's column and row.
  const double left = std::min(x1, x2);
  const double top = std::min(y1, y2);
  // Corners (10, 10) and (20, 30) write x 10, y 10, width 9, height 19. Equal corners give a width
  // and height of 0.
  const double right = std::max(left, std::max<double>(x1, x2) - 1);
  const double bottom = std::max(top, std::max<double>(y1, y2) - 1);
  const std::optional<QRectF> box = ClampBox(left, top, right, bottom, Window());
  if (!box) return;
  sink_("<rect x=\"" + Number(box->left()) + "\" y=\"" + Number(box->top()) + "\" width=\"" +
        Number(box->width()) + "\" height=\"" + Number(box->height()) + "\" " + FillAttribute() +
        " " + StrokeAttributes() + "/>\n");
}

void SvgSurface::Ellipse(int x1, int y1, int x2, int y2) {
  WriteEllipse(x1, y1, x2, y2, true, x1, y1, x1, y1);
}

void SvgSurface::Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  WriteEllipse(x1, y1, x2, y2, false, sx, sy, ex, ey);
}

void SvgSurface::WriteEllipse(int x1, int y1, int x2, int y2, bool filled, int sx, int sy, int ex,
                              int ey) {
  EndPath();
  const double left = std::min(x1, x2);
  const double top = std::min(y1, y2);
  const QRectF box(QPointF(left, top), QPointF(std::max(left, std::max<double>(x1, x2) - 1),
                                               std::max(top, std::max<double>(y1, y2) - 1)));
  if (!ClampBox(box.left(), box.top(), box.right(), box.bottom(), Window())) return;
  // Corners (0, 0) and (10, 20) give a box to (9, 19): centre (4.5, 9.5), Rx 4.5, Ry 9.5.
  const EllipseShape ellipse{box.center(), box.width() / 2, box.height() / 2};
  const double start = ellipse.RayParameter(QPointF(sx, sy));
  const double sweep = sx == ex && sy == ey
                           ? kTwoPi
                           : CounterclockwiseSweep(start, ellipse.RayParameter(QPointF(ex, ey)));
  const QRectF reach = QRectF(0, 0, side_, side_).adjusted(-kReach, -kReach, kReach, kReach);
  // Filled ellipses and whole outlines within reach become one ellipse element. A filled one uses
  // the current fill, which may be none.
  if (reach.contains(box) && (filled || sweep == kTwoPi)) {
    sink_("<ellipse cx=\"" + Number(ellipse.Centre.x()) + "\" cy=\"" + Number(ellipse.Centre.y()) +
          "\" rx=\"" + Number(ellipse.Rx) + "\" ry=\"" + Number(ellipse.Ry) + "\" " +
          (filled ? FillAttribute() : "fill=\"none\"") + " " + StrokeAttributes() + "/>\n");
    return;
  }
  // A partial arc is a move to its start and one arc command. The sweep here is always under a
  // full turn, since an SVG arc whose ends coincide draws nothing.
  if (reach.contains(box)) {
    sink_("<path fill=\"none\" " + StrokeAttributes() + " d=\"M " + Point(ellipse.At(start)) +
          ArcCommand(ellipse, sweep, ellipse.At(start + sweep)) + "\"/>\n");
    return;
  }
  // Far larger than the picture: what of it can be seen, flattened.
  const QRectF window = Window();
  // Only Ellipse asks for a fill. The visible interior is written as an unstroked polygon beneath
  // the outline pieces.
  if (filled && fillSolid_) {
    const QPolygonF area = VisibleEllipseArea(ellipse, window);
    if (!area.isEmpty()) {
      std::string d = "M " + Point(area.front());
      for (qsizetype i = 1; i < area.size(); ++i) d += " L " + Point(area[i]);
      sink_("<path stroke=\"none\" fill=\"" + ColourToHex(fill_) + "\" d=\"" + d + " Z\"/>\n");
    }
  }
  for (const QPolygonF& line : FlattenVisibleArc(ellipse, start, sweep, window)) {
    if (line.isEmpty()) continue;
    std::string d = "M " + Point(line.front());
    for (qsizetype i = 1; i < line.size(); ++i) d += " L " + Point(line[i]);
    sink_("<path fill=\"none\" " + StrokeAttributes() + " d=\"" + d + "\"/>\n");
  }
}

void SvgSurface::Polygon(const std::vector<SurfacePoint>& points) {
  EndPath();
  if (points.empty()) return;
  const QRectF reach = QRectF(0, 0, side_, side_).adjusted(-kReach, -kReach, kReach, kReach);
  // Native arcs are used only when OutlineWithin accepts the outline for reach, with each arc's
  // circle centre also required to lie in reach.
  const bool nearby = OutlineWithin(
      points, reach, [&reach](const ScreenArc& arc) { return reach.contains(arc.Circle.Centre); });
  sink_("<path " + FillAttribute() + " " + StrokeAttributes() + " d=\"");
  if (nearby) {
    QPointF at(points.front().X, points.front().Y);
    sink_("M " + Point(at));
    // i runs up to points.size(), so the last edge returns to the first point using that point's
    // Curve.
    for (std::size_t i = 1; i <= points.size(); ++i) {
      const SurfacePoint& to = points[i % points.size()];
      const QPointF next(to.X, to.Y);
      const auto arc = ScreenArcBetween(at, next, to.Curve);
      sink_(arc ? ArcCommand(arc->Circle, arc->Sweep, next) : " L " + Point(next));
      at = next;
    }
  } else {
    // Otherwise the outline is flattened, cut to the window as a polygon and written as straight
    // lines.
    const QPolygonF visible = ClipPolygon(FlattenOutline(points, kMaxChordSagitta), Window());
    for (qsizetype i = 0; i < visible.size(); ++i) {
      sink_((i == 0 ? "M " : " L ") + Point(visible[i]));
    }
  }
  sink_(" Z\"/>\n");
}

int SvgSurface::TextWidth(std::string_view text) {
  return measure_.TextWidth(text);
}

int SvgSurface::TextHeight(std::string_view text) {
  return measure_.TextHeight(text);
}

void SvgSurface::TextOut(int x, int y, int angle, std::string_view text) {
  WriteText(x, y, angle, text, false);
}

void SvgSurface::MirroredTextOut(int x, int y, int angle, std::string_view text) {
  WriteText(x, y, angle, text, true);
}

void SvgSurface::WriteText(int x, int y, int angle, std::string_view text, bool mirrored) {
  EndPath();
  if (text.empty()) return;
  const double width = measure_.TextWidth(text);
  const double cell = measure_.TextHeight(text);
  // However it turns, the text stays within this distance of its corner.
  const double reach = width + cell;
  // The corner must lie within width plus cell height of the picture: a width of 40 and a cell of
  // 12 allow 52 pixels.
  if (!QRectF(0, 0, side_, side_).adjusted(-reach, -reach, reach, reach).contains(QPointF(x, y))) {
    return;
  }
  const PainterSurface::TextFace face = measure_.Face();
  std::string transform = "translate(" + Number(x) + " " + Number(y) + ")";
  // C++ % keeps the sign, so -90 writes rotate(90). The angle is negated because SVG's rotate
  // turns clockwise on a y-down screen.
  if (angle % 360 != 0) transform += " rotate(" + Number(-(angle % 360)) + ")";
  // Listed after the rotation, the mirror applies in the text's own frame, about its vertical axis
  // through the corner.
  if (mirrored) transform += " scale(-1 1)";
  sink_("<g transform=\"" + transform + "\">\n");
  // A solid fill paints the measured text cell behind the text.
  if (fillSolid_) {
    sink_("<rect x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" + Number(cell) +
          "\" fill=\"" + ColourToHex(fill_) + "\" stroke=\"none\"/>\n");
  }
  // The baseline sits one ascent below the corner, so the cell's top lies at the corner. xml:space
  // keeps runs of spaces.
  sink_("<text x=\"0\" y=\"" + Number(face.Ascent) + "\" font-family=\"" +
        FontFamilies(face.Families) + "\" font-size=\"" + Number(face.Em) + "\" fill=\"" +
        ColourToHex(text_) + "\" stroke=\"none\" xml:space=\"preserve\">" +
        XmlText(DisplayText(text)) + "</text>\n</g>\n");
}

}  // namespace tarvik
