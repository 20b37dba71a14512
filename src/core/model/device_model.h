// What a device section holds: its gates (symbols placed by Add), its package variants, the
// connections of gate pins to pads, its prefix, value setting, technologies and attributes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/part_model.h"
#include "core/script/orientation.h"

namespace tarvik {

struct DeviceGate {
  std::string Name;    // as shown: G$1 when the Add line names none
  std::string Symbol;  // the symbol's name as the Add line writes it, without any @library
  ModelPoint At;       // in the unit of its line
  std::uint8_t Unit = kUnitMil;
  Orientation Turn;
  std::size_t Line = 0;  // its Add line within the device's lines, the edit line 0
};

struct DeviceConnection {
  std::string Gate;
  std::string Pin;
  std::string Pads;     // one or more pad names, separated by blanks
  std::string Variant;  // the package variant it belongs to

  // The names in Pads, split at blanks.
  std::vector<std::string> PadNames() const;
};

// A connection and where a picture shows it, in points of that picture: its pin on its gate and
// its pads on the package; no pin place when the gate's symbol has no such pin or is missing, no
// pad places when the package lacks the pads.
template <typename Point>
struct ConnectionShown {
  std::string Gate;
  std::string Pin;
  std::string Pads;  // as the Connect line names them, separated by blanks
  std::optional<Point> PinAt;
  std::vector<Point> PadsAt;
};

struct DeviceVariant {
  std::string Package;
  std::string Name;      // empty for the one variant of a device that names none
  std::size_t Line = 0;  // its Package line within the device's lines
};

struct DeviceAttribute {
  std::string Name;
  std::string Value;
};

struct DeviceModel {
  std::vector<DeviceGate> Gates;
  std::vector<DeviceVariant> Variants;
  std::vector<DeviceConnection> Connections;
  std::string Prefix;
  std::optional<bool> ValueOn;  // nothing when the device does not say
  std::vector<std::string> Technologies;
  std::vector<DeviceAttribute> Attributes;
};

}  // namespace tarvik
