// The token reader, orientation words and settings on arbitrary text: every token lies within
// the line, in order, and reads back as what it says it is.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/script/orientation.h"
#include "core/script/part_settings.h"
#include "core/script/script_tokens.h"

namespace {

// Compares addresses, not text: a token counts only if its bytes are a view into the line itself.
bool Within(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  // This end carries over from one command to the next, so tokens may not overlap or go backwards
  // anywhere in the line.
  const char* previousEnd = line.data();
  CarriedSettings settings;
  LayerNames names;
  for (const ScriptCommand& command : ReadCommands(line)) {
    if (command.Tokens.empty()) std::abort();
    for (const ScriptToken& token : command.Tokens) {
      if (token.Source.empty() || !Within(token.Source, line)) std::abort();
      if (token.Source.data() < previousEnd) std::abort();
      previousEnd = token.Source.data() + token.Source.size();
      switch (token.Kind) {
        case TokenKind::kNumber: {
          // A number may carry its unit: "6mil".
          const auto number = ReadNumberWithUnit(token.Source);
          // The token's value and unit must equal what reading its source again gives, and NaN is
          // rejected outright.
          if (std::isnan(token.X) || !number || number->Value != token.X ||
              number->Unit != token.UnitX) {
            std::abort();
          }
          break;
        }
        case TokenKind::kWord:
          // A word that reads as a number was read as the wrong kind; a word read as an
          // orientation must give a finite angle.
          if (ReadNumberWithUnit(token.Source).has_value()) std::abort();
          if (const auto turn = ReadOrientation(token.Source);
              turn && !std::isfinite(turn->Angle)) {
            std::abort();
          }
          break;
        case TokenKind::kText:
          // The text a text token yields is always strictly shorter than its source.
          if (TextOf(token).size() >= token.Source.size()) std::abort();
          break;
        case TokenKind::kPoint:
          if (std::isnan(token.X) || std::isnan(token.Y)) std::abort();
          break;
        case TokenKind::kMalformed:
          break;
      }
    }
    // Settings are applied in command order, so each command sees the ones before it.
    ApplySetting(command, settings, &names);
  }
  // Written as !(x >= 0) so that a NaN size or drill fails too.
  if (settings.Layer < 0 || !(settings.TextSizeMils >= 0) || !(settings.DrillMils >= 0)) {
    std::abort();
  }
  // Read with a bound on the tokens kept, the rest read again from the tails, the same tokens.
  const std::vector<ScriptCommand> whole = ReadCommands(line);
  // The bound is 1 to 4, taken from the first byte: a first byte of 7 gives 1 + 7 % 4 = 4; empty
  // input uses 1.
  const std::size_t bound = size == 0 ? 1 : 1 + data[0] % 4;
  const std::vector<ScriptCommand> bounded = ReadCommands(line, bound);
  if (bounded.size() != whole.size()) std::abort();
  for (std::size_t k = 0; k < whole.size(); ++k) {
    std::size_t i = 0;
    // EveryToken goes through the tokens kept and then those read again from the tails; each must
    // match the unbounded read in order, by address, length and kind.
    const bool same = EveryToken(bounded[k], [&](const ScriptToken& token) {
      const bool alike = i < whole[k].Tokens.size() &&
                         token.Source.data() == whole[k].Tokens[i].Source.data() &&
                         token.Source.size() == whole[k].Tokens[i].Source.size() &&
                         token.Kind == whole[k].Tokens[i].Kind;
      ++i;
      return alike;
    });
    // The visits must number exactly as many as the unbounded tokens, and no more than the bound
    // may be kept.
    if (!same || i != whole[k].Tokens.size() || bounded[k].Tokens.size() > bound) std::abort();
  }
  return 0;
}
