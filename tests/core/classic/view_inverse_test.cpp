/*
 * Tests PixToScript, which maps a pixel back to a script point in units and in mils, as the
 * inverse of XToPix and YToPix. A parameterised suite runs view cases near and far from fitted
 * ones. It checks that each pixel's point draws back onto that pixel, and that drawn points come
 * back within half a pixel. Further tests cover known pixels, and views and inputs for which no
 * point is returned.
 */
#include "core/classic/view_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/classic/render_state.h"
#include "core/classic/view.h"

namespace tarvik {
namespace {

// Builds a 500-pixel-wide view from the four values given; the height defaults to 400, the height
// LoadedViewDefaults gives.
RViewParams MakeView(float unitFactor, float scale, std::int32_t offsetX, std::int32_t offsetY,
                     std::int32_t viewHeight = 400) {
  RViewParams view;
  view.UnitFactor = unitFactor;
  view.Scale = scale;
  view.OffsetX = offsetX;
  view.OffsetY = offsetY;
  view.ViewWidth = 500;
  view.ViewHeight = viewHeight;
  return view;
}

struct ViewCase {
  const char* Name;
  RViewParams View;
};

// Views as fitting gives them, and a few far from it.
const ViewCase kViews[] = {
    {"mm fitted", MakeView(39.37f, 2.5f, 125, 199)},
    {"mm tiny section", MakeView(39.37f, 200.0f, 150, 100)},
    {"mil", MakeView(1.0f, 0.3125f, 250, -37)},
    {"inch", MakeView(1000.0f, 0.0625f, 31, 412)},
    {"micron", MakeView(0.03937f, 0.8f, -20, 330)},
    {"no grid line", MakeView(0.5f, 1.75f, 0, 0, 500)},
    {"far away origin", MakeView(39.37f, 0.001f, -900000, 700000)},
};

class ViewInverseTest : public ::testing::TestWithParam<ViewCase> {
 protected:
};

TEST_P(ViewInverseTest, EveryPixelDrawsThePointFoundForIt) {
  const RViewParams& view = GetParam().View;
  // Pixels run from 40 before each edge to 40 past it, in steps of 13 and 11, so rows and columns
  // inside and outside the frame are hit at uneven places.
  for (int row = -40; row <= 540; row += 13) {
    for (int column = -40; column <= 540; column += 11) {
      const std::optional<RScriptPoint> point = PixToScript(column, row, view);
      ASSERT_TRUE(point.has_value()) << column << ", " << row;
      // Drawing the returned units must land on the very pixel asked for, not just near it. The
      // mils must equal units times the unit factor to a relative 1e-9.
      EXPECT_EQ(XToPix(view, static_cast<float>(point->UnitsX)), column) << point->UnitsX;
      EXPECT_EQ(YToPix(view, static_cast<float>(point->UnitsY)), row) << point->UnitsY;
      EXPECT_NEAR(point->MilsX, point->UnitsX * view.UnitFactor, 1e-9 * std::abs(point->MilsX));
      EXPECT_NEAR(point->MilsY, point->UnitsY * view.UnitFactor, 1e-9 * std::abs(point->MilsY));
    }
  }
}

TEST_P(ViewInverseTest, PointsComeBackWithinHalfAPixelOfWhereTheyWereDrawn) {
  const RViewParams& view = GetParam().View;
  // XToPix scales units by the unit factor times the scale; for the fitted mm view that is 39.37 *
  // 2.5, about 98.4 pixels a unit.
  const double pixelsPerUnit = double{view.UnitFactor} * view.Scale;
  for (const float x : {0.0f, 0.1f, -0.37f, 1.0f, 2.54f, -12.7f, 100.0f, 333.3f}) {
    const int column = XToPix(view, x);
    const int row = YToPix(view, x);
    const std::optional<RScriptPoint> point = PixToScript(column, row, view);
    ASSERT_TRUE(point.has_value());
    // The drawing stores its pixel position as a single before rounding it.
    const double stored = std::numeric_limits<float>::epsilon();
    // The slack is half a pixel for rounding, plus float epsilon times the pixel's size for the
    // float the drawn position passes through. Rows measure that size from the view height, since
    // y is drawn down from it.
    EXPECT_LE(std::abs(point->UnitsX - x) * pixelsPerUnit, 0.5 + std::abs(column) * stored) << x;
    EXPECT_LE(std::abs(point->UnitsY - x) * pixelsPerUnit,
              0.5 + std::abs(view.ViewHeight - row) * stored)
        << x;
  }
}

// Test parameter names may hold only letters, digits and underscores, so spaces become
// underscores.
INSTANTIATE_TEST_SUITE_P(Views, ViewInverseTest, ::testing::ValuesIn(kViews), [](const auto& info) {
  std::string name = info.param.Name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
});

TEST(PixToScriptTest, KnownPixels) {
  // A section spanning 0 to 100 mils along x, fitted: 2.5 pixels per mil, origin at (125, 201).
  const RViewParams fitted = MakeView(1.0f, 2.5f, 125, 199);
  // Column 375 is 250 pixels, or 100 mils at 2.5 pixels a mil, right of the origin column.
  const std::optional<RScriptPoint> right = PixToScript(375, 201, fitted);
  ASSERT_TRUE(right.has_value());
  EXPECT_DOUBLE_EQ(right->MilsX, 100.0);
  EXPECT_DOUBLE_EQ(right->MilsY, 0.0);
  // Rows grow downwards, script y upwards.
  const std::optional<RScriptPoint> above = PixToScript(125, 176, fitted);
  ASSERT_TRUE(above.has_value());
  EXPECT_DOUBLE_EQ(above->MilsX, 0.0);
  EXPECT_DOUBLE_EQ(above->MilsY, 10.0);

  // The same pixels on a millimetre grid: units are mils divided by the unit factor.
  const std::optional<RScriptPoint> mm = PixToScript(375, 176, MakeView(39.37f, 2.5f, 125, 199));
  ASSERT_TRUE(mm.has_value());
  EXPECT_DOUBLE_EQ(mm->MilsX, 100.0);
  EXPECT_NEAR(mm->UnitsX, 2.54, 1e-5);
  EXPECT_NEAR(mm->UnitsY, 0.254, 1e-5);

  // A section without points: the origin at (150, 300) in the 500 by 400 frame.
  const std::optional<RScriptPoint> origin = PixToScript(150, 300, MakeView(0.5f, 200, 150, 100));
  ASSERT_TRUE(origin.has_value());
  EXPECT_EQ(origin->UnitsX, 0.0);
  EXPECT_EQ(origin->UnitsY, 0.0);
}

TEST(PixToScriptTest, ViewsThatDrawEverythingOnOnePixelHaveNoInverse) {
  // In each case the unit factor or the scale is zero, NaN or infinite, so no pixel maps back to a
  // single point. The default RViewParams is among them, since its unit factor is 0 according to
  // view_test.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* Name;
    RViewParams View;
  } cases[] = {
      {"never set", RViewParams{}},
      {"no scale", MakeView(39.37f, 0, 125, 199)},
      {"no unit factor", MakeView(0, 2.5f, 125, 199)},
      {"scale not a number", MakeView(1, kNaN, 125, 199)},
      {"unit factor not a number", MakeView(kNaN, 2.5f, 125, 199)},
      {"infinite scale", MakeView(1, kInf, 125, 199)},
      {"infinite unit factor", MakeView(-kInf, 2.5f, 125, 199)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(PixToScript(250, 200, c.View).has_value()) << c.Name;
    EXPECT_FALSE(PixToScript(0, 0, c.View).has_value()) << c.Name;
  }
}

TEST(PixToScriptTest, AnswersThatOverflowAreNone) {
  // The smallest single: one pixel is more mils than a double holds once divided again.
  const RViewParams tiny = MakeView(std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::denorm_min(), 0, 0);
  // The two smallest denormals multiply to about 2e-90, and dividing 1e300 by that overflows a
  // double. Row 400 with a zero offset is the origin row, so it maps to 0.
  EXPECT_FALSE(PixToScript(1e300, 0, tiny).has_value());
  EXPECT_TRUE(PixToScript(0, 400, tiny).has_value());
}

}  // namespace
}  // namespace tarvik
