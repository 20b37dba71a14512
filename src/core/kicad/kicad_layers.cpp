#include "core/kicad/kicad_layers.h"

#include <algorithm>
#include <iterator>

namespace tarvik {
namespace {

struct LayerRow {
  int Script;
  KicadLayer Kicad;
};

constexpr LayerRow kLayerTable[] = {
    {1, {"F.Cu"}},               // top copper
    {16, {"B.Cu"}},              // bottom copper
    {20, {"Edge.Cuts"}},         // board outline
    {21, {"F.SilkS"}},           // silkscreen top
    {22, {"B.SilkS"}},           // silkscreen bottom
    {25, {"F.SilkS"}},           // names top
    {26, {"B.SilkS"}},           // names bottom
    {27, {"F.Fab"}},             // values top
    {28, {"B.Fab"}},             // values bottom
    {29, {"F.Mask"}},            // stop mask top
    {30, {"B.Mask"}},            // stop mask bottom
    {31, {"F.Paste"}},           // paste top
    {32, {"B.Paste"}},           // paste bottom
    {35, {"F.Adhes"}},           // glue top
    {36, {"B.Adhes"}},           // glue bottom
    {39, {"F.CrtYd"}},           // keep-out top: the courtyard keeps other parts away
    {40, {"B.CrtYd"}},           // keep-out bottom
    {41, {"Dwgs.User", false}},  // restrict top: KiCad keeps such areas as rule areas
    {42, {"Dwgs.User", false}},  // restrict bottom
    {43, {"Dwgs.User", false}},  // restrict vias
    {46, {"Edge.Cuts"}},         // milling
    {47, {"Cmts.User"}},         // measures
    {48, {"Dwgs.User"}},         // document
    {49, {"Cmts.User"}},         // reference
    {51, {"F.Fab"}},             // documentation top
    {52, {"B.Fab"}},             // documentation bottom
};

}  // namespace

KicadLayer KicadLayerOf(int scriptLayer) {
  const auto row =
      std::find_if(std::begin(kLayerTable), std::end(kLayerTable),
                   [scriptLayer](const LayerRow& r) { return r.Script == scriptLayer; });
  if (row != std::end(kLayerTable)) return row->Kicad;
  return {"Dwgs.User", false};
}

}  // namespace tarvik
