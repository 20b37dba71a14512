// Reading a script line the way library scripts are written today: quoted texts, coordinate
// groups, numbers and words, with several commands on one line separated by ";".
#pragma once

#include <cstdint>
#include <functional>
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
  std::vector<ScriptToken> Tokens;  // the tokens read, the name first
  // Text whose tokens follow those in Tokens, read when they are needed (TokenStream): the rest
  // of a command read with a bound on the tokens kept, then any lines that go on with its points.
  std::vector<std::string_view> Tails;
};

// Reads the tokens of a text one at a time, over the ";" between commands, up to the end of the
// text or a comment.
class TokenStream {
 public:
  explicit TokenStream(std::string_view text) : text_(text) {}
  std::optional<ScriptToken> Next();

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The text of a quoted token: the bytes between its quotes, with '' read as one quote. A text
// never closed runs to the end of its line. Empty for a token not quoted.
std::string TextOf(const ScriptToken& token);

// The commands of one line in order; empty commands (";;") and comments (from a "#" that starts
// a token to the end of the line) are left out.
std::vector<ScriptCommand> ReadCommands(std::string_view line);

// The same, keeping at most mostTokens tokens of each command (at least its name) and the text of
// the rest in its Tails: a line of a million points is then read without holding its tokens.
std::vector<ScriptCommand> ReadCommands(std::string_view line, std::size_t mostTokens);

// Whether take holds for every token of the command, its tails' included, in order; stops at the
// first for which it does not.
bool EveryToken(const ScriptCommand& command, const std::function<bool(const ScriptToken&)>& take);

// Moves the tokens of the command's tails into its Tokens.
void ReadTails(ScriptCommand& command);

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
