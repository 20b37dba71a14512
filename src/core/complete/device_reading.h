// Reading a device section: Add, Package, Connect, Prefix, Value, Technology and Attribute lines,
// commands shortened or in any case.
#pragma once

#include "core/model/device_model.h"
#include "core/script/line_list.h"
#include "core/script/part_settings.h"

namespace tarvik {

// section holds the device's lines, its edit line first; start the settings in force there.
DeviceModel ReadDevice(const LineList& section, const CarriedSettings& start);

}  // namespace tarvik
