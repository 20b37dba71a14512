#include "core/complete/complete_forms.h"

#include "core/script/utilit.h"

namespace tarvik {

std::string TokenCursor::Word() const {
  return Is(TokenKind::kWord) ? LowerAscii(tokens_[position_].Source) : std::string();
}

ModelPoint PointOf(const ScriptToken& token) {
  return {token.X, token.Y, 0};
}

}  // namespace tarvik
