// The dark background: every drawing shown on it with its colours turned for it, the light
// picture back exactly when it is turned off, and the choice kept. See-through layers: what lies
// under a pad shows through it.
#include "app/picture_colours.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/complete_drawing.h"
#include "app/part_inspector.h"
#include "app/preview_picture.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;

const QByteArray kPart =
    "Grid mil;\n"
    "Edit 'P.pac';\n"
    "Layer 21;\n"
    "Wire 10 (-100 -50) (100 -50) (100 50) (-100 50) (-100 -50);\n"
    "Pad '1' 60 Round (-50 0);\n"
    "Text 'P' (0 60);\n"
    "Layer 51;\n"
    "Wire 4 (-50 -40) (-50 40);\n";

// The picture's colours, the most common first.
std::vector<QRgb> Ranked(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
  }
  std::vector<std::pair<int, QRgb>> ranked;
  for (const auto& [colour, count] : counts) ranked.emplace_back(count, colour);
  std::sort(ranked.rbegin(), ranked.rend());
  std::vector<QRgb> colours;
  for (const auto& entry : ranked) colours.push_back(entry.second);
  return colours;
}

QRgb MostCommon(const QImage& image) {
  return Ranked(image).front();
}

class PictureColoursTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("part.scr", kPart);
    OpenOn("part.scr");
    ASSERT_EQ(form_->State().CurItemName, "'P.pac'");
  }
  QImage Picture() { return form_->I->Canvas().copy(); }
  // The picture's pixel at a point of the script, shown at 100%.
  QPoint PixelOf(double x, double y) { return form_->Inspector->ToWidget(QPointF(x, y)).toPoint(); }
};

TEST_F(PictureColoursTest, EachDrawingTurnsDarkAndBackExactly) {
  for (const bool complete : {false, true}) {
    form_->Complete->SetOn(complete);
    const QImage light = Picture();
    EXPECT_EQ(MostCommon(light), 0xFFFFFFu) << complete;

    form_->Colours->DarkAct->trigger();
    const QImage dark = Picture();
    EXPECT_EQ(MostCommon(dark), InPalette(kWhite, PicturePalette::kDark)) << complete;
    // What is drawn in a colour in full, off the edges, is drawn in that colour's dark one.
    const QRgb drawn = Ranked(light)[1];
    for (int y = 0; y < light.height(); ++y) {
      for (int x = 0; x < light.width(); ++x) {
        if ((light.pixel(x, y) & 0xFFFFFF) != drawn) continue;
        ASSERT_EQ(dark.pixel(x, y) & 0xFFFFFF, InPalette(drawn, PicturePalette::kDark))
            << complete << " at " << x << "," << y;
      }
    }

    form_->Colours->DarkAct->trigger();
    EXPECT_EQ(Picture(), light) << complete;
  }
}

TEST_F(PictureColoursTest, WhatLiesUnderAPadShowsThroughIt) {
  form_->Complete->SetOn(true);
  // The documentation line runs down through the pad's ring, left of its drill: along it, the
  // ring is drawn over the line; beside it, over the background.
  const QPoint line = PixelOf(-50, 24);
  const QPoint beside = PixelOf(-62, 24);
  const QImage solid = Picture();
  EXPECT_EQ(solid.pixel(line), solid.pixel(beside));

  form_->Colours->SeeThroughAct->trigger();
  const QImage seen = Picture();
  EXPECT_NE(seen.pixel(line), seen.pixel(beside));
  EXPECT_NE(seen.pixel(beside), solid.pixel(beside));

  form_->Colours->SeeThroughAct->trigger();
  EXPECT_EQ(Picture(), solid);
}

TEST_F(PictureColoursTest, TheChoicesAreKept) {
  form_->Colours->DarkAct->trigger();
  form_->Colours->SeeThroughAct->trigger();
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nDarkBackground=1\n"));
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nSeeThroughLayers=1\n"));
  Open();
  EXPECT_TRUE(form_->Colours->DarkAct->isChecked());
  EXPECT_TRUE(form_->Colours->SeeThroughAct->isChecked());
  ASSERT_EQ(form_->State().CurItemName, "'P.pac'");
  EXPECT_EQ(MostCommon(Picture()), InPalette(kWhite, PicturePalette::kDark));
}

}  // namespace
}  // namespace tarvik
