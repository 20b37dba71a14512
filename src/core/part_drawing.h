// Which drawing shows the parts, behind one interface: the classic drawing and the complete one
// each list a script's parts, give a part's lines, draw a part onto a surface, map the pixels of
// what they drew back to the script, and tell which drawing lines they leave out. The window,
// the gallery, the exports, Find in folder and tarvik-render hold one and never ask which it is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classic/render_state.h"
#include "core/classic/view_inverse.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/left_out_lines.h"
#include "core/drawing_progress.h"
#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "core/surface/surface.h"

namespace tarvik {

// The parts of one kind as a drawing lists them, in list order.
struct PartList {
  std::vector<RPacInfo> Records;
  // Whether their descriptions are cleaned already; else ScriptIndex::FillDescription cleans one.
  bool Described = false;
};

// What the last part fitted was drawn in.
struct DrawnPart {
  // Where the script's points went, as the classic drawing's view says it: for the coordinates
  // under the pointer, to the pixel.
  RViewParams View;
  std::uint8_t GridUnit = 0;  // the part's unit
  // The layers the part draws on, for a legend; empty when the drawing has no such legend.
  std::vector<LayerInUse> Layers;
};

// The listing of a script file read for its names alone.
struct NameListing {
  std::string Error;      // names the file and the reason; empty on success
  bool TooLarge = false;  // failed because the file holds more bytes than allowed
  bool Ok() const { return Error.empty(); }
};

class PartDrawing {
 public:
  PartDrawing() = default;
  virtual ~PartDrawing() = default;
  PartDrawing(const PartDrawing&) = delete;
  PartDrawing& operator=(const PartDrawing&) = delete;

  // The same drawing, its hidden layers too, started afresh as a run of tarvik-render starts it:
  // no script, nothing carried from this one's parts.
  virtual std::unique_ptr<PartDrawing> Anew() const = 0;
  // A copy that draws every part as this one draws its first after loading the script: the same
  // script, unit and hidden layers, nothing carried from one part to the next. For thumbnails.
  virtual std::unique_ptr<PartDrawing> Alone() const = 0;
  // A copy as this one stood before the last part was fitted: draws that part again exactly as it
  // was drawn, leaving this one as it is.
  virtual std::unique_ptr<PartDrawing> AsBefore() const = 0;

  // The script whose parts are listed and drawn from now on, held as long as the drawing holds
  // it; null lets the one held go. The unit of the script before may carry over, as the window's
  // preview carries it to a script without a grid line.
  virtual void Load(std::shared_ptr<const ScriptIndex> script) = 0;
  // The parts of kind (kPackages or kSymbols) of the script loaded; none without a script.
  virtual PartList List(int kind) = 0;
  // The lines of a listed part, as SectionLines copies them; empty for a record the drawing
  // does not list.
  virtual LineList PartLines(const RPacInfo& part) const = 0;

  // Drawing a part in three steps, so that a caller may keep a picture of the background: Fit
  // reads the part, whose lines are given, and fits the view; it returns what the background
  // depends on (equal for equal backgrounds), or nothing when the record stands for no part the
  // drawing lists, which is then not drawn. DrawBackground paints the background of that view,
  // DrawShapes the part over it; a progress, when given, counts the shapes and may stop the
  // drawing between two: false when it did, and the drawing carries on as if the part had not
  // been drawn.
  virtual std::optional<std::string> Fit(const RPacInfo& part, const LineList& lines) = 0;
  virtual void DrawBackground(Surface& surface) const = 0;
  virtual bool DrawShapes(Surface& surface, DrawingProgress* progress = nullptr) = 0;
  // The view, unit and layers of the part fitted last.
  virtual DrawnPart Drawn() const = 0;
  // The script point drawn at a pixel of the part fitted last; nothing where no point maps.
  virtual std::optional<RScriptPoint> PointAt(double x, double y) const = 0;

  // Layers not to draw; a drawing without layers of its own draws them all.
  virtual void Hide(const HiddenLayers& hidden) = 0;

  // Lines of a script loaded apart, joined in place first as the lists join them.
  // The records of the parts of kind, as List gives them.
  virtual std::vector<RPacInfo> ListLines(LineList& lines, int kind) const = 0;
  // Every drawing line of every part that this drawing leaves out, as --skipped prints them.
  virtual LeftOutLines LinesLeftOut(LineList& lines) const = 0;
  // The names of the parts of kind in the script file at path, in list order, reading no more
  // of it than that needs; a file larger than maxBytes is refused.
  virtual NameListing ForEachName(const std::string& path, std::uint64_t maxBytes, int kind,
                                  const std::function<void(std::string_view)>& take) const = 0;
};

enum class PartDrawn : std::uint8_t {
  kWhole,
  kStopped,  // by the progress
  kNoPart,   // the record stands for no part the drawing lists: nothing was drawn
};

// Fit, DrawBackground and DrawShapes in turn.
PartDrawn DrawPart(PartDrawing& drawing, const RPacInfo& part, const LineList& lines,
                   Surface& surface, DrawingProgress* progress = nullptr);

// The drawing chosen by which, without a script.
std::unique_ptr<PartDrawing> MakePartDrawing(Drawing which);

// The names of listed records, each pointing at its record.
PacNameList NamesOfRecords(const std::vector<RPacInfo>& records);

}  // namespace tarvik
