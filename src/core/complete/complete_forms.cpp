/*
 * Reads drawing commands for the complete drawing's readers. TokenCursor keeps one token ahead,
 * taken first from the command's own tokens after its name and then from each of its tails in
 * turn. The helpers put the points and lengths it yields into the grid unit in force.
 */
#include "core/complete/complete_forms.h"

#include "core/script/utilit.h"

namespace tarvik {

TokenCursor::TokenCursor(const ScriptCommand& command) : command_(command) {
  Advance();
}

const ScriptToken& TokenCursor::Take() {
  // Copied out because Advance overwrites ahead_.
  taken_ = *ahead_;
  Advance();
  return taken_;
}

std::string TokenCursor::Word() const {
  return Is(TokenKind::kWord) ? LowerAscii(ahead_->Source) : std::string();
}

void TokenCursor::Advance() {
  if (position_ < command_.Tokens.size()) {
    ahead_ = command_.Tokens[position_++];
    return;
  }
  ahead_.reset();
  // A tail whose stream yields nothing is dropped and the next one opened; after the last tail
  // ahead_ stays empty, which AtEnd reports.
  while (!ahead_) {
    if (!stream_) {
      if (tail_ >= command_.Tails.size()) return;
      stream_.emplace(command_.Tails[tail_++]);
    }
    ahead_ = stream_->Next();
    if (!ahead_) stream_.reset();
  }
}

namespace {

float InUnit(float value, std::uint8_t written, std::uint8_t gridUnit) {
  if (written == kUnitNone || written == gridUnit) return value;
  // A value written in another unit is scaled by the ratio of the two units' mils per unit.
  return static_cast<float>(value * MilsPerUnit(written) / MilsPerUnit(gridUnit));
}

}  // namespace

ModelPoint PointOf(const ScriptToken& token, std::uint8_t gridUnit) {
  return {InUnit(token.X, token.UnitX, gridUnit), InUnit(token.Y, token.UnitY, gridUnit), 0};
}

bool ReadEndPoints(TokenCursor& cursor, std::uint8_t gridUnit,
                   std::initializer_list<ModelPoint*> points) {
  for (ModelPoint* point : points) {
    if (!cursor.Is(TokenKind::kPoint)) return false;
    *point = PointOf(cursor.Take(), gridUnit);
  }
  return cursor.AtEnd();
}

ScriptLength LengthIn(const ScriptNumber& number, std::uint8_t gridUnit) {
  return {number.Value, number.Unit != kUnitNone ? number.Unit : gridUnit};
}

ScriptLength LengthOf(const ScriptToken& token, std::uint8_t gridUnit) {
  return LengthIn({token.X, token.UnitX}, gridUnit);
}

}  // namespace tarvik
