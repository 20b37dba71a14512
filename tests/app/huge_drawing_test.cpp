// A drawing that takes long: the wait cursor while it goes on, its progress in the status line
// once half a second has passed, Escape to stop it; and a zoomed picture drawn only where the
// pane shows it. The watch's clock and a hook at each element are the test's, so that nothing
// depends on how fast the machine draws.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <chrono>

#include "app/complete_drawing.h"
#include "app/drawing_watch.h"
#include "app/picture_zoom.h"
#include "app/preview_picture.h"
#include "core/classic/section_renderer.h"
#include "qt/preview_image.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::ClickItem;

constexpr int kWires = 20;

QByteArray ManyWires() {
  QByteArray script = "Grid mil;\nEdit 'MANY.pac';\nLayer 21;\n";
  for (int i = 0; i < kWires; ++i) {
    script += "Wire 4 (0 " + QByteArray::number(i * 10) + ") (200 " +
              QByteArray::number(i * 10 + 5) + ");\n";
  }
  script += "Edit 'SMALL.pac';\nLayer 21;\nWire 4 (0 0) (0 100);\n";
  return script;
}

class HugeDrawingTest : public testing::WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  using Time = std::chrono::steady_clock::time_point;

  void SetUp() override {
    WindowTest::SetUp();
    AddScript("many.scr", ManyWires());
    OpenOn("many.scr");
    if (GetParam()) {
      form_->Complete->CompleteAct->trigger();
      ASSERT_TRUE(form_->Complete->On());
    }
    ASSERT_EQ(form_->State().CurItemName, "'MANY.pac'");
    whole_ = form_->I->Shown().copy();
    form_->DrawWatch->SetClock([this] { return now_; });
    form_->DrawWatch->SetStepEvery(1);
  }

  Time now_{};
  QImage whole_;
};

TEST_P(HugeDrawingTest, ShowsProgressPastHalfASecondAndEscapeStopsIt) {
  std::size_t total = 0;
  std::size_t last = 0;
  QString beforeHalfASecond = QStringLiteral("unseen");
  QString pastHalfASecond;
  bool busy = false;
  form_->FilterEdt->setText(QStringLiteral("A"));
  form_->DrawWatch->SetStepHook([&](std::size_t reached, std::size_t all) {
    total = all;
    last = reached;
    if (reached == 3) {
      beforeHalfASecond = form_->statusBar()->currentMessage();
      busy = QApplication::overrideCursor() != nullptr &&
             QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      now_ += DrawingWatch::kShowAfter;
    }
    if (reached == 5) {
      pastHalfASecond = form_->statusBar()->currentMessage();
      // Where the filter would take it, were it not the drawing's.
      QTest::keyClick(form_->FilterEdt, Qt::Key_Escape);
    }
  });
  ClickItem(form_->LST, 0);
  ASSERT_GT(total, 5u);
  EXPECT_TRUE(busy) << "no wait cursor while drawing";
  EXPECT_EQ(beforeHalfASecond, "");
  // Told from the step at which half a second had passed on.
  EXPECT_EQ(pastHalfASecond, DrawingWatch::ProgressText(3, total));
  EXPECT_TRUE(pastHalfASecond.startsWith(QStringLiteral("Drawing... ")))
      << pastHalfASecond.toStdString();
  // Stopped at the element where Escape came: nothing after it was drawn.
  EXPECT_EQ(last, 5u);
  EXPECT_NE(form_->I->Shown(), whole_) << "drawn whole in spite of Escape";
  EXPECT_FALSE(form_->I->Note().isEmpty()) << "the picture does not say it was stopped";
  EXPECT_EQ(form_->statusBar()->currentMessage(), "Drawing stopped");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form_->FilterEdt->text(), "A") << "Escape went on to the filter";

  // The window goes on as before: another part, then this one again, drawn whole.
  form_->DrawWatch->SetStepHook({});
  form_->FilterEdt->clear();
  ClickItem(form_->LST, 1);
  EXPECT_EQ(form_->State().CurItemName, "'SMALL.pac'");
  EXPECT_TRUE(form_->I->Note().isEmpty());
  ClickItem(form_->LST, 0);
  EXPECT_EQ(form_->I->Shown(), whole_);
}

TEST_P(HugeDrawingTest, TextFromAnInputMethodWaitsOutTheDrawingAsKeysDo) {
  QString typed = QStringLiteral("unseen");
  form_->DrawWatch->SetStepHook([&](std::size_t reached, std::size_t) {
    if (reached == 3) now_ += DrawingWatch::kShowAfter;
    if (reached == 5) {
      QTest::keyClick(form_->FilterEdt, Qt::Key_B);
      QInputMethodEvent composed;
      composed.setCommitString(QStringLiteral("C"));
      QApplication::sendEvent(form_->FilterEdt, &composed);
      typed = form_->FilterEdt->text();
    }
  });
  ClickItem(form_->LST, 0);
  EXPECT_EQ(typed, "") << "the text reached the filter while drawing";
  EXPECT_EQ(form_->I->Shown(), whole_);
}

TEST_P(HugeDrawingTest, AQuickDrawingShowsNoProgress) {
  bool told = false;
  form_->DrawWatch->SetStepHook([&](std::size_t, std::size_t) {
    told = told || !form_->statusBar()->currentMessage().isEmpty();
  });
  ClickItem(form_->LST, 0);
  EXPECT_FALSE(told);
  EXPECT_EQ(form_->I->Shown(), whole_);
  EXPECT_TRUE(form_->I->Note().isEmpty());
}

TEST_P(HugeDrawingTest, APartChosenWhileOneDrawsStopsItAndIsDrawnInstead) {
  bool asked = false;
  form_->DrawWatch->SetStepHook([&](std::size_t reached, std::size_t) {
    if (reached == 3 && !asked) {
      asked = true;
      now_ += DrawingWatch::kShowAfter;
    }
    if (reached == 4 && asked && form_->State().CurItemName == "'MANY.pac'") {
      // As a reload of the file does while the events are handled.
      form_->LST->SetCurrentRow(1);
    }
  });
  ClickItem(form_->LST, 0);
  ASSERT_TRUE(asked);
  EXPECT_EQ(form_->State().CurItemName, "'SMALL.pac'");
  EXPECT_TRUE(form_->I->Note().isEmpty()) << "the one that followed was drawn whole";
  EXPECT_NE(form_->I->Shown(), whole_);
}

INSTANTIATE_TEST_SUITE_P(BothDrawings, HugeDrawingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Complete" : "Classic"; });

class ZoomedRegionTest : public testing::WindowTest {};

TEST_F(ZoomedRegionTest, AtEightTimesOnlyWhatThePaneShowsIsDrawn) {
  AddScript("many.scr", ManyWires());
  OpenOn("many.scr");
  form_->resize(700, 600);
  QApplication::processEvents();
  const LineList lines = form_->State().FileLines->SectionLines(form_->State().CurPac);
  const RendererState before = form_->PreviewState();
  form_->Zoom->ZoomTo(8);
  QApplication::processEvents();
  QScrollArea* pane = form_->SB;

  // The whole picture at eight times, drawn apart, to compare with.
  RendererState state = before;
  QImage whole = NewPreviewImage(8);
  RenderSection(lines, whole, state);

  for (const bool farCorner : {false, true}) {
    if (farCorner) {
      pane->horizontalScrollBar()->setValue(pane->horizontalScrollBar()->maximum());
      pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
      QApplication::processEvents();
    }
    const QImage& shown = form_->I->Shown();
    // The pane as large as it gets, without scroll bars, and the margin around it.
    const QSize room =
        pane->maximumViewportSize() + 2 * QSize(PreviewPicture::kMargin, PreviewPicture::kMargin);
    EXPECT_LE(shown.width(), room.width()) << "more than the pane shows is held";
    EXPECT_LE(shown.height(), room.height());
    EXPECT_TRUE(form_->I->DrawnAsWanted()) << farCorner;
    const QRect seen = form_->I->visibleRegion().boundingRect();
    EXPECT_TRUE(QRect(shown.offset(), shown.size()).contains(seen)) << farCorner;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        differing += shown.pixel(x, y) != whole.pixel(shown.offset() + QPoint(x, y));
      }
    }
    EXPECT_EQ(differing, 0) << "drawn otherwise than the whole picture, far corner " << farCorner;
  }
}

}  // namespace
}  // namespace tarvik
