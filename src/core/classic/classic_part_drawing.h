// The classic drawing behind the drawing interface: the older, narrow form of the script
// language as the viewer always read it. It owns its state, which carries the layer and the text
// size from one part drawn to the next, as the preview always did.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "core/classic/render_state.h"
#include "core/classic/view.h"
#include "core/part_drawing.h"

namespace tarvik {

// How far the box of what a classic part shows reaches past the bounds of its points, as a share
// of their larger side: pads, widths and texts are drawn about the points.
inline constexpr double kClassicReach = 0.2;

// The packages or symbols of a script as the classic drawing lists them, described by the script
// index when a description is wanted; none for no script.
PartList ListClassicParts(const std::shared_ptr<const ScriptIndex>& script, int kind);

class ClassicPartDrawing : public PartDrawing {
 public:
  // Starts with the view defaults of a window that has loaded nothing yet.
  ClassicPartDrawing();
  // Starts from the given state, its view defaults included.
  explicit ClassicPartDrawing(const RendererState& state);

  // What the parts drawn so far carry on to the next.
  const RendererState& State() const { return state_; }

  std::unique_ptr<PartDrawing> Anew() const override;
  std::unique_ptr<PartDrawing> Alone() const override;
  std::unique_ptr<PartDrawing> AsBefore() const override;

  // Packages and symbols: the classic drawing lists no devices.
  std::vector<int> Kinds() const override;
  void Load(std::shared_ptr<const ScriptIndex> script) override;
  std::function<PartList()> Lister(int kind) const override;
  void Adopt(const PartList& listed) override;
  LineList PartLines(const RPacInfo& part) const override;

  // The lines given to Fit are drawn by DrawShapes: they must stay until it has drawn them.
  std::optional<std::string> Fit(const RPacInfo& part, const LineList& lines) override;
  void DrawBackground(Surface& surface) const override;
  bool DrawShapes(Surface& surface, DrawingProgress* progress = nullptr) override;
  DrawnPart Drawn() const override;
  std::optional<RScriptPoint> PointAt(double x, double y) const override;
  // Its parts have no connections: nothing is marked.
  void Mark(std::optional<std::size_t> connection) override;
  // Draws no devices.
  void ShowVariant(std::size_t /*variant*/) override {}
  ModelSource SourceOf(const RPacInfo& part) const override;

  void Hide(const HiddenLayers& hidden) override;

  NameListing ForEachName(const std::string& path, std::uint64_t maxBytes, int kind,
                          const std::function<void(std::string_view)>& take) const override;

 private:
  PictureBox BoxShown() const;

  std::shared_ptr<const ScriptIndex> script_;
  RendererState state_;
  // As state_ stood before the last part was fitted.
  RendererState before_;
  const LineList* fitted_ = nullptr;
  // Where the points of the part fitted last lie, in mils.
  RBounds bounds_;
  std::size_t fittedLines_ = 0;
};

}  // namespace tarvik
