#include "core/script/script_tokens.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/numeric.h"
#include "core/script/script_words.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// The words and numbers a command may hold besides its points, room for which is made at once.
constexpr std::size_t kTokensBesidePoints = 8;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Bytes that end a bare word or number.
bool EndsBareToken(char c) {
  return IsScriptBlank(c) || c == '\'' || c == '(' || c == ')' || c == ';';
}

// Where the quoted text from position on ends: at its closing quote, or at the end of the line.
std::size_t QuotedTextEnd(std::string_view line, std::size_t position) {
  while (position < line.size()) {
    const std::size_t quote = line.find('\'', position);
    if (quote == std::string_view::npos) return line.size();
    if (quote + 1 < line.size() && line[quote + 1] == '\'') {
      position = quote + 2;
      continue;
    }
    return quote;
  }
  return line.size();
}

// Reads tokens from one line, command by command.
class LineReader {
 public:
  explicit LineReader(std::string_view line, std::size_t position = 0)
      : line_(line), position_(position) {}

  std::vector<ScriptCommand> Read(std::size_t mostTokens) {
    std::vector<ScriptCommand> commands;
    ScriptCommand current;
    std::size_t tailStart = std::string_view::npos;
    const auto endTail = [&] {
      if (tailStart == std::string_view::npos) return;
      current.Tails.push_back(line_.substr(tailStart, position_ - tailStart));
      tailStart = std::string_view::npos;
    };
    while (true) {
      SkipBlanks();
      if (AtEnd() || Peek() == '#') break;
      if (Peek() == ';') {
        endTail();
        ++position_;
        Finish(current, commands);
        continue;
      }
      if (current.Tokens.size() < mostTokens) {
        if (current.Tokens.empty()) current.Tokens.reserve(std::min(mostTokens, TokensAhead()));
        current.Tokens.push_back(NextToken());
      } else {
        // Read only to find where the command ends; TokenStream reads it again.
        if (tailStart == std::string_view::npos) tailStart = position_;
        NextToken();
      }
    }
    endTail();
    Finish(current, commands);
    return commands;
  }

  std::optional<ScriptToken> NextOfStream() {
    while (true) {
      SkipBlanks();
      if (AtEnd() || Peek() == '#') return std::nullopt;
      if (Peek() != ';') return NextToken();
      ++position_;
    }
  }
  std::size_t Position() const { return position_; }

 private:
  bool AtEnd() const { return position_ >= line_.size(); }
  char Peek() const { return line_[position_]; }

  // Room for the tokens of the command that starts here: one for each point up to the next ";"
  // and a few more, so that a line of a million points does not hold them twice while its list
  // grows.
  std::size_t TokensAhead() const {
    const std::string_view rest = line_.substr(position_, line_.find(';', position_) - position_);
    return kTokensBesidePoints +
           static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '('));
  }

  void SkipBlanks() {
    while (!AtEnd() && IsScriptBlank(Peek())) ++position_;
  }

  static void Finish(ScriptCommand& current, std::vector<ScriptCommand>& commands) {
    if (current.Tokens.empty()) return;
    if (current.Tokens.front().Kind == TokenKind::kWord) {
      current.Name = LowerAscii(current.Tokens.front().Source);
    }
    commands.push_back(std::move(current));
    current = ScriptCommand{};
  }

  ScriptToken NextToken() {
    const std::size_t start = position_;
    ScriptToken token;
    switch (Peek()) {
      case '\'':
        ReadText(token);
        break;
      case '(':
        ReadGroup(token);
        break;
      case ')':
        ++position_;
        token.Kind = TokenKind::kMalformed;
        break;
      default:
        ReadBare(token);
        break;
    }
    token.Source = line_.substr(start, position_ - start);
    return token;
  }

  // From an opening quote to the quote that closes it; two quotes in a row are one quote of the
  // text. A text never closed runs to the end of the line and is malformed.
  void ReadText(ScriptToken& token) {
    token.Kind = TokenKind::kMalformed;
    const std::size_t end = QuotedTextEnd(line_, position_ + 1);
    position_ = end;
    if (end < line_.size()) {
      ++position_;
      token.Kind = TokenKind::kText;
    }
  }

  // "(x y)": exactly two numbers make a point; anything else up to the ")" is malformed. A group
  // not closed before the end of its command is malformed too.
  void ReadGroup(ScriptToken& token) {
    ++position_;
    std::vector<std::string_view> parts;
    bool closed = false;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ')') {
        ++position_;
        closed = true;
        break;
      }
      if (c == ';') break;
      if (IsScriptBlank(c)) {
        ++position_;
        continue;
      }
      const std::size_t start = position_;
      while (!AtEnd() && !IsScriptBlank(Peek()) && Peek() != ')' && Peek() != ';') ++position_;
      parts.push_back(line_.substr(start, position_ - start));
    }
    token.Kind = TokenKind::kMalformed;
    if (!closed || parts.size() != 2) return;
    const std::optional<ScriptNumber> x = ReadNumberWithUnit(parts[0]);
    const std::optional<ScriptNumber> y = ReadNumberWithUnit(parts[1]);
    if (!x || !y) return;
    token.Kind = TokenKind::kPoint;
    token.X = x->Value;
    token.Y = y->Value;
    token.UnitX = x->Unit;
    token.UnitY = y->Unit;
  }

  void ReadBare(ScriptToken& token) {
    const std::size_t start = position_;
    while (!AtEnd() && !EndsBareToken(Peek())) ++position_;
    const std::string_view bare = line_.substr(start, position_ - start);
    if (const std::optional<ScriptNumber> value = ReadNumberWithUnit(bare)) {
      token.Kind = TokenKind::kNumber;
      token.X = value->Value;
      token.UnitX = value->Unit;
    } else {
      token.Kind = TokenKind::kWord;
    }
  }

  std::string_view line_;
  std::size_t position_ = 0;
};

// Digits with at most one point and at least one digit, from position on; returns where they
// end, or npos when there are none.
std::size_t SkipMantissa(std::string_view text, std::size_t position) {
  bool digit = false;
  bool point = false;
  while (position < text.size()) {
    const char c = text[position];
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++position;
  }
  return digit ? position : std::string_view::npos;
}

// "e" or "E", an optional sign and digits, from position on; returns where it ends, or npos.
std::size_t SkipExponent(std::string_view text, std::size_t position) {
  if (position >= text.size() || (text[position] != 'e' && text[position] != 'E')) return position;
  ++position;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
  const std::size_t digits = position;
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position > digits ? position : std::string_view::npos;
}

}  // namespace

std::vector<ScriptCommand> ReadCommands(std::string_view line) {
  return LineReader(line).Read(std::numeric_limits<std::size_t>::max());
}

std::vector<ScriptCommand> ReadCommands(std::string_view line, std::size_t mostTokens) {
  return LineReader(line).Read(std::max<std::size_t>(mostTokens, 1));
}

std::optional<ScriptToken> TokenStream::Next() {
  LineReader reader(text_, position_);
  std::optional<ScriptToken> token = reader.NextOfStream();
  position_ = reader.Position();
  return token;
}

bool EveryToken(const ScriptCommand& command, const std::function<bool(const ScriptToken&)>& take) {
  for (const ScriptToken& token : command.Tokens) {
    if (!take(token)) return false;
  }
  for (const std::string_view tail : command.Tails) {
    TokenStream stream(tail);
    while (const std::optional<ScriptToken> token = stream.Next()) {
      if (!take(*token)) return false;
    }
  }
  return true;
}

void ReadTails(ScriptCommand& command) {
  for (const std::string_view tail : command.Tails) {
    TokenStream stream(tail);
    while (std::optional<ScriptToken> token = stream.Next()) command.Tokens.push_back(*token);
  }
  command.Tails.clear();
}

std::string TextOf(const ScriptToken& token) {
  std::string text;
  if (!token.Source.starts_with('\'')) return text;
  const std::string_view body = token.Source.substr(1);
  const std::size_t end = QuotedTextEnd(body, 0);
  text.reserve(end);
  for (std::size_t i = 0; i < end; ++i) {
    text += body[i];
    if (body[i] == '\'') ++i;  // the second of two quotes
  }
  return text;
}

std::optional<float> ReadScriptNumber(std::string_view text) {
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  const std::size_t mantissaEnd = SkipMantissa(body, 0);
  if (mantissaEnd == std::string_view::npos) return std::nullopt;
  const std::size_t end = SkipExponent(body, mantissaEnd);
  if (end != body.size()) return std::nullopt;
  double value = 0;
  const auto [last, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc() || last != body.data() + body.size()) return std::nullopt;
  return ToSingle(negative ? -value : value);
}

std::optional<ScriptNumber> ReadNumberWithUnit(std::string_view text) {
  if (const std::optional<float> plain = ReadScriptNumber(text)) return ScriptNumber{*plain, 0};
  // The unit is the letters at the end; an exponent's "e" is never among them.
  std::size_t end = text.size();
  while (end > 0 && ((text[end - 1] >= 'a' && text[end - 1] <= 'z') ||
                     (text[end - 1] >= 'A' && text[end - 1] <= 'Z'))) {
    --end;
  }
  if (end == 0 || end == text.size()) return std::nullopt;
  const std::uint8_t unit = UnitWordNamed(LowerAscii(text.substr(end)));
  if (unit == kUnitNone) return std::nullopt;
  const std::optional<float> value = ReadScriptNumber(text.substr(0, end));
  if (!value) return std::nullopt;
  return ScriptNumber{*value, unit};
}

}  // namespace tarvik
