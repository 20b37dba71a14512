/*
 * Parses an orientation word: M and S flags, each at most once and in either order and case, then
 * a required R followed by a finite number as the angle.
 */
#include "core/script/orientation.h"

#include <cmath>

#include "core/script/script_tokens.h"

namespace tarvik {

std::optional<Orientation> ReadOrientation(std::string_view word) {
  Orientation orientation;
  std::size_t position = 0;
  // M and S, each at most once and in either order, then R.
  for (; position < word.size(); ++position) {
    const char c = word[position];
    if ((c == 'M' || c == 'm') && !orientation.Mirror) {
      orientation.Mirror = true;
    } else if ((c == 'S' || c == 's') && !orientation.Spin) {
      orientation.Spin = true;
    } else {
      break;
    }
  }
  // A repeated flag ends the loop early, so "MMR90" fails at its second M because that M is not R.
  if (position >= word.size() || (word[position] != 'R' && word[position] != 'r')) {
    return std::nullopt;
  }
  const std::optional<float> angle = ReadScriptNumber(word.substr(position + 1));
  if (!angle || !std::isfinite(*angle)) return std::nullopt;
  orientation.Angle = *angle;
  return orientation;
}

}  // namespace tarvik
