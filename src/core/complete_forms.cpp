/*
 * Lower-cases a word token, and takes a token's raw coordinates without unit conversion.
 */
#include "core/complete_forms.h"

#include "core/utilit.h"

namespace tarvik {

std::string TokenCursor::Word() const {
  return Is(TokenKind::kWord) ? LowerAscii(tokens_[position_].Source) : std::string();
}

ModelPoint PointOf(const ScriptToken& token) {
  return {token.X, token.Y, 0};
}

}  // namespace tarvik
