/*
 * Checks the dark picture palette and the surface that applies it. Greys are turned over, dark
 * colours are mixed towards white until they are light enough, and lighter colours are left alone.
 * The light palette changes nothing. A PaletteSurface wrapped around a RecordingSurface may change
 * only the colours of the calls it passes on, shown by comparing its log with one drawn on a bare
 * surface.
 */
#include "core/surface/picture_palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/surface/recording_surface.h"

namespace tarvik {
namespace {

struct PaletteCase {
  Colour Light;
  Colour Dark;
};

TEST(PicturePaletteTest, DarkTurnsGreysOverAndLiftsDarkColoursOnly) {
  // Grey level v becomes 32 + (255 - v) * 192 / 255. White 255 gives 0x20, black 0 gives 0xE0, and
  // silver 192 gives 32 + 47 = 0x4F.
  const PaletteCase cases[] = {
      {kWhite, 0x202020},    // the background
      {kBlack, 0xE0E0E0},    // lines
      {kSilver, 0x4F4F4F},   // the grid: 32 + 63 * 192 / 255
      {kRed, 0xFF5A5A},      // luminance 76, mixed with white by 91 of 256 to reach 140
      {0x0000FF, 0x7C7CFF},  // luminance 29, by 125 of 256
      {0x00C000, 0x31CC31},  // luminance 112, by 50 of 256
      {0xFFFF00, 0xFFFF00},  // light enough already
      {0x40C0C0, 0x40C0C0},
  };
  for (const PaletteCase& c : cases) {
    EXPECT_EQ(ColourToHex(InPalette(c.Light, PicturePalette::kDark)), ColourToHex(c.Dark))
        << ColourToHex(c.Light);
    EXPECT_EQ(InPalette(c.Light, PicturePalette::kLight), c.Light);
  }
}

void Draw(Surface& surface) {
  surface.SetPenColour(kBlack);
  surface.SetFillColour(kWhite);
  surface.SetTextColour(kRed);
  surface.SetFont(-11, "Arial");
  surface.MoveTo(1, 2);
  surface.LineTo(3, 4);
  surface.Polygon({{1, 1, 0}, {5, 1, 90}, {5, 5, 0}});
  surface.TextOut(1, 2, 90, "T");
}

TEST(PicturePaletteTest, ASurfaceInAPaletteChangesColoursAndNothingElse) {
  RecordingSurface plain;
  Draw(plain);
  RecordingSurface light;
  PaletteSurface lightShown(light, PicturePalette::kLight);
  Draw(lightShown);
  EXPECT_EQ(light.Calls(), plain.Calls());

  RecordingSurface dark;
  PaletteSurface darkShown(dark, PicturePalette::kDark);
  Draw(darkShown);
  std::vector<std::string> expected = plain.Calls();
  // Texts drawn before a colour is set are light too.
  expected.insert(expected.begin(), "textcolor #e0e0e0");
  // The inserted call moves the plain log down by one, so the pen, fill and text colour settings
  // made in Draw now sit at indices 1, 2 and 3.
  expected[1] = "pencolor #e0e0e0";
  expected[2] = "fillcolor #202020";
  expected[3] = "textcolor #ff5a5a";
  EXPECT_EQ(dark.Calls(), expected);
}

}  // namespace
}  // namespace tarvik
