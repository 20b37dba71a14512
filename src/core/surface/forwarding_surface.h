// A surface that passes every call on to another: the base of surfaces that watch or change a
// few calls on their way, overriding only those.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/surface/surface.h"

namespace tarvik {

// Every override is a one-line call to inner_ with the same arguments in the same order. A
// subclass that overrides one method therefore still sends every other call through unchanged, and
// TextWidth and TextHeight return the inner surface's measures.
class ForwardingSurface : public Surface {
 public:
  // Only a reference is kept, so the inner surface must outlive this one. The reference member
  // also means the wrapper cannot be reassigned to another surface.
  explicit ForwardingSurface(Surface& inner) : inner_(inner) {}

  void SetPenColour(Colour c) override { inner_.SetPenColour(c); }
  void SetPenWidth(int width) override { inner_.SetPenWidth(width); }
  void SetFillColour(Colour c) override { inner_.SetFillColour(c); }
  void ClearFill() override { inner_.ClearFill(); }
  void SetFont(int height, const std::string& name) override { inner_.SetFont(height, name); }
  void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
  void LineTo(int x, int y) override { inner_.LineTo(x, y); }
  void Rectangle(int x1, int y1, int x2, int y2) override { inner_.Rectangle(x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override { inner_.Ellipse(x1, y1, x2, y2); }
  void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override {
    inner_.Arc(x1, y1, x2, y2, sx, sy, ex, ey);
  }
  int TextWidth(std::string_view text) override { return inner_.TextWidth(text); }
  int TextHeight(std::string_view text) override { return inner_.TextHeight(text); }
  void TextOut(int x, int y, int angle, std::string_view text) override {
    inner_.TextOut(x, y, angle, text);
  }
  void CurveTo(int x, int y, double sweep) override { inner_.CurveTo(x, y, sweep); }
  void Polygon(const std::vector<SurfacePoint>& points) override { inner_.Polygon(points); }
  void SetTextColour(Colour c) override { inner_.SetTextColour(c); }
  void MirroredTextOut(int x, int y, int angle, std::string_view text) override {
    inner_.MirroredTextOut(x, y, angle, text);
  }

 protected:
  // Lets a subclass draw on the wrapped surface directly, bypassing its own overrides, for example
  // after changing a call.
  Surface& Inner() { return inner_; }

 private:
  Surface& inner_;
};

}  // namespace tarvik
