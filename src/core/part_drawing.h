// Which drawing shows the parts, behind one interface: the classic drawing and the complete one
// each list a script's parts, give a part's lines, draw a part onto a surface, map the pixels of
// what they drew back to the script, and tell which drawing lines they leave out. The window,
// the gallery, the exports, Find in folder and tarvik-render hold one and never ask which it is.
#pragma once

#include <cstddef>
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
#include "core/model/device_model.h"
#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/part_settings.h"
#include "core/script/script_index.h"
#include "core/script/section_match.h"
#include "core/script/section_search.h"
#include "core/surface/surface.h"

namespace tarvik {

// What a drawing keeps of a listing to find its parts again; nothing the caller reads.
class PartListing {
 public:
  virtual ~PartListing() = default;
};

// The cleaned description of the index-th record of a listing. Made when it is wanted: most
// descriptions of a large listing are never shown, and one string each would take most of the
// listing's time and memory.
using PartDescriber = std::function<std::string(std::size_t index, const RPacInfo& record)>;

// The parts of one kind as a drawing lists them, in list order.
struct PartList {
  // Their descriptions left empty, for Describe to make.
  RecordList Records;
  PartDescriber Describe;
  std::shared_ptr<const PartListing> Kept;
};

// How a part's lines read as the part model: the settings in force at its edit line, and the
// file line of each of its lines (empty when the model's own line numbers are the file's).
struct ModelSource {
  CarriedSettings Start;
  std::vector<std::int32_t> FileLines;
};

// Where what a part shows lies in the picture, in pixels, y down; all 0 when it shows nothing.
struct PictureBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  bool operator==(const PictureBox&) const = default;
};

// A point of the picture, in pixels, y down.
struct PicturePoint {
  double X = 0;
  double Y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// A device's gate pin joined to pads, and where the picture shows them, in pixels.
using PartConnection = ConnectionShown<PicturePoint>;

// What the last part fitted was drawn in.
struct DrawnPart {
  // Where the script's points went, as the classic drawing's view says it: for the coordinates
  // under the pointer, to the pixel.
  RViewParams View;
  std::uint8_t GridUnit = 0;  // the part's unit
  // The layers the part draws on, for a legend; empty when the drawing has no such legend.
  std::vector<LayerInUse> Layers;
  // Where the part lies in its picture, hidden layers left out: a view that fits the part fits
  // this box.
  PictureBox Box;
  // A device's connections of the variant drawn, in the order of its lines; none for a package
  // or a symbol.
  std::vector<PartConnection> Connections;
  // What the part names that the script does not hold, e.g. "package DIL14" or "symbol NAND of
  // gate A"; the rest is drawn.
  std::vector<std::string> Missing;
  // A device's package variants ("SO14 (variant D)"), and the place of the one drawn among them;
  // none for a package or a symbol.
  std::vector<std::string> Variants;
  std::size_t Variant = 0;
};

// The listing of a script file read for its names alone.
struct NameListing {
  std::string Error;      // names the file and the reason; empty on success
  bool TooLarge = false;  // failed because the file holds more bytes than allowed
  bool Ok() const { return Error.empty(); }
};

class PartDrawing {
 public:
  // rules: the drawing whose rules read a script's lines, when files are searched and the lines
  // left out are listed.
  explicit PartDrawing(Drawing rules) : rules_(rules) {}
  virtual ~PartDrawing() = default;
  PartDrawing(const PartDrawing&) = delete;
  PartDrawing& operator=(const PartDrawing&) = delete;

  // The same drawing, its hidden layers too, on the same script and listing, started afresh as a
  // run of tarvik-render starts it: nothing carried from this one's parts.
  virtual std::unique_ptr<PartDrawing> Anew() const = 0;
  // A copy that draws every part as this one draws its first after loading the script: the same
  // script, unit and hidden layers, nothing carried from one part to the next. For thumbnails.
  virtual std::unique_ptr<PartDrawing> Alone() const = 0;
  // A copy as this one stood before the last part was fitted: draws that part again exactly as it
  // was drawn, leaving this one as it is.
  virtual std::unique_ptr<PartDrawing> AsBefore() const = 0;

  // The kinds of part this drawing lists (kPackages, kSymbols, kDevices), in the order a chooser
  // offers them.
  virtual std::vector<int> Kinds() const = 0;

  // The script whose parts are listed and drawn from now on, held as long as the drawing holds
  // it; null lets the one held go. The unit of the script before may carry over, as the window's
  // preview carries it to a script without a grid line.
  virtual void Load(std::shared_ptr<const ScriptIndex> script) = 0;
  // The listing of the parts of kind (kPackages, kSymbols, or kDevices for a drawing that draws
  // them) of the script loaded, none without a script, as work that owns everything it reads: it
  // may run on a thread of its own, and outlive the drawing.
  virtual std::function<PartList()> Lister(int kind) const = 0;
  // The listing whose parts PartLines and Fit find from now on, in place of the one before.
  virtual void Adopt(const PartList& listed) = 0;
  // The lines of a listed part, as SectionLines copies them; empty for a record the drawing
  // does not list.
  virtual LineList PartLines(const RPacInfo& part) const = 0;

  // Drawing a part in three steps, so that a caller may keep a picture of the background: Fit
  // reads the part, whose lines are given, and fits the view; it returns what the background
  // depends on (equal for equal backgrounds), or nothing when the record stands for no part the
  // drawing lists, which is then not drawn. DrawBackground paints the background of that view,
  // DrawShapes the part over it; a progress, when given, counts the shapes and may stop the
  // drawing between two: false when it did, and the drawing carries on as if the part had not
  // been drawn. The lines given to Fit must outlive the DrawShapes that follows: a drawing may
  // read them again to draw rather than keep what it read.
  virtual std::optional<std::string> Fit(const RPacInfo& part, const LineList& lines) = 0;
  virtual void DrawBackground(Surface& surface) const = 0;
  virtual bool DrawShapes(Surface& surface, DrawingProgress* progress = nullptr) = 0;
  // The view, unit and layers of the part fitted last.
  virtual DrawnPart Drawn() const = 0;
  // The script point drawn at a pixel of the part fitted last; nothing where no point maps.
  virtual std::optional<RScriptPoint> PointAt(double x, double y) const = 0;
  // Marks a connection of the part fitted last (a place in Drawn().Connections), its pin and its
  // pads, over the part each time it is drawn from now on, by this drawing and by its copies from
  // AsBefore; nothing marks none, and a part drawn unmarked looks as it always did. Marked
  // until another mark is set.
  virtual void Mark(std::optional<std::size_t> connection) = 0;
  // The package variant (a place among a device's Package lines) that devices are drawn with from
  // now on, by this drawing and by its copies from AsBefore; the first where a device has no such
  // variant. Packages and symbols are drawn as ever.
  virtual void ShowVariant(std::size_t variant) = 0;
  // How a listed part reads as the part model, for inspecting it.
  virtual ModelSource SourceOf(const RPacInfo& part) const = 0;

  // Layers not to draw; a drawing without layers of its own draws them all.
  virtual void Hide(const HiddenLayers& hidden) = 0;

  // The packages and symbols of the script file at path that the matcher accepts, as this
  // drawing lists them, or why the file could not be read.
  ScriptSearchResult SearchFile(const std::string& path, const SectionMatcher& matcher) const;
  // Lines of a script loaded apart, joined in place first as the lists join them.
  // Every drawing line of every part that this drawing leaves out, as --skipped prints them.
  LeftOutLines LinesLeftOut(LineList& lines) const;
  // The names of the parts of kind in the script file at path, in list order, reading no more
  // of it than that needs; a file larger than maxBytes is refused.
  virtual NameListing ForEachName(const std::string& path, std::uint64_t maxBytes, int kind,
                                  const std::function<void(std::string_view)>& take) const = 0;

 private:
  Drawing rules_;
};

enum class PartDrawn : std::uint8_t {
  kWhole,
  kStopped,  // by the progress
  kNoPart,   // the record stands for no part the drawing lists: nothing was drawn
};

// Fit, DrawBackground and DrawShapes in turn.
PartDrawn DrawPart(PartDrawing& drawing, const RPacInfo& part, const LineList& lines,
                   Surface& surface, DrawingProgress* progress = nullptr);

// Lists the parts of kind at once and adopts the listing.
PartList ListParts(PartDrawing& drawing, int kind);

// The drawing chosen by which, without a script.
std::unique_ptr<PartDrawing> MakePartDrawing(Drawing which);

// The names of listed records, each pointing at its record.
PacNameList NamesOfRecords(const RecordList& records);

}  // namespace tarvik
