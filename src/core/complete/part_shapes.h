// What the complete drawing makes of a part: shapes on layers, in mils with y up, before any
// view is chosen.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/curved_point.h"
#include "core/script/part_settings.h"
#include "core/script/script_words.h"

namespace tarvik {

// In mils, y up.
using ShapePoint = CurvedPoint<double>;

// An open path is a line of the given width; a closed one is filled and outlined with it.
struct PathShape {
  std::vector<ShapePoint> Points;
  double Width = 0;  // 0 is the thinnest line
  bool Closed = false;
};

enum class CircleFill : std::uint8_t {
  kNone,        // a ring of the given width
  kLayer,       // a disc of the layer's colour
  kBackground,  // a hole: a disc of the background's colour, outlined
};

struct CircleShape {
  double X = 0;
  double Y = 0;
  double Radius = 0;
  double Width = 0;
  CircleFill Fill = CircleFill::kNone;
};

struct TextShape {
  std::string Text;  // raw script bytes
  double X = 0;      // the anchor
  double Y = 0;
  double Size = 0;   // height of a capital letter
  double Angle = 0;  // degrees counterclockwise about the anchor
  bool Mirror = false;
  bool Spin = false;  // drawn at exactly its angle; else always readable
  TextAlignment Align;
  // The vector font is stroked before it gets here; the others are the surface's fonts.
  TextFont Font = TextFont::kProportional;
};

struct Shape {
  int Layer = 0;
  std::variant<PathShape, CircleShape, TextShape> Geometry;
};

}  // namespace tarvik
