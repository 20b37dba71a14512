// Where the layers of a library script go in a KiCad footprint: one table, also written out in
// the README.
#pragma once

#include <string_view>

namespace tarvik {

struct KicadLayer {
  std::string_view Name;  // KiCad's canonical layer name, e.g. "F.SilkS"
  bool Exact = true;      // false where KiCad has no layer of the same meaning
};

// The KiCad layer that a script layer's graphics and texts go to. Layers KiCad has no match for
// (origins, test points, restrict areas, user layers...) go to a drawing layer, not exactly.
KicadLayer KicadLayerOf(int scriptLayer);

}  // namespace tarvik
