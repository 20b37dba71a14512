#include "core/complete/complete_forms.h"

#include "core/script/utilit.h"

namespace tarvik {

std::string TokenCursor::Word() const {
  return Is(TokenKind::kWord) ? LowerAscii(tokens_[position_].Source) : std::string();
}

namespace {

float InUnit(float value, std::uint8_t written, std::uint8_t gridUnit) {
  if (written == kUnitNone || written == gridUnit) return value;
  return static_cast<float>(value * MilsPerUnit(written) / MilsPerUnit(gridUnit));
}

}  // namespace

ModelPoint PointOf(const ScriptToken& token, std::uint8_t gridUnit) {
  return {InUnit(token.X, token.UnitX, gridUnit), InUnit(token.Y, token.UnitY, gridUnit), 0};
}

ScriptLength LengthOf(const ScriptToken& token, std::uint8_t gridUnit) {
  return {token.X, token.UnitX != kUnitNone ? token.UnitX : gridUnit};
}

}  // namespace tarvik
