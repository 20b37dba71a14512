// A surface that draws nothing and measures every text as empty: the base of surfaces that only
// watch a drawing, overriding the calls they watch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/surface/surface.h"

namespace tarvik {

class NullSurface : public Surface {
 public:
  void SetPenColour(Colour) override {}
  void SetPenWidth(int) override {}
  void SetFillColour(Colour) override {}
  void ClearFill() override {}
  void SetFont(int, const std::string&) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  int TextWidth(std::string_view) override { return 0; }
  int TextHeight(std::string_view) override { return 0; }
  void TextOut(int, int, int, std::string_view) override {}
  void CurveTo(int, int, double) override {}
  void Polygon(const std::vector<SurfacePoint>&) override {}
  void SetTextColour(Colour) override {}
  void MirroredTextOut(int, int, int, std::string_view) override {}
};

}  // namespace tarvik
