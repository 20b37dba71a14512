// Orientation words of library scripts: R followed by an angle, optionally preceded by M
// (mirror) and S (spin), in any case: R90, MR180, SR0, SMR45.5.
#pragma once

#include <optional>
#include <string_view>

namespace tarvik {

struct Orientation {
  double Angle = 0;  // degrees, counterclockwise, as written
  bool Mirror = false;
  bool Spin = false;
};

// Nothing when the word is not an orientation.
std::optional<Orientation> ReadOrientation(std::string_view word);

}  // namespace tarvik
