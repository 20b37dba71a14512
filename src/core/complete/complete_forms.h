// The forms of the drawing commands as the complete drawing reads them. Each reader gives the
// element the command stands for, in the unit in force and as written, or nothing when the
// command does not fit its form.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/model/part_model.h"
#include "core/script/orientation.h"
#include "core/script/part_settings.h"
#include "core/script/script_tokens.h"

namespace tarvik {

// Walks the tokens of a command after its name, those of its tails as they are reached.
class TokenCursor {
 public:
  explicit TokenCursor(const ScriptCommand& command);

  bool AtEnd() const { return !ahead_.has_value(); }
  bool Is(TokenKind kind) const { return ahead_ && ahead_->Kind == kind; }
  // The current token, which stays as it is until the next is taken.
  const ScriptToken& Take();
  // The current token lower-cased when it is a word, else empty.
  std::string Word() const;

 private:
  void Advance();

  const ScriptCommand& command_;
  std::size_t position_ = 1;  // of the next token in the command's Tokens
  std::size_t tail_ = 0;      // the next of its Tails to read
  std::optional<TokenStream> stream_;
  std::optional<ScriptToken> ahead_;
  ScriptToken taken_;
};

// The point of a point token in the unit in force: as written, or turned into that unit from
// the unit written after a coordinate.
ModelPoint PointOf(const ScriptToken& token, std::uint8_t gridUnit);

// The points that end a command, in the unit in force, each read into its place in turn: false
// unless exactly so many points stand there and nothing after them.
bool ReadEndPoints(TokenCursor& cursor, std::uint8_t gridUnit,
                   std::initializer_list<ModelPoint*> points);

// The length of a number read with its unit: in that unit, else in the unit in force.
ScriptLength LengthIn(const ScriptNumber& number, std::uint8_t gridUnit);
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
// Each run is given to take as it ends, and a run longer than mostPoints is cut into runs of
// that many that meet at a point; take may be called before the command turns out not to fit.
bool ReadPointRuns(TokenCursor& cursor, ScriptLength width, std::uint8_t gridUnit,
                   std::size_t mostPoints, const std::function<void(PointRun&&)>& take);

// A wire of several widths gives one wire for each, and a wire of more points than
// kMostWirePoints one for each so many; none when the command does not fit.
void ReadWires(const ScriptCommand& command, const CarriedSettings& settings,
               const std::function<void(Wire&&)>& take);
inline constexpr std::size_t kMostWirePoints = 4096;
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
