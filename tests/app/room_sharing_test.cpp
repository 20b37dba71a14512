// The picture's room first: the left column, the gallery and the legend give way as the window
// narrows, down to their least widths, and come back as it widens; the widths the user gave
// them are what the settings keep.
#include "app/room_sharing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QFrame>
#include <QScrollArea>

#include "app/complete_drawing.h"
#include "app/pane_splitters.h"
#include "app/thumbnail_gallery.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class RoomSharingTest : public testing::WindowTest {
 protected:
  void ResizeTo(int width, int height = 560) {
    form_->resize(width, height);
    QApplication::processEvents();
  }
};

TEST_F(RoomSharingTest, TheColumnGivesWayBeforeThePictureAndComesBack) {
  WriteBytes(SettingsPath(), "[General]\nLeftColumnWidth=400\n");
  Open();
  const struct {
    int Window;
    int Column;
  } cases[] = {
      {1200, 400},             // room for all
      {700, 267},              // what the picture's claim leaves
      {586, 153},              // the first size keeps its layout
      {540, 107},  {500, 96},  // the least
      {1000, 400},             // back
  };
  for (const auto& c : cases) {
    ResizeTo(c.Window);
    EXPECT_EQ(form_->PanLeft->width(), c.Column) << c.Window;
    EXPECT_EQ(form_->Splitters->ColumnWidth(), 400) << c.Window;
    if (c.Window - 96 >= RoomSharing::kPictureClaim) {
      EXPECT_GE(form_->SB->width(), RoomSharing::kPictureClaim) << c.Window;
    }
  }
  // The settings keep the width given, not the one the window had room for.
  ResizeTo(600);
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("\nLeftColumnWidth=400\n"));
}

TEST_F(RoomSharingTest, TheGalleryAndTheLegendGiveWayToo) {
  TForm1& form = Open();
  const int galleryWidth = form.Thumbnails->Pane->minimumWidth();
  const int galleryLeast = form.Thumbnails->LeastWidth();
  ASSERT_LT(galleryLeast, galleryWidth);
  form.Thumbnails->GalleryBesideAct->trigger();
  ResizeTo(1400);
  EXPECT_EQ(form.Thumbnails->Pane->width(), galleryWidth);
  EXPECT_EQ(form.PanLeft->width(), 153);
  // Narrower, both are down to their least widths, and the picture keeps its claim.
  ResizeTo(RoomSharing::kPictureClaim + 96 + galleryLeast);
  EXPECT_EQ(form.PanLeft->width(), 96);
  EXPECT_EQ(form.Thumbnails->Pane->width(), galleryLeast);
  EXPECT_GE(form.SB->width(), RoomSharing::kPictureClaim);
  form.Thumbnails->ListOnlyAct->trigger();

  form.Complete->SetOn(true);
  form.Complete->LegendAct->trigger();
  ASSERT_TRUE(form.Complete->LegendDock->isVisible());
  ResizeTo(RoomSharing::kPictureClaim + 96 + RoomSharing::kLegendLeast + 10);
  EXPECT_LE(form.Complete->LegendDock->width(), RoomSharing::kLegendLeast + 10);
  EXPECT_GE(form.SB->width(), RoomSharing::kPictureClaim - 10);
  ResizeTo(1400);
  // The legend may take all the column and the picture's claim leave.
  EXPECT_EQ(form.Complete->LegendDock->maximumWidth(), 1400 - RoomSharing::kPictureClaim - 153);
}

}  // namespace
}  // namespace tarvik
