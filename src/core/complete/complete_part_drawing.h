// The complete drawing behind the drawing interface: every command as library scripts write it
// today, each part drawn alone from the settings in force at its edit line. Parts are listed from
// the script's index, one joined line at a time: no joined copy of the script is held.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/complete/complete_view.h"
#include "core/complete/device_picture.h"
#include "core/complete/part_starts.h"
#include "core/part_drawing.h"

namespace tarvik {

class CompletePartDrawing : public PartDrawing {
 public:
  CompletePartDrawing() : PartDrawing(Drawing::kComplete) {}

  std::unique_ptr<PartDrawing> Anew() const override;
  std::unique_ptr<PartDrawing> Alone() const override;
  std::unique_ptr<PartDrawing> AsBefore() const override;

  // Packages, symbols and devices.
  std::vector<int> Kinds() const override;
  // Holds the script; the listing of the one before goes.
  void Load(std::shared_ptr<const ScriptIndex> script) override;
  // Devices (kDevices) are listed too: each draws the symbols and packages it names.
  std::function<PartList()> Lister(int kind) const override;
  void Adopt(const PartList& listed) override;
  LineList PartLines(const RPacInfo& part) const override;

  std::optional<std::string> Fit(const RPacInfo& part, const LineList& lines) override;
  void DrawBackground(Surface& surface) const override;
  bool DrawShapes(Surface& surface, DrawingProgress* progress = nullptr) override;
  DrawnPart Drawn() const override;
  std::optional<RScriptPoint> PointAt(double x, double y) const override;
  void Mark(std::optional<std::size_t> connection) override;
  void ShowVariant(std::size_t variant) override;
  ModelSource SourceOf(const RPacInfo& part) const override;

  void Hide(const HiddenLayers& hidden) override;

  NameListing ForEachName(const std::string& path, std::uint64_t maxBytes, int kind,
                          const std::function<void(std::string_view)>& take) const override;

 private:
  struct Listing : PartListing {
    // Their settings not yet settled; their records handed over to the list, which holds them,
    // and their descriptions kept here for the list to ask for.
    CompletePartList Parts;
    DescriptionText Descriptions;
    std::shared_ptr<PartStarts> Starts;
  };

  // A copy on the same script, listing and hidden layers; with the mark and variant when asked.
  std::unique_ptr<CompletePartDrawing> Copy(bool asBefore) const;
  // The listed part a record stands for, or null; its settings are not yet settled.
  const CompletePart* ListedPart(const RPacInfo& part) const;
  // The same with its settings; nothing when there is none.
  std::optional<CompletePart> PartOf(const RPacInfo& part) const;
  // Reads the device; its connections and what it lacks are kept for Drawn.
  PartReading ReadDevice(const CompletePart& part);
  // Surveys the package or symbol, whose lines the caller keeps until they are drawn.
  void Survey(const CompletePart& part, const LineList& lines);

  std::shared_ptr<const ScriptIndex> script_;
  // The script's symbols and packages as devices name them, shared by every copy.
  std::shared_ptr<const NamedParts> named_;
  std::shared_ptr<const Listing> listing_;
  HiddenLayers hidden_;
  // Of the part fitted last: a device's shapes until they are drawn; a package's or a symbol's
  // lines, which the caller keeps, with what a first reading of them found, read again to draw
  // them; and what Drawn and ShownBox tell.
  std::vector<Shape> shapes_;
  const LineList* fitted_ = nullptr;
  CarriedSettings fittedStart_;
  PartSurvey survey_;
  CompleteView view_;
  // What Drawn tells but its view and connections, which it makes from view_ and connections_.
  DrawnPart drawn_;
  // A device's connections, in mils.
  std::vector<ConnectionPlace> connections_;
  // The package variant a device is drawn with.
  std::size_t variant_ = 0;
  std::optional<std::size_t> marked_;
};

}  // namespace tarvik
