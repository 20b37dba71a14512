#include "core/classic/classic_part_drawing.h"

#include <algorithm>
#include <utility>

#include "core/classic/section_renderer.h"
#include "core/classic/view.h"
#include "core/classic/view_inverse.h"
#include "core/script/line_origins.h"
#include "core/script/section_index.h"

namespace tarvik {
namespace {

// The bytes of a view: equal for equal views, as the grid drawn depends on nothing else.
std::string ViewKey(const RViewParams& view) {
  const auto add = [](std::string& key, const auto& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  std::string key;
  add(key, view.UnitFactor);
  add(key, view.Scale);
  add(key, view.OffsetX);
  add(key, view.OffsetY);
  add(key, view.ViewWidth);
  add(key, view.ViewHeight);
  return key;
}

}  // namespace

ClassicPartDrawing::ClassicPartDrawing() : PartDrawing(Drawing::kClassic) {
  state_.ViewDefaults = StartViewDefaults();
  before_ = state_;
}

ClassicPartDrawing::ClassicPartDrawing(const RendererState& state)
    : PartDrawing(Drawing::kClassic), state_(state), before_(state) {}

std::unique_ptr<PartDrawing> ClassicPartDrawing::Anew() const {
  auto fresh = std::make_unique<ClassicPartDrawing>();
  fresh->Load(script_);
  return fresh;
}

std::unique_ptr<PartDrawing> ClassicPartDrawing::Alone() const {
  RendererState fresh;
  fresh.ViewDefaults = state_.ViewDefaults;
  auto alone = std::make_unique<ClassicPartDrawing>(fresh);
  alone->script_ = script_;
  return alone;
}

std::unique_ptr<PartDrawing> ClassicPartDrawing::AsBefore() const {
  auto again = std::make_unique<ClassicPartDrawing>(before_);
  again->script_ = script_;
  return again;
}

void ClassicPartDrawing::Load(std::shared_ptr<const ScriptIndex> script) {
  script_ = std::move(script);
  if (script_) {
    state_.ViewDefaults = LoadedViewDefaults(script_->GridUnit(), state_.ViewDefaults.UnitFactor);
  }
}

PartList ListClassicParts(const std::shared_ptr<const ScriptIndex>& script, int kind) {
  PartList list;
  list.Describe = [script](std::size_t, const RPacInfo& record) {
    return script ? script->DescriptionOf(record) : std::string();
  };
  if (script) list.Records = script->SectionRecords(kind);
  return list;
}

std::function<PartList()> ClassicPartDrawing::Lister(int kind) const {
  return [script = script_, kind] { return ListClassicParts(script, kind); };
}

// A record holds all the classic drawing needs to find its part again.
void ClassicPartDrawing::Adopt(const PartList& /*listed*/) {}

LineList ClassicPartDrawing::PartLines(const RPacInfo& part) const {
  return script_ ? script_->SectionLines(part) : LineList();
}

std::optional<std::string> ClassicPartDrawing::Fit(const RPacInfo& /*part*/,
                                                   const LineList& lines) {
  before_ = state_;
  fitted_ = &lines;
  // As FitPacView fits it, the bounds kept for the box of what is shown.
  state_.View = state_.ViewDefaults;
  bounds_ = RBounds();
  fittedLines_ = lines.size();
  ComputeBounds(lines, state_.View, bounds_);
  FitView(bounds_, state_.View);
  return ViewKey(state_.View);
}

void ClassicPartDrawing::DrawBackground(Surface& surface) const {
  DrawPacGrid(surface, state_.View);
}

bool ClassicPartDrawing::DrawShapes(Surface& surface, DrawingProgress* progress) {
  static const LineList kNone;
  const bool whole =
      DrawPacShapes(fitted_ != nullptr ? *fitted_ : kNone, surface, state_, progress);
  fitted_ = nullptr;
  if (!whole) {
    // What a stopped drawing carries on would be half of what the part carries: the next part
    // starts as this one did, and this one chosen again draws as it would have.
    const RViewParams view = state_.View;
    state_ = before_;
    state_.View = view;
  }
  return whole;
}

DrawnPart ClassicPartDrawing::Drawn() const {
  DrawnPart drawn;
  drawn.View = state_.View;
  drawn.GridUnit = script_ ? script_->GridUnit() : 0;
  drawn.Box = BoxShown();
  return drawn;
}

PictureBox ClassicPartDrawing::BoxShown() const {
  // An edit line alone has no points.
  if (fittedLines_ < 2) return {};
  const RViewParams& view = state_.View;
  const auto x = [&view](double mils) { return mils * view.Scale + view.OffsetX; };
  const auto y = [&view](double mils) {
    return view.ViewHeight - (mils * view.Scale + view.OffsetY);
  };
  // The bounds are of the points alone: pads, widths and texts reach past them. The drawing
  // leaves a quarter of its frame free on each side; a fifth of the larger side is kept.
  PictureBox box{x(bounds_.MinX), y(bounds_.MaxY), x(bounds_.MaxX), y(bounds_.MinY)};
  const double reach = kClassicReach * std::max(box.Right - box.Left, box.Bottom - box.Top);
  box.Left -= reach;
  box.Top -= reach;
  box.Right += reach;
  box.Bottom += reach;
  return box;
}

std::optional<RScriptPoint> ClassicPartDrawing::PointAt(double x, double y) const {
  return PixToScript(x, y, state_.View);
}

std::vector<int> ClassicPartDrawing::Kinds() const {
  return {kPackages, kSymbols};
}

void ClassicPartDrawing::Mark(std::optional<std::size_t> /*connection*/) {}

ModelSource ClassicPartDrawing::SourceOf(const RPacInfo& part) const {
  ModelSource source;
  if (!script_) return source;
  source.Start.GridUnit = script_->GridUnit();
  // The classic drawing reads the file's lines as they are: a line's index is its number.
  source.FileLines = SectionLineIndexes(part, script_->LineCount());
  for (std::int32_t& line : source.FileLines) ++line;
  return source;
}

void ClassicPartDrawing::Hide(const HiddenLayers& /*hidden*/) {}

NameListing ClassicPartDrawing::ForEachName(
    const std::string& path, std::uint64_t maxBytes, int kind,
    const std::function<void(std::string_view)>& take) const {
  // The names alone are needed: the file is read in small pieces, none of it kept.
  const ScriptIndexResult loaded = LoadScriptIndex(path, TextKept::kNo, maxBytes);
  if (!loaded.Ok()) return {loaded.Error, loaded.TooLarge};
  loaded.Index.ForEachName(kind, take);
  return {};
}

}  // namespace tarvik
