#include "core/classic/section_renderer.h"

#include <string_view>

#include "core/classic/draw_state.h"
#include "core/classic/pin.h"
#include "core/classic/render_state.h"
#include "core/classic/shapes.h"
#include "core/classic/view.h"
#include "core/script/scanners.h"
#include "core/surface/colour.h"

namespace tarvik {

namespace {

// The line from its given 1-based character position on; empty when it is shorter.
std::string_view From(std::string_view line, std::size_t position) {
  return position <= line.size() ? line.substr(position - 1) : std::string_view{};
}

void DrawChange(Surface& surface, std::string_view rest) {
  switch (ChangeKind(rest)) {
    case kChangeDrill:
      DrawPad(surface, rest);
      break;
    case kChangeSize:
      SetTextSize(rest);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawPacLine(Surface& surface, std::string_view line) {
  switch (CommandKind(line)) {
    case kCmdWire:
      DrawWire(surface, line);
      break;
    case kCmdArc:
      DrawArc(surface, line);
      break;
    case kCmdRect:
      DrawRect(surface, line);
      break;
    case kCmdText:
      DrawTextCmd(surface, line);
      break;
    case kCmdCircle:
      DrawCircle(surface, line);
      break;
    case kCmdSmd:
      DrawSmd(surface, line);
      break;
    case kCmdChange:
      DrawChange(surface, From(line, 8));
      break;
    case kCmdPin:
      DrawPin(surface, From(line, 5));
      break;
    case kCmdLayer:
      SetLayer(line);
      break;
    default:
      break;
  }
}

bool DrawPacLines(const LineList& lines, Surface& surface, DrawingProgress* progress) {
  FitPacView(lines);
  DrawPacGrid(surface);
  return DrawPacShapes(lines, surface, progress);
}

void FitPacView(const LineList& lines) {
  RendererState& state = Renderer();
  state.View = state.ViewDefaults;
  RBounds bounds;
  ComputeBounds(lines, bounds);
  FitView(bounds, state.View);
}

void DrawPacGrid(Surface& surface) {
  DrawGrid(surface, kWhite, kSilver, kPictureSize, kPictureSize);
}

bool DrawPacShapes(const LineList& lines, Surface& surface, DrawingProgress* progress) {
  if (progress != nullptr) progress->Start(lines.size());
  for (std::string_view line : lines) {
    if (!NextElement(progress)) return false;
    DrawPacLine(surface, line);
  }
  if (progress != nullptr) progress->Finish();
  return true;
}

void DrawPacLines(const LineList& lines, Surface& surface, RendererState& state) {
  const ScopedRendererState own(state);
  DrawPacLines(lines, surface);
}

}  // namespace tarvik
