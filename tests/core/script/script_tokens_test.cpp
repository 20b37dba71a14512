// The token reader on lines as library scripts write them today.
#include "core/script/script_tokens.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/script/script_words.h"

namespace tarvik {
namespace {

// A command as a compact text: each token as K:value, K one of W(ord), N(umber), T(ext),
// P(oint), X (malformed).
std::string Describe(const ScriptCommand& command) {
  // Builds the text token by token in command order, one blank between tokens, so a command with
  // no tokens describes as an empty string.
  std::string out;
  for (const ScriptToken& token : command.Tokens) {
    if (!out.empty()) out += ' ';
    switch (token.Kind) {
      case TokenKind::kWord:
        out += "W:" + std::string(token.Source);
        break;
      case TokenKind::kNumber: {
        char buffer[32];
        // %g drops trailing zeros and keeps six significant digits, so 1.0f prints as 1 and
        // 0.1524f as 0.1524; the expected strings below are written in that form.
        std::snprintf(buffer, sizeof buffer, "N:%g", token.X);
        out += buffer;
        break;
      }
      case TokenKind::kText:
        // TextOf gives the text inside the quotes with each doubled quote read as one, so 'it''s'
        // shows as T:it's rather than as its source.
        out += "T:" + TextOf(token);
        break;
      case TokenKind::kPoint: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "P:%g,%g", token.X, token.Y);
        out += buffer;
        break;
      }
      case TokenKind::kMalformed:
        out += "X:" + std::string(token.Source);
        break;
    }
  }
  return out;
}

// One description per command, in reading order; a line holding only blanks, semicolons or a
// comment yields an empty vector.
std::vector<std::string> DescribeLine(std::string_view line) {
  std::vector<std::string> commands;
  for (const ScriptCommand& command : ReadCommands(line)) commands.push_back(Describe(command));
  return commands;
}

struct LineCase {
  const char* Line;
  std::vector<std::string> Commands;
};

TEST(ReadCommands, LinesAsLibraryScriptsWriteThem) {
  // As the cases show, a semicolon ends a command except inside quotes, and a last command needs
  // none. # ends the line, and tokens need no blanks between them. A point needs exactly two
  // numbers or its whole span is malformed. An unclosed parenthesis stops at the semicolon, while
  // an unclosed quote takes the rest of the line. 0805 reads as 805.
  const LineCase cases[] = {
      {"Wire 0.1524 (-1.9 1.0) (1.9 1.0);", {"W:Wire N:0.1524 P:-1.9,1 P:1.9,1"}},
      {"Wire 6 (12 61) -180 (-12 61);", {"W:Wire N:6 P:12,61 N:-180 P:-12,61"}},
      {"Smd 1.1 1.4 -20 R90 NOSTOP '1' (-0.95 0);",
       {"W:Smd N:1.1 N:1.4 N:-20 W:R90 W:NOSTOP T:1 P:-0.95,0"}},
      {"Change Drill 0.8; Pad 1.6 Round '1' (-5.08 0);",
       {"W:Change W:Drill N:0.8", "W:Pad N:1.6 W:Round T:1 P:-5.08,0"}},
      {"Layer 21; Wire 0.2 (0 0) (1 1); Layer 25;",
       {"W:Layer N:21", "W:Wire N:0.2 P:0,0 P:1,1", "W:Layer N:25"}},
      {"Text 'it''s a ''test''' SMR45.5 (1 2);", {"W:Text T:it's a 'test' W:SMR45.5 P:1,2"}},
      {"Text 'a;b' R0 (0 0);", {"W:Text T:a;b W:R0 P:0,0"}},
      {"Text '' R0 (0 0);", {"W:Text T: W:R0 P:0,0"}},
      {"EDIT 'SOT23.PAC';", {"W:EDIT T:SOT23.PAC"}},
      {"Pin 'D0' I/O None Short R0 Both 0 (-0.3 .1);",
       {"W:Pin T:D0 W:I/O W:None W:Short W:R0 W:Both N:0 P:-0.3,0.1"}},
      {"Hole 3.2 (0 0)", {"W:Hole N:3.2 P:0,0"}},
      {"\tRect R45   (-1 -1)(1 1);", {"W:Rect W:R45 P:-1,-1 P:1,1"}},
      {"Wire 0.2 (1e-3 +5.) (1.5E2 -.25);", {"W:Wire N:0.2 P:0.001,5 P:150,-0.25"}},
      {"Layer 21 # silkscreen; Wire (0 0) (1 1);", {"W:Layer N:21"}},
      {"# a comment", {}},
      {";;  ;", {}},
      {"", {}},
      {"Wire (1 2 3) (4);", {"W:Wire X:(1 2 3) X:(4)"}},
      {"Wire (1,5 2) (a b);", {"W:Wire X:(1,5 2) X:(a b)"}},
      {"Wire (1 2; Wire (0 0) (1 1);", {"W:Wire X:(1 2", "W:Wire P:0,0 P:1,1"}},
      {"Text 'never closed (0 0);", {"W:Text X:'never closed (0 0);"}},
      {"Wire 0.2 ) (0 0);", {"W:Wire N:0.2 X:) P:0,0"}},
      {"Grid mm 1.27 on;", {"W:Grid W:mm N:1.27 W:on"}},
      {"Smd 1.2.3 - + . 0805", {"W:Smd W:1.2.3 W:- W:+ W:. N:805"}},
      {"Wire 0.2(0 0)'x'R0", {"W:Wire N:0.2 P:0,0 T:x W:R0"}},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(DescribeLine(c.Line), c.Commands) << c.Line;
  }
}

TEST(ReadCommands, NameIsTheFirstWordLowerCased) {
  // Only the first command starts with a word; a command led by text or a number gets an empty
  // name even when a word follows.
  const std::vector<ScriptCommand> commands = ReadCommands("WIRE (0 0) (1 1); 'x' 1; 5 Wire");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].Name, "wire");
  EXPECT_EQ(commands[1].Name, "");
  EXPECT_EQ(commands[2].Name, "");
}

TEST(ReadCommands, TokensKeepTheirSource) {
  const std::vector<ScriptCommand> commands = ReadCommands("Edit 'R''1.pac' ;");
  ASSERT_EQ(commands.size(), 1u);
  ASSERT_EQ(commands[0].Tokens.size(), 2u);
  // Source keeps the quotes and the doubled quote exactly as written, and the blank before the
  // semicolon belongs to no token.
  EXPECT_EQ(commands[0].Tokens[1].Source, "'R''1.pac'");
  EXPECT_EQ(TextOf(commands[0].Tokens[1]), "R'1.pac");
}

// A text never closed runs to the end of its line, its doubled quotes read as one.
TEST(ReadCommands, AnUnclosedTextKeepsWhatFollowsItsQuote) {
  const std::vector<ScriptCommand> commands = ReadCommands("Text 'a;b''c'' (0 0)");
  // The semicolon inside the unclosed text does not end the command, which is why only one command
  // is read.
  ASSERT_EQ(commands.size(), 1u);
  ASSERT_EQ(commands[0].Tokens.size(), 2u);
  EXPECT_EQ(commands[0].Tokens[1].Kind, TokenKind::kMalformed);
  EXPECT_EQ(TextOf(commands[0].Tokens[1]), "a;b'c' (0 0)");
  EXPECT_EQ(TextOf(commands[0].Tokens[0]), "");
}

// Every token of a command, those of its tails included, as Describe writes them.
std::string DescribeEveryToken(const ScriptCommand& command) {
  // Name is copied and Tokens and Tails start empty. EveryToken feeds each token, tails included,
  // and the lambda returns true for each one. The test below expects the result to match the
  // unbounded read.
  ScriptCommand whole{command.Name, {}, {}};
  EveryToken(command, [&whole](const ScriptToken& token) {
    whole.Tokens.push_back(token);
    return true;
  });
  return Describe(whole);
}

// Commands read with a bound on the tokens kept give the same tokens, the rest read again from
// their tails, and ReadTails makes them whole.
TEST(ReadCommands, ABoundKeepsTheRestOfACommandToReadAgain) {
  // The lines mix several commands, quoted semicolons, a comment, malformed points, an unclosed
  // quote and empty commands.
  const char* const lines[] = {
      "Wire 0.2 (0 0) (1 1) (2 2) -90 (3 3); Layer 21; Wire (0 0) (1 1)",
      "Text 'a;b' R0 (0 0); Text 'it''s' (1 1) # (2 2); x",
      "Wire (1 2; Wire (0 0) (1 1) @5 (2 2);",
      "Text 'never closed (0 0);",
      ";; Smd 1.2.3 - + . 0805 ;;",
  };
  for (const char* line : lines) {
    const std::vector<ScriptCommand> whole = ReadCommands(line);
    // Bounds of 1 to 4 fall below the token count of most commands here, the first Wire holding 7,
    // so tails are left to read.
    for (std::size_t bound = 1; bound <= 4; ++bound) {
      std::vector<ScriptCommand> bounded = ReadCommands(line, bound);
      ASSERT_EQ(bounded.size(), whole.size()) << line;
      for (std::size_t k = 0; k < whole.size(); ++k) {
        EXPECT_EQ(bounded[k].Name, whole[k].Name) << line;
        EXPECT_LE(bounded[k].Tokens.size(), bound) << line;
        EXPECT_EQ(DescribeEveryToken(bounded[k]), Describe(whole[k])) << line << " " << bound;
        // ReadTails moves what the tails hold back into Tokens and empties Tails, after which the
        // command describes exactly as the unbounded one.
        ReadTails(bounded[k]);
        EXPECT_TRUE(bounded[k].Tails.empty());
        EXPECT_EQ(Describe(bounded[k]), Describe(whole[k])) << line << " " << bound;
      }
    }
  }
}

TEST(ReadScriptNumber, AcceptsDecimalsOnly) {
  struct Case {
    const char* Text;
    std::optional<float> Value;
  };
  // Accepted: an optional sign, digits with an optional point on either side, and an optional
  // exponent with digits. Refused: empty, a lone sign or point, an exponent without digits, two
  // points, letters, a decimal comma, inf, nan, hex, two signs and a leading blank.
  const Case cases[] = {
      {"0", 0.0f},           {"-20", -20.0f},         {"+5", 5.0f},           {"5.", 5.0f},
      {".5", 0.5f},          {"-.25", -0.25f},        {"1e3", 1000.0f},       {"2.5E-1", 0.25f},
      {"0805", 805.0f},      {"", std::nullopt},      {".", std::nullopt},    {"-", std::nullopt},
      {"1e", std::nullopt},  {"1.2.3", std::nullopt}, {"R90", std::nullopt},  {"1,5", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt},   {"0x10", std::nullopt}, {"+-1", std::nullopt},
      {" 1", std::nullopt},
  };
  // Comparing optionals checks presence, then exact equality; every expected value here is exact
  // in a float.
  for (const Case& c : cases) EXPECT_EQ(ReadScriptNumber(c.Text), c.Value) << c.Text;
}

TEST(ReadScriptNumber, BeyondAFloatIsInfiniteAndBeyondADoubleIsNoNumber) {
  // 1e39 is above the largest float, about 3.4e38, but within a double, so it reads as infinity;
  // 1e400 is beyond the largest double, about 1.8e308, and reads as no number.
  const std::optional<float> large = ReadScriptNumber("1e39");
  ASSERT_TRUE(large.has_value());
  EXPECT_TRUE(std::isinf(*large));
  EXPECT_FALSE(ReadScriptNumber("1e400").has_value());
}

TEST(ReadScriptNumber, IgnoresTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The next setlocale call may overwrite the returned string, so the name is copied before the
  // locale changes; a null result falls back to C.
  const std::string saved = previous ? previous : "C";
  // A locale with a decimal comma, where one is installed.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
    EXPECT_EQ(ReadScriptNumber("1.5"), 1.5f);
    EXPECT_FALSE(ReadScriptNumber("1,5").has_value());
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ReadCommands, NumbersAndPointsMayCarryAUnit) {
  const std::vector<ScriptCommand> commands =
      ReadCommands("Wire 6mil (1.2MM -0.5inch) 7 (3 4Mic) 2mx;");
  ASSERT_EQ(commands.size(), 1u);
  const std::vector<ScriptToken>& t = commands[0].Tokens;
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[1].Kind, TokenKind::kNumber);
  EXPECT_EQ(t[1].X, 6.0f);
  EXPECT_EQ(t[1].UnitX, kUnitMil);
  EXPECT_EQ(t[2].Kind, TokenKind::kPoint);
  EXPECT_EQ(t[2].X, 1.2f);
  EXPECT_EQ(t[2].UnitX, kUnitMm);
  EXPECT_EQ(t[2].Y, -0.5f);
  EXPECT_EQ(t[2].UnitY, kUnitInch);
  EXPECT_EQ(t[3].UnitX, kUnitNone);
  EXPECT_EQ(t[4].UnitX, kUnitNone);
  EXPECT_EQ(t[4].UnitY, kUnitMicron);
  // Letters that name no unit make a word.
  EXPECT_EQ(t[5].Kind, TokenKind::kWord);
  // Each is refused: a unit with no number, a bad number before a unit, an exponent with no
  // digits, letters first, a unit with letters after it, and a sign with no digits.
  for (const char* text : {"mm", "1.2.3mm", "1e", "R90", "5mms", "-mil"}) {
    EXPECT_FALSE(ReadNumberWithUnit(text).has_value()) << text;
  }
  // The e is read as the exponent, not as the start of a unit, giving 1e2 = 100 in mils.
  const std::optional<ScriptNumber> exponent = ReadNumberWithUnit("1e2mil");
  ASSERT_TRUE(exponent.has_value());
  EXPECT_EQ(exponent->Value, 100.0f);
  EXPECT_EQ(exponent->Unit, kUnitMil);
}

}  // namespace
}  // namespace tarvik
