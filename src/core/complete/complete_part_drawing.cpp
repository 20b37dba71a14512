#include "core/complete/complete_part_drawing.h"

#include <map>
#include <utility>

#include "core/classic/section_renderer.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/connection_mark.h"
#include "core/complete/device_picture.h"
#include "core/numeric.h"
#include "core/run_at_once.h"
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

// The box the extent covers in view; all 0 when it is empty.
PictureBox BoxOf(const Extent& extent, const CompleteView& view) {
  if (extent.Empty()) return {};
  return {view.PixX(extent.MinX), view.PixY(extent.MaxY), view.PixX(extent.MaxX),
          view.PixY(extent.MinY)};
}

// The box the shapes on layers not hidden cover in view; all 0 when they cover nothing.
PictureBox BoxOf(const std::vector<Shape>& shapes, const CompleteView& view,
                 const HiddenLayers& hidden) {
  Extent extent;
  for (const Shape& shape : shapes) {
    if (hidden.count(shape.Layer) == 0) AddToExtent(extent, shape);
  }
  return BoxOf(extent, view);
}

// The box the layers not hidden cover in view.
PictureBox BoxOf(const std::map<int, Extent>& layerBounds, const CompleteView& view,
                 const HiddenLayers& hidden) {
  Extent extent;
  for (const auto& [layer, bounds] : layerBounds) {
    if (hidden.count(layer) == 0) extent.Include(bounds);
  }
  return BoxOf(extent, view);
}

}  // namespace

std::unique_ptr<CompletePartDrawing> CompletePartDrawing::Copy(bool asBefore) const {
  auto copy = std::make_unique<CompletePartDrawing>();
  copy->script_ = script_;
  copy->named_ = named_;
  copy->listing_ = listing_;
  copy->hidden_ = hidden_;
  if (asBefore) {
    copy->marked_ = marked_;
    copy->variant_ = variant_;
  }
  return copy;
}

// Nothing is carried from one part to the next: a copy draws every part as this one does, the
// mark and the variant chosen for the part shown aside.
std::unique_ptr<PartDrawing> CompletePartDrawing::Anew() const {
  return Copy(false);
}

std::unique_ptr<PartDrawing> CompletePartDrawing::Alone() const {
  return Copy(false);
}

std::unique_ptr<PartDrawing> CompletePartDrawing::AsBefore() const {
  return Copy(true);
}

std::vector<int> CompletePartDrawing::Kinds() const {
  return {kPackages, kSymbols, kDevices};
}

void CompletePartDrawing::Load(std::shared_ptr<const ScriptIndex> script) {
  script_ = std::move(script);
  named_ = script_ ? std::make_shared<const NamedParts>(ListedFrom(script_)) : nullptr;
  listing_.reset();
}

std::function<PartList()> CompletePartDrawing::Lister(int kind) const {
  return [script = script_, kind] {
    PartList list;
    list.Describe = [](std::size_t, const RPacInfo&) { return std::string(); };
    if (!script) return list;
    auto listing = std::make_shared<Listing>();
    listing->Parts = ListMarkedParts(*script, kind, &listing->Descriptions);
    listing->Starts = std::make_shared<PartStarts>(script, listing->Parts);
    CompletePartList& parts = listing->Parts;
    list.Records.resize(parts.size());
    ForEachAtOnce(parts.size(), kLeastRecordsPerPiece,
                  [&](std::size_t i) { list.Records[i] = std::move(parts[i].Record); });
    list.Describe = [listing](std::size_t index, const RPacInfo&) {
      return index < listing->Parts.size()
                 ? std::string(DescriptionIn(listing->Descriptions, listing->Parts[index]))
                 : std::string();
    };
    list.Kept = std::move(listing);
    return list;
  };
}

void CompletePartDrawing::Adopt(const PartList& listed) {
  listing_ = std::dynamic_pointer_cast<const Listing>(listed.Kept);
  // Settled in order from now on, so that a part far down the list is soon drawn at once.
  if (listing_) listing_->Starts->SettleInBackground();
}

const CompletePart* CompletePartDrawing::ListedPart(const RPacInfo& part) const {
  return listing_ && script_ ? FindPartAt(listing_->Parts, part.LineStart) : nullptr;
}

std::optional<CompletePart> CompletePartDrawing::PartOf(const RPacInfo& part) const {
  const CompletePart* found = ListedPart(part);
  if (found == nullptr) return std::nullopt;
  CompletePart settled = *found;
  settled.Record = part;
  settled.Start =
      listing_->Starts->StartOf(static_cast<std::size_t>(found - listing_->Parts.data()));
  return settled;
}

LineList CompletePartDrawing::PartLines(const RPacInfo& part) const {
  const CompletePart* found = ListedPart(part);
  return found == nullptr ? LineList() : CompletePartLines(*script_, *found);
}

PartReading CompletePartDrawing::ReadDevice(const CompletePart& part) {
  // A device draws the symbols and packages it names, found in the listed script.
  DeviceReading device = ReadDevicePicture(*named_, part, variant_);
  connections_ = std::move(device.Connections);
  drawn_.Missing = std::move(device.Missing);
  drawn_.Variants = std::move(device.Variants);
  drawn_.Variant = device.Variant;
  return std::move(device.Picture);
}

void CompletePartDrawing::Survey(const CompletePart& part, const LineList& lines) {
  fitted_ = &lines;
  fittedStart_ = part.Start;
  survey_ = SurveyPart(lines, part.Start);
  view_ = FitCompleteView(survey_.Bounds, part.Start.GridUnit, kPictureSize);
  drawn_.GridUnit = part.Start.GridUnit;
  drawn_.Layers = LayersInUse(survey_);
}

std::optional<std::string> CompletePartDrawing::Fit(const RPacInfo& part, const LineList& lines) {
  const std::optional<CompletePart> found = PartOf(part);
  if (!found) return std::nullopt;
  connections_.clear();
  drawn_ = {};
  std::vector<Shape>().swap(shapes_);
  fitted_ = nullptr;
  survey_ = {};
  if (found->Kind == kDevices) {
    PartReading reading = ReadDevice(*found);
    view_ = FitCompleteView(ExtentOf(reading.Shapes), reading.GridUnit, kPictureSize);
    drawn_.GridUnit = reading.GridUnit;
    drawn_.Layers = LayersInUse(reading);
    shapes_ = std::move(reading.Shapes);
  } else {
    // A package or a symbol is read from the lines given, which are not copied again, and its
    // shapes are read again from them to draw them, not held.
    Survey(*found, lines);
  }
  return ViewKey(view_, drawn_.GridUnit);
}

void CompletePartDrawing::DrawBackground(Surface& surface) const {
  PaintCompleteBackground(surface, view_, kPictureSize);
}

bool CompletePartDrawing::DrawShapes(Surface& surface, DrawingProgress* progress) {
  bool whole = true;
  if (fitted_ != nullptr) {
    drawn_.Box = BoxOf(survey_.LayerBounds, view_, hidden_);
    whole = PaintSurveyedShapes(*fitted_, fittedStart_, survey_, view_, surface, hidden_, progress);
  } else {
    drawn_.Box = BoxOf(shapes_, view_, hidden_);
    whole = PaintCompleteShapes(shapes_, view_, surface, hidden_, progress);
  }
  if (whole && marked_ && *marked_ < connections_.size()) {
    PaintConnectionMark(connections_[*marked_], view_, surface);
  }
  // Nothing of a huge part is held once drawn.
  std::vector<Shape>().swap(shapes_);
  fitted_ = nullptr;
  survey_ = {};
  return whole;
}

DrawnPart CompletePartDrawing::Drawn() const {
  DrawnPart drawn = drawn_;
  drawn.View = ReadoutView(view_);
  const auto pixel = [this](const ShapePoint& point) {
    return PicturePoint{view_.PixX(point.X), view_.PixY(point.Y)};
  };
  for (const ConnectionPlace& place : connections_) {
    PartConnection connection{place.Gate, place.Pin, place.Pads, std::nullopt, {}};
    if (place.PinAt) connection.PinAt = pixel(*place.PinAt);
    for (const ShapePoint& pad : place.PadsAt) connection.PadsAt.push_back(pixel(pad));
    drawn.Connections.push_back(std::move(connection));
  }
  return drawn;
}

void CompletePartDrawing::Mark(std::optional<std::size_t> connection) {
  marked_ = connection;
}

void CompletePartDrawing::ShowVariant(std::size_t variant) {
  variant_ = variant;
}

std::optional<RScriptPoint> CompletePartDrawing::PointAt(double x, double y) const {
  return CompletePixToScript(x, y, view_);
}

ModelSource CompletePartDrawing::SourceOf(const RPacInfo& part) const {
  ModelSource source;
  if (script_) source.Start.GridUnit = script_->GridUnit();
  if (const std::optional<CompletePart> found = PartOf(part)) source.Start = found->Start;
  return source;
}

void CompletePartDrawing::Hide(const HiddenLayers& hidden) {
  hidden_ = hidden;
}

NameListing CompletePartDrawing::ForEachName(
    const std::string& path, std::uint64_t maxBytes, int kind,
    const std::function<void(std::string_view)>& take) const {
  // Listed as the file is read, in pieces: no list of lines, no copy of the text.
  const CompleteFileListing listed = ListPartsOfFile(path, kind, maxBytes);
  if (!listed.Ok()) return {listed.Error, listed.TooLarge};
  for (const CompletePart& part : listed.Parts) take(part.Record.Name);
  return {};
}

}  // namespace tarvik
