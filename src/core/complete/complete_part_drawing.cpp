#include "core/complete/complete_part_drawing.h"

#include <utility>

#include "core/classic/section_renderer.h"
#include "core/complete/complete_renderer.h"
#include "core/numeric.h"
#include "core/script/section_index.h"

namespace tarvik {
namespace {

// The classic drawing's kind of view that puts the script's points where view does, to the pixel.
RViewParams ReadoutView(const CompleteView& view) {
  RViewParams readout;
  readout.UnitFactor = static_cast<float>(view.MilsPerUnit);
  readout.Scale = static_cast<float>(view.Scale);
  readout.OffsetX = RoundToInt(view.OffsetX);
  readout.OffsetY = RoundToInt(kPictureSize - view.OffsetY);
  readout.ViewWidth = kPictureSize;
  readout.ViewHeight = kPictureSize;
  return readout;
}

// The bytes of a view and unit: equal for equal backgrounds.
std::string ViewKey(const CompleteView& view, std::uint8_t gridUnit) {
  std::string key;
  for (const double value : {view.Scale, view.OffsetX, view.OffsetY, view.MilsPerUnit}) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  key.push_back(static_cast<char>(gridUnit));
  return key;
}

}  // namespace

std::unique_ptr<CompletePartDrawing> CompletePartDrawing::Copy() const {
  auto copy = std::make_unique<CompletePartDrawing>();
  copy->listing_ = listing_;
  copy->hidden_ = hidden_;
  return copy;
}

std::unique_ptr<PartDrawing> CompletePartDrawing::Anew() const {
  auto fresh = std::make_unique<CompletePartDrawing>();
  fresh->hidden_ = hidden_;
  return fresh;
}

// Nothing is carried from one part to the next: a copy draws every part as this one does.
std::unique_ptr<PartDrawing> CompletePartDrawing::Alone() const {
  return Copy();
}

std::unique_ptr<PartDrawing> CompletePartDrawing::AsBefore() const {
  return Copy();
}

void CompletePartDrawing::Load(std::shared_ptr<const ScriptIndex> script) {
  listing_.reset();
  if (!script) return;
  auto listing = std::make_shared<Listing>();
  listing->Lines = script->JoinedLines();
  listing->Parts = BuildCompleteList(listing->Lines, kBothKinds);
  listing_ = std::move(listing);
}

PartList CompletePartDrawing::List(int kind) {
  PartList list;
  list.Described = true;
  if (!listing_) return list;
  for (const CompletePart& part : listing_->Parts) {
    if (part.Kind == kind) list.Records.push_back(part.Record);
  }
  return list;
}

LineList CompletePartDrawing::PartLines(const RPacInfo& part) const {
  if (!listing_) return {};
  const CompletePart* found = FindPartAt(listing_->Parts, part.LineStart);
  return found == nullptr ? LineList() : SectionLines(listing_->Lines, found->Record);
}

std::optional<std::string> CompletePartDrawing::Fit(const RPacInfo& part, const LineList& lines) {
  const CompletePart* found = listing_ ? FindPartAt(listing_->Parts, part.LineStart) : nullptr;
  if (found == nullptr) return std::nullopt;
  PartReading reading = ReadCompletePart(lines, found->Start);
  view_ = FitCompleteView(ExtentOf(reading.Shapes), reading.GridUnit, kPictureSize);
  gridUnit_ = reading.GridUnit;
  layers_ = LayersInUse(reading);
  shapes_ = std::move(reading.Shapes);
  return ViewKey(view_, gridUnit_);
}

void CompletePartDrawing::DrawBackground(Surface& surface) const {
  PaintCompleteBackground(surface, view_, kPictureSize);
}

bool CompletePartDrawing::DrawShapes(Surface& surface, DrawingProgress* progress) {
  const bool whole = PaintCompleteShapes(shapes_, view_, surface, hidden_, progress);
  // The shapes of a huge part are not held once drawn.
  std::vector<Shape>().swap(shapes_);
  return whole;
}

DrawnPart CompletePartDrawing::Drawn() const {
  return {ReadoutView(view_), gridUnit_, layers_};
}

std::optional<RScriptPoint> CompletePartDrawing::PointAt(double x, double y) const {
  return CompletePixToScript(x, y, view_);
}

void CompletePartDrawing::Hide(const HiddenLayers& hidden) {
  hidden_ = hidden;
}

std::vector<RPacInfo> CompletePartDrawing::ListLines(LineList& lines, int kind) const {
  std::vector<RPacInfo> listed;
  for (CompletePart& part : BuildCompleteList(lines, kind))
    listed.push_back(std::move(part.Record));
  return listed;
}

LeftOutLines CompletePartDrawing::LinesLeftOut(LineList& lines) const {
  return DrawingLinesLeftOut(lines, Drawing::kComplete);
}

NameListing CompletePartDrawing::ForEachName(
    const std::string& path, std::uint64_t maxBytes, int kind,
    const std::function<void(std::string_view)>& take) const {
  LoadResult loaded = LoadScriptFile(path, maxBytes);
  if (!loaded.Ok()) return {loaded.Error, loaded.TooLarge};
  for (const CompletePart& part : BuildCompleteList(loaded.Lines, kind)) take(part.Record.Name);
  return {};
}

}  // namespace tarvik
