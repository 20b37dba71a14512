// Draws arbitrary text the way the window would: every package and symbol section in turn in
// one renderer state, then the whole text as a single section.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/classic/render_state.h"
#include "core/classic/section_renderer.h"
#include "core/script/line_list.h"
#include "core/script/section_index.h"

namespace tarvik::fuzzing {

template <typename Clear>
void RenderInput(const std::uint8_t* data, std::size_t size, Surface& surface, Clear clear) {
  LineList lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  RendererState state;
  state.ViewDefaults = LoadedViewDefaults(DetectGridUnit(lines), 0.5f);
  PacRecordList records;
  for (int kind : {kPackages, kSymbols}) {
    PacNameList names;
    BuildPacList(lines, names, records, kind);
    for (const PacName& name : names) {
      const RPacInfo& r = *name.Record;
      LineList section;
      CopyPacLines(lines, section, r.LineStart, r.LineEnd, r.DescrStart, r.DescrEnd);
      DrawPacLines(section, surface, state);
      clear();
    }
  }
  DrawPacLines(lines, surface, state);
  clear();
}

}  // namespace tarvik::fuzzing
