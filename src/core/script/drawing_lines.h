// Which lines of a part hold drawing commands, and how many of them a drawing mode drew.
#pragma once

#include <cstdint>
#include <vector>

#include "core/script/script_tokens.h"

namespace tarvik {

// Whether a command draws something: wire, arc, circle, rect, polygon, smd, pad, hole, text or
// pin, in any case.
bool IsDrawingCommand(const ScriptCommand& command);

// The drawing commands among commands.
int DrawingCommandCount(const std::vector<ScriptCommand>& commands);

// The two ways of drawing a part: the classic one, the default, and the complete one.
enum class Drawing : std::uint8_t { kClassic, kComplete };

enum class LineCoverage : std::uint8_t {
  kNotDrawing,  // holds no drawing command
  kDrawn,       // every drawing command on it was drawn
  kLeftOut,     // some drawing command on it was not
};

struct DrawingLineTally {
  int Drawn = 0;
  int Total = 0;  // lines holding a drawing command
  int LeftOut() const { return Total - Drawn; }
  friend bool operator==(const DrawingLineTally&, const DrawingLineTally&) = default;
};

DrawingLineTally TallyOf(const std::vector<LineCoverage>& lines);

}  // namespace tarvik
