// The classic drawing behind the drawing interface: the older, narrow form of the script
// language as the viewer always read it. It owns its state, which carries the layer and the text
// size from one part drawn to the next, as the preview always did.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/classic/render_state.h"
#include "core/part_drawing.h"

namespace tarvik {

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

  void Load(std::shared_ptr<const ScriptIndex> script) override;
  PartList List(int kind) override;
  LineList PartLines(const RPacInfo& part) const override;

  // The lines given to Fit are drawn by DrawShapes: they must stay until it has drawn them.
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
  std::shared_ptr<const ScriptIndex> script_;
  RendererState state_;
  // As state_ stood before the last part was fitted.
  RendererState before_;
  const LineList* fitted_ = nullptr;
};

}  // namespace tarvik
