// Drawing the section shown once more, as a move to a screen of another density needs.

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/dir_edit.h"
#include "app/mainform.h"
#include "app/preview_picture.h"
#include "app_test_support.h"
#include "core/classic/render_state.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;
using testing::Row;
using testing::ScopedEnv;
using testing::WriteBytes;

// The second package draws its wire in the layer the first one left, then changes the layer and
// the text size for what follows: drawn twice in a row, it looks different the second time.
const QByteArray kCarried =
    "Grid mil;\n"
    "Edit 'SETS.pac';\n"
    "Layer 94;\n"
    "Wire 5 (0 0) (100 0);\n"
    "Edit 'USES.pac';\n"
    "Wire 5 (0 0) (0 100);\n"
    "Layer 1;\n"
    "Change Size 40;\n"
    "Text 'T' (20 20);\n";

using PreviewRedrawTest = testing::WindowTest;

TEST_F(PreviewRedrawTest, DrawsTheSameAgainAndLeavesTheCarriedState) {
  AddScript("carried.scr", kCarried);
  TForm1& form = OpenOn("carried.scr");
  ClickItem(form.LST, 1);
  ASSERT_EQ(form.State().CurItemName, "'USES.pac'");
  const QImage shown = form.I->Shown().copy();
  const RendererState carried = form.PreviewState();

  form.I->Canvas().fill(Qt::black);
  form.RedrawPreview();
  EXPECT_EQ(form.I->Shown(), shown) << "drawn otherwise than the first time";
  EXPECT_EQ(form.PreviewState().CurLayer, carried.CurLayer);
  EXPECT_EQ(form.PreviewState().TextSize, carried.TextSize);
  EXPECT_EQ(form.PreviewState().View.OffsetX, carried.View.OffsetX);

  // Drawn again as a click draws it, from the state the first drawing left, it differs.
  form.LSTClick();
  EXPECT_NE(form.I->Shown(), shown);
}

}  // namespace
}  // namespace tarvik
