#include "core/classic/classic_part_drawing.h"

#include <utility>

#include "core/classic/section_renderer.h"
#include "core/classic/view_inverse.h"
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

ClassicPartDrawing::ClassicPartDrawing() {
  state_.ViewDefaults = StartViewDefaults();
  before_ = state_;
}

ClassicPartDrawing::ClassicPartDrawing(const RendererState& state)
    : state_(state), before_(state) {}

std::unique_ptr<PartDrawing> ClassicPartDrawing::Anew() const {
  return std::make_unique<ClassicPartDrawing>();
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

PartList ClassicPartDrawing::List(int kind) {
  PartList list;
  if (script_) list.Records = script_->SectionRecords(kind);
  return list;
}

LineList ClassicPartDrawing::PartLines(const RPacInfo& part) const {
  return script_ ? script_->SectionLines(part) : LineList();
}

std::optional<std::string> ClassicPartDrawing::Fit(const RPacInfo& /*part*/,
                                                   const LineList& lines) {
  before_ = state_;
  fitted_ = &lines;
  FitPacView(lines, state_);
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
  return drawn;
}

std::optional<RScriptPoint> ClassicPartDrawing::PointAt(double x, double y) const {
  return PixToScript(x, y, state_.View);
}

void ClassicPartDrawing::Hide(const HiddenLayers& /*hidden*/) {}

std::vector<RPacInfo> ClassicPartDrawing::ListLines(LineList& lines, int kind) const {
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, kind);
  std::vector<RPacInfo> listed;
  listed.reserve(names.size());
  for (const PacName& name : names) listed.push_back(*name.Record);
  return listed;
}

LeftOutLines ClassicPartDrawing::LinesLeftOut(LineList& lines) const {
  return DrawingLinesLeftOut(lines, Drawing::kClassic);
}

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
