/*
 * Splits a connection's pad list into separate names at spaces and tabs.
 */
#include "core/model/device_model.h"

#include <utility>

namespace tarvik {

std::vector<std::string> DeviceConnection::PadNames() const {
  std::vector<std::string> names;
  std::string name;
  for (const char c : Pads) {
    if (c == ' ' || c == '\t') {
      if (!name.empty()) names.push_back(std::move(name));
      name.clear();
    } else {
      name.push_back(c);
    }
  }
  // The last name has no blank after it; runs of blanks add no empty names.
  if (!name.empty()) names.push_back(std::move(name));
  return names;
}

}  // namespace tarvik
