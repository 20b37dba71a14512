// The layers shown, chosen at once: a preset hides the others, the status line names the hidden
// layers of the part shown, a fitted view fits what is left, and another script shows every
// layer again unless the hidden ones are kept.
#include "app/layer_views.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "app/complete_drawing.h"
#include "app/picture_zoom.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;

// Copper pads in the middle, a wide documentation outline about them.
const QByteArray kLayered =
    "Grid mil;\n"
    "Edit 'L.pac';\n"
    "Pad '1' 60 Round (-50 0);\n"
    "Pad '2' 60 Round (50 0);\n"
    "Layer 1;\n"
    "Wire 10 (-50 0) (50 0);\n"
    "Layer 51;\n"
    "Wire 5 (-400 -100) (400 -100) (400 100) (-400 100) (-400 -100);\n";

class LayerViewsTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("layered.scr", kLayered);
    AddScript("other.scr", kLayered);
    OpenOn("layered.scr");
    form_->Complete->SetOn(true);
    ASSERT_EQ(form_->State().CurItemName, "'L.pac'");
  }
  LayerViews& Layers() { return *form_->Layers; }
};

TEST(LayerPresetTest, EachShowsItsLayers) {
  EXPECT_TRUE(PresetShows(LayerPreset::kCopper, 1));
  EXPECT_TRUE(PresetShows(LayerPreset::kCopper, 17));
  EXPECT_FALSE(PresetShows(LayerPreset::kCopper, 21));
  EXPECT_TRUE(PresetShows(LayerPreset::kTop, 21));
  EXPECT_FALSE(PresetShows(LayerPreset::kTop, 22));
  EXPECT_FALSE(PresetShows(LayerPreset::kTop, 16));
  EXPECT_TRUE(PresetShows(LayerPreset::kBottom, 16));
  EXPECT_TRUE(PresetShows(LayerPreset::kBottom, 17));
  EXPECT_FALSE(PresetShows(LayerPreset::kBottom, 51));
  EXPECT_TRUE(PresetShows(LayerPreset::kDocumentation, 51));
  EXPECT_FALSE(PresetShows(LayerPreset::kDocumentation, 1));
  EXPECT_TRUE(HiddenBy(LayerPreset::kAll).empty());
  EXPECT_EQ(HiddenBy(LayerPreset::kCopper).count(51), 1U);
}

TEST_F(LayerViewsTest, APresetHidesTheRestSaysSoAndFitsWhatIsLeft) {
  form_->Zoom->FitToWindow();
  const QRectF whole = form_->Zoom->ShownBox();
  const double wholeZoom = form_->Zoom->Zoom();
  EXPECT_TRUE(Layers().HiddenLbl->text().isEmpty());

  Layers().PresetActs[static_cast<int>(LayerPreset::kCopper)]->trigger();
  EXPECT_EQ(form_->Complete->Hidden().count(51), 1U);
  EXPECT_TRUE(Layers().HiddenLbl->text().startsWith("Hidden: 51 "))
      << Layers().HiddenLbl->text().toStdString();
  // The fitted view fits the copper alone: narrower, so larger.
  EXPECT_LT(form_->Zoom->ShownBox().width(), whole.width() / 2);
  EXPECT_GT(form_->Zoom->Zoom(), wholeZoom * 1.5);

  // Another script shows every layer again.
  SelectFile("other.scr");
  EXPECT_TRUE(form_->Complete->Hidden().empty());
  EXPECT_TRUE(Layers().HiddenLbl->text().isEmpty());
  EXPECT_TRUE(Layers().PresetActs[0]->isChecked());

  // Unless they are kept.
  Layers().KeepAct->trigger();
  Layers().PresetActs[static_cast<int>(LayerPreset::kDocumentation)]->trigger();
  SelectFile("layered.scr");
  EXPECT_EQ(form_->Complete->Hidden(), HiddenBy(LayerPreset::kDocumentation));
  EXPECT_FALSE(Layers().HiddenLbl->text().isEmpty());
  Close();
  const QByteArray settings = ReadBytes(SettingsPath());
  EXPECT_TRUE(settings.contains("\nLayerPreset=documentation\n")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("\nKeepHiddenLayers=1\n"));
}

}  // namespace
}  // namespace tarvik
