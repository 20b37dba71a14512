// A surface that logs every call, one line each, and optionally passes it on to another surface
// (which then also answers the text extents, so logged positions are that surface's positions).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/surface/surface.h"

namespace tarvik {

class RecordingSurface : public Surface {
 public:
  // Without an inner surface, text extents come from a fixed metric: see TextWidth/TextHeight.
  explicit RecordingSurface(Surface* inner = nullptr);

  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  void SetPenColour(Colour c) override;
  void SetPenWidth(int width) override;
  void SetFillColour(Colour c) override;
  void ClearFill() override;
  void SetFont(int height, const std::string& name) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  // Fixed metric without an inner surface: width = 10 * bytes * cell / 16 and height = cell,
  // where cell is |font height|, or 16 for height 0.
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void TextOut(int x, int y, int angle, std::string_view text) override;
  void CurveTo(int x, int y, double sweep) override;
  void Polygon(const std::vector<SurfacePoint>& points) override;
  void SetTextColour(Colour c) override;
  void MirroredTextOut(int x, int y, int angle, std::string_view text) override;

 private:
  void Log(std::string line);
  // "CALL X Y ANGLE TEXT", the text's bytes as they are.
  void LogText(std::string_view call, int x, int y, int angle, std::string_view text);

  Surface* inner_;
  int fontHeight_ = 0;
  std::vector<std::string> calls_;
};

}  // namespace tarvik
