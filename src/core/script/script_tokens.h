// Reading a script line the way library scripts are written today: quoted texts, coordinate
// groups, numbers and words, with several commands on one line separated by ";".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

enum class TokenKind {
  kWord,       // any other run of bytes: a command name, R90, Round, mm...
  kNumber,     // a bare decimal number, possibly with a unit: 6mil, 1.2mm
  kText,       // a quoted text
  kPoint,      // a coordinate group of two numbers, (x y)
  kMalformed,  // a group that is not two numbers, a quote that is never closed, a stray ")"
};

// Small and owning nothing, the small members last: a line of a million points holds a million
// tokens at once.
struct ScriptToken {
  std::string_view Source;  // the token as written in the line
  float X = 0;              // kNumber: the value; kPoint: x
  float Y = 0;              // kPoint: y
  TokenKind Kind = TokenKind::kWord;
  std::uint8_t UnitX = 0;  // the unit written after X (a GridUnitCode), 0 when none
  std::uint8_t UnitY = 0;  // the unit written after Y
};

struct ScriptCommand {
  std::string Name;  // the first token lower-cased when it is a word; empty otherwise
  std::vector<ScriptToken> Tokens;  // all tokens, the name included
};

// The text of a quoted token: the bytes between its quotes, with '' read as one quote. A text
// never closed runs to the end of its line. Empty for a token not quoted.
std::string TextOf(const ScriptToken& token);

// The commands of one line in order; empty commands (";;") and comments (from a "#" that starts
// a token to the end of the line) are left out.
std::vector<ScriptCommand> ReadCommands(std::string_view line);

// A decimal number with "." as its point, whatever the locale: an optional sign, digits with at
// most one point (at least one digit), an optional exponent. Nothing when the text is anything
// else or lies beyond a double; a value beyond a float reads as infinite.
std::optional<float> ReadScriptNumber(std::string_view text);

// A number as ReadScriptNumber reads it, optionally followed by a unit word in any case (mm,
// mil, mic, micron, inch): "6mil", "1.2MM". Unit is 0 when none is written.
struct ScriptNumber {
  float Value = 0;
  std::uint8_t Unit = 0;
};
std::optional<ScriptNumber> ReadNumberWithUnit(std::string_view text);

}  // namespace tarvik
