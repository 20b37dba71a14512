#include "core/classic/pin.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/classic/draw_state.h"
#include "core/classic/view.h"
#include "core/numeric.h"
#include "core/script/scanners.h"
#include "core/script/script_words.h"
#include "core/surface/colour.h"

namespace tarvik {

namespace {

// Positions of the words of a pin line, 1-based.
enum PinWord : int {
  kWordDirection = 1,
  kWordFunction = 2,
  kWordLength = 3,
  kWordOrientation = 4,
  kWordVisibility = 5,
  kWordSwapLevel = 6,
  kWordX = 7,
  kWordY = 8,
};

// What an orientation word fixes: the stem's unit direction on the screen, where the
// direction label goes relative to the connection point, the text angle and the name's
// alignment.
struct Orientation {
  int Dx = 0;
  int Dy = 0;
  std::int32_t LabelMilsX = 0;  // label anchor offset in mils, y down
  std::int32_t LabelMilsY = 0;
  int Angle = 0;
  int NameAlign = kAlignStart;
};

// By quarter turns: r0, r90, r180, r270.
constexpr Orientation kQuarterTurns[] = {
    {1, 0, -200, 0, 0, kAlignStart},
    {0, -1, 0, 200, 90, kAlignStart},
    {-1, 0, 50, 0, 0, kAlignEnd},
    {0, 1, 0, -50, 90, kAlignEnd},
};

Orientation OrientationOf(const std::string& word) {
  const std::optional<int> turns = classic::PinQuarterTurns(word);
  return turns ? kQuarterTurns[*turns] : Orientation{};
}

struct Point64 {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};

void Line(Surface& surface, Point64 from, Point64 to) {
  surface.MoveTo(ClampToPix(from.X), ClampToPix(from.Y));
  surface.LineTo(ClampToPix(to.X), ClampToPix(to.Y));
}

// The whole ellipse in the box, drawn as an arc that starts and ends at `at`.
void FullCircle(Surface& surface, Point64 corner1, Point64 corner2, Point64 at) {
  surface.Arc(ClampToPix(corner1.X), ClampToPix(corner1.Y), ClampToPix(corner2.X),
              ClampToPix(corner2.Y), ClampToPix(at.X), ClampToPix(at.Y), ClampToPix(at.X),
              ClampToPix(at.Y));
}

// Text height in pixels for a height given in mils, scaled as the script's text sizes are.
std::int32_t PinTextHeight(const RViewParams& view, std::int32_t mils) {
  return UnitsToPix(view, ToSingle(MilsToUnits(view, mils) * 1.5));
}

void DrawLabel(Surface& surface, const RViewParams& view, const WordList& words,
               const Orientation& o, Point64 p) {
  const Point64 anchor{p.X + MilsToPix(view, o.LabelMilsX), p.Y + MilsToPix(view, o.LabelMilsY)};
  const std::string text = words[kWordDirection] + " " + words[kWordSwapLevel];
  PlaceText(surface, text, ClampToPix(anchor.X), ClampToPix(anchor.Y), o.Angle,
            PinTextHeight(view, 50), kAlignStart);
}

// An inversion circle of 80 mils that touches the inner end and lies on the stem.
void DrawDot(Surface& surface, const RViewParams& view, const Orientation& o, Point64 e) {
  const std::int64_t across = MilsToPix(view, 80);
  const std::int64_t half = MilsToPix(view, 40);
  const Point64 corner1{e.X + half * o.Dy, e.Y + half * o.Dx};
  const Point64 corner2{e.X - across * o.Dx - half * o.Dy, e.Y - across * o.Dy - half * o.Dx};
  FullCircle(surface, corner1, corner2, e);
}

// A clock wedge whose tip lies beyond the inner end.
void DrawClock(Surface& surface, const RViewParams& view, const Orientation& o, Point64 e) {
  const std::int64_t reach = MilsToPix(view, 70);
  const std::int64_t half = MilsToPix(view, 40);
  const Point64 tip{e.X + reach * o.Dx, e.Y + reach * o.Dy};
  Line(surface, tip, {e.X + half * o.Dy, e.Y + half * o.Dx});
  Line(surface, tip, {e.X - half * o.Dy, e.Y - half * o.Dx});
}

void DrawName(Surface& surface, const RViewParams& view, const std::string& name,
              const Orientation& o, Point64 e) {
  const std::int32_t height = PinTextHeight(view, 80);
  const std::int64_t gap = MilsToPix(view, 70);
  const std::int64_t drop = height / 4;
  const Point64 anchor{e.X + gap * o.Dx + std::abs(o.Dy) * drop,
                       e.Y + gap * o.Dy + std::abs(o.Dx) * drop};
  PlaceText(surface, name, ClampToPix(anchor.X), ClampToPix(anchor.Y), o.Angle, height,
            o.NameAlign);
}

}  // namespace

void DrawPin(Surface& surface, const RViewParams& view, std::string_view rest) {
  WordList words{};
  std::string name;
  SplitWords(rest, words, name);
  const Orientation o = OrientationOf(words[kWordOrientation]);
  const PinFunction function = classic::PinFunctionOf(words[kWordFunction]);

  const Point64 p{XToPix(view, TokenToFloat(words[kWordX])),
                  YToPix(view, TokenToFloat(words[kWordY]))};
  const std::int64_t length = MilsToPix(view, classic::PinLengthMils(words[kWordLength]));
  const Point64 e{p.X + length * o.Dx, p.Y + length * o.Dy};

  surface.SetPenWidth(2);
  surface.SetPenColour(kBlack);
  Line(surface, p, e);

  const std::int64_t r = MilsToPix(view, 40);
  surface.SetPenColour(kGreen);
  FullCircle(surface, {p.X - r, p.Y - r}, {p.X + r, p.Y + r}, p);

  DrawLabel(surface, view, words, o, p);

  surface.SetPenColour(kMaroon);
  if (function.Dot) DrawDot(surface, view, o, e);
  if (function.Clock) DrawClock(surface, view, o, e);

  if (classic::PinNameShown(words[kWordVisibility])) DrawName(surface, view, name, o, e);
}

}  // namespace tarvik
