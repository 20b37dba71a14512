// The forms of the drawing commands as the complete drawing reads them. Each reader adds the
// command's shapes and returns true, or adds nothing and returns false when the command does not
// fit its form.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/orientation.h"
#include "core/part_settings.h"
#include "core/part_shapes.h"
#include "core/script_tokens.h"

namespace tarvik {

// Walks the tokens of a command after its name.
class TokenCursor {
 public:
  explicit TokenCursor(const ScriptCommand& command) : tokens_(command.Tokens) {}

  bool AtEnd() const { return position_ >= tokens_.size(); }
  bool Is(TokenKind kind) const { return !AtEnd() && tokens_[position_].Kind == kind; }
  const ScriptToken& Take() { return tokens_[position_++]; }
  // The current token lower-cased when it is a word, else empty.
  std::string Word() const;

 private:
  const std::vector<ScriptToken>& tokens_;
  std::size_t position_ = 1;
};

// A script length in mils, in the unit in force.
inline double ToMils(double value, const CarriedSettings& settings) {
  return value * MilsPerUnit(settings.GridUnit);
}

// The point (x, y) of the part's plane, given as an offset from a centre: mirrored in x when
// asked, then turned counterclockwise by angle degrees.
ShapePoint Placed(double cx, double cy, double x, double y, double angle, bool mirror);

// Whether every coordinate and size of the shape is finite.
bool IsFiniteShape(const Shape& shape);

// Adds the shape when it is finite; a number too large for a float draws nothing.
template <typename Geometry>
bool AddShape(std::vector<Shape>& shapes, int layer, Geometry geometry) {
  Shape shape{layer, std::move(geometry)};
  if (!IsFiniteShape(shape)) return false;
  shapes.push_back(std::move(shape));
  return true;
}

// Points with the curves between them, "(x y) [curve] (x y) ...", to the end of the command.
// False when anything else stands there, a curve does not stand between two points, or a curve
// is a whole turn or more.
bool ReadCurvedPoints(TokenCursor& cursor, const CarriedSettings& settings,
                      std::vector<ShapePoint>& points);

bool ReadWire(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes);
bool ReadArc(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes);
bool ReadCircle(const ScriptCommand& command, const CarriedSettings& settings,
                std::vector<Shape>& shapes);
bool ReadRect(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes);
bool ReadPolygon(const ScriptCommand& command, const CarriedSettings& settings,
                 std::vector<Shape>& shapes);
bool ReadSmd(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes);
bool ReadPad(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes);
bool ReadHole(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes);
bool ReadText(const ScriptCommand& command, const CarriedSettings& settings,
              std::vector<Shape>& shapes);
bool ReadPin(const ScriptCommand& command, const CarriedSettings& settings,
             std::vector<Shape>& shapes);

}  // namespace tarvik
