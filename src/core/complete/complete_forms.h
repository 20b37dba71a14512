// The forms of the drawing commands as the complete drawing reads them. Each reader gives the
// element the command stands for, in the unit in force and as written, or nothing when the
// command does not fit its form.
#pragma once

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

  bool AtEnd() const { return position_ >= tokens_.size(); }
  bool Is(TokenKind kind) const { return !AtEnd() && tokens_[position_].Kind == kind; }
  const ScriptToken& Take() { return tokens_[position_++]; }
  // The current token lower-cased when it is a word, else empty.
  std::string Word() const;

 private:
  const std::vector<ScriptToken>& tokens_;
  std::size_t position_ = 1;
};

// The point of a point token, as written.
ModelPoint PointOf(const ScriptToken& token);

// Points with the curves between them, "(x y) [curve] (x y) ...", to the end of the command.
// False when anything else stands there, a curve does not stand between two points, or a curve
// is a whole turn or more.
bool ReadCurvedPoints(TokenCursor& cursor, std::vector<ModelPoint>& points);

std::optional<Wire> ReadWire(const ScriptCommand& command, const CarriedSettings& settings);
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
