// The complete drawing behind the drawing interface: every command as library scripts write it
// today, each part drawn alone from the settings in force at its edit line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/complete/complete_view.h"
#include "core/part_drawing.h"

namespace tarvik {

class CompletePartDrawing : public PartDrawing {
 public:
  CompletePartDrawing() = default;

  std::unique_ptr<PartDrawing> Anew() const override;
  std::unique_ptr<PartDrawing> Alone() const override;
  std::unique_ptr<PartDrawing> AsBefore() const override;

  // Joins the script's lines and lists its parts of both kinds at once: the drawing holds the
  // joined lines as long as it holds the script.
  void Load(std::shared_ptr<const ScriptIndex> script) override;
  PartList List(int kind) override;
  LineList PartLines(const RPacInfo& part) const override;

  std::optional<std::string> Fit(const RPacInfo& part, const LineList& lines) override;
  void DrawBackground(Surface& surface) const override;
  bool DrawShapes(Surface& surface, DrawingProgress* progress = nullptr) override;
  DrawnPart Drawn() const override;
  std::optional<RScriptPoint> PointAt(double x, double y) const override;

  void Hide(const HiddenLayers& hidden) override;

  std::vector<RPacInfo> ListLines(LineList& lines, int kind) const override;
  LeftOutLines LinesLeftOut(LineList& lines) const override;
  NameListing ForEachName(const std::string& path, std::uint64_t maxBytes, int kind,
                          const std::function<void(std::string_view)>& take) const override;

 private:
  struct Listing {
    LineList Lines;  // the script's, joined
    CompletePartList Parts;
  };

  std::unique_ptr<CompletePartDrawing> Copy() const;

  std::shared_ptr<const Listing> listing_;
  HiddenLayers hidden_;
  // Of the part fitted last: its shapes until they are drawn, and what Drawn tells.
  std::vector<Shape> shapes_;
  CompleteView view_;
  std::uint8_t gridUnit_ = 0;
  std::vector<LayerInUse> layers_;
};

}  // namespace tarvik
