/*
 * Sends each line of a section to one drawing routine chosen by its command kind, and splits a
 * whole picture into fit, grid and shapes steps. Every routine reads or writes the one
 * RendererState the caller passes, so layer and text-size lines change how later lines draw. A
 * line of a kind not handled draws nothing. FitPacView has to run before DrawPacShapes so that the
 * working view fits these lines.
 */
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
  // For example, From("pin A", 5) gives "A", and any position past the line's length gives an
  // empty view rather than a failing substr.
  return position <= line.size() ? line.substr(position - 1) : std::string_view{};
}

void DrawChange(Surface& surface, RendererState& state, std::string_view rest) {
  switch (ChangeKind(rest)) {
    case kChangeDrill:
      DrawPad(surface, state, rest);
      break;
    case kChangeSize:
      SetTextSize(state, rest);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawPacLine(Surface& surface, RendererState& state, std::string_view line) {
  switch (CommandKind(line)) {
    case kCmdWire:
      DrawWire(surface, state, line);
      break;
    case kCmdArc:
      DrawArc(surface, state, line);
      break;
    case kCmdRect:
      DrawRect(surface, state, line);
      break;
    case kCmdText:
      DrawTextCmd(surface, state, line);
      break;
    case kCmdCircle:
      DrawCircle(surface, state, line);
      break;
    case kCmdSmd:
      DrawSmd(surface, state, line);
      break;
    case kCmdChange:
      DrawChange(surface, state, From(line, 8));
      break;
    case kCmdPin:
      DrawPin(surface, state.View, From(line, 5));
      break;
    case kCmdLayer:
      SetLayer(state, line);
      break;
    default:
      break;
  }
}

bool DrawPacLines(const LineList& lines, Surface& surface, RendererState& state,
                  DrawingProgress* progress) {
  FitPacView(lines, state);
  DrawPacGrid(surface, state.View);
  return DrawPacShapes(lines, surface, state, progress);
}

void FitPacView(const LineList& lines, RendererState& state) {
  // The view starts again from the defaults each time, so an earlier section's fit never shifts
  // this one's bounds.
  state.View = state.ViewDefaults;
  RBounds bounds;
  ComputeBounds(lines, state.View, bounds);
  FitView(bounds, state.View);
}

void DrawPacGrid(Surface& surface, const RViewParams& view) {
  DrawGrid(surface, view, kWhite, kSilver, kPictureSize, kPictureSize);
}

bool DrawPacShapes(const LineList& lines, Surface& surface, RendererState& state,
                   DrawingProgress* progress) {
  if (progress != nullptr) progress->Start(lines.size());
  for (std::string_view line : lines) {
    // When NextElement reports a stop, the lines before it stay drawn, the current line is not
    // drawn, Finish is skipped and false is returned.
    if (!NextElement(progress)) return false;
    DrawPacLine(surface, state, line);
  }
  if (progress != nullptr) progress->Finish();
  return true;
}

}  // namespace tarvik
