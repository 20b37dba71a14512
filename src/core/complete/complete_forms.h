// The forms of the drawing commands as the complete drawing reads them. Each reader gives the
// element the command stands for, in the unit in force and as written, or nothing when the
// command does not fit its form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/part_model.h"
#include "core/script/orientation.h"
#include "core/script/part_settings.h"
#include "core/script/script_tokens.h"

namespace tarvik {

// Walks the tokens of a command after its name.
class TokenCursor {
 public:
  explicit TokenCursor(const ScriptCommand& command) : tokens_(command.Tokens) {}
  TokenCursor(const ScriptCommand& command, std::size_t position)
      : tokens_(command.Tokens), position_(position) {}

  bool AtEnd() const { return position_ >= tokens_.size(); }
  bool Is(TokenKind kind) const { return !AtEnd() && tokens_[position_].Kind == kind; }
  const ScriptToken& Take() { return tokens_[position_++]; }
  // The current token lower-cased when it is a word, else empty.
  std::string Word() const;

 private:
  const std::vector<ScriptToken>& tokens_;
  std::size_t position_ = 1;
};

// The point of a point token in the unit in force: as written, or turned into that unit from
// the unit written after a coordinate.
ModelPoint PointOf(const ScriptToken& token, std::uint8_t gridUnit);

// The length of a number token: in the unit written after it, else in the unit in force.
ScriptLength LengthOf(const ScriptToken& token, std::uint8_t gridUnit);

// A run of points drawn with one width.
struct PointRun {
  ScriptLength Width;
  std::vector<ModelPoint> Points;
};

// Points and what stands between them, "(x y) [between] (x y) ...", to the end of the command.
// Between two points a signed number (+90, -180) curves the segment that follows by that many
// degrees, "@R" curves it as the shorter arc of radius R (bending counterclockwise for a
// positive R), and an unsigned number is the width of the segments that follow, starting a new
// run at the last point. False when anything else stands there, a curve does not stand between
// two points, a curve is a whole turn or more, or a radius is shorter than half its chord.
bool ReadPointRuns(TokenCursor& cursor, ScriptLength width, std::uint8_t gridUnit,
                   std::vector<PointRun>& runs);

// A wire of several widths gives one wire for each; none when the command does not fit.
std::vector<Wire> ReadWires(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Arc> ReadArc(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Circle> ReadCircle(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Rect> ReadRect(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Polygon> ReadPolygon(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Smd> ReadSmd(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Pad> ReadPad(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Hole> ReadHole(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Text> ReadText(const ScriptCommand& command, const CarriedSettings& settings);
std::optional<Pin> ReadPin(const ScriptCommand& command, const CarriedSettings& settings);

}  // namespace tarvik
