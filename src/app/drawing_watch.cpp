/*
 * Runs one drawing under a progress whose callback is Step. Watch sets the start time and
 * progress_. Once kShowAfter has passed, Step shows the percentage and lets the event loop run.
 * eventFilter, installed only from that first shown step, swallows user input and turns Escape
 * into Cancel. Watch removes the filter and clears the status line only when shown_ says they were
 * set up.
 */
#include "app/drawing_watch.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStatusBar>

#include "app/busy_cursor.h"
#include "app/input_held_back.h"
#include "core/numeric.h"

namespace tarvik {
DrawingWatch::DrawingWatch(QStatusBar* statusBar, QObject* parent)
    : QObject(parent),
      statusBar_(statusBar),
      clock_([] { return std::chrono::steady_clock::now(); }) {}

QString DrawingWatch::ProgressText(std::size_t reached, std::size_t total) {
  // An empty drawing reads as whole: total 0 gives 100%, while reached 21 of 50 gives 42%.
  const double part = total == 0 ? 1 : static_cast<double>(reached) / static_cast<double>(total);
  return QStringLiteral("Drawing... %1% (Escape stops it)").arg(RoundToInt(100 * part));
}

bool DrawingWatch::Watch(const std::function<bool(DrawingProgress&)>& draw) {
  const BusyCursor busy;
  DrawingProgress progress([this](std::size_t reached, std::size_t total) { Step(reached, total); },
                           every_);
  progress_ = &progress;
  started_ = clock_();
  lastTurn_ = started_;
  shown_ = false;
  // A draw that returns true after Cancel still counts as stopped.
  const bool whole = draw(progress) && !progress.Cancelled();
  progress_ = nullptr;
  if (shown_) {
    qApp->removeEventFilter(this);
    statusBar_->clearMessage();
  }
  shown_ = false;
  return whole;
}

void DrawingWatch::Cancel() {
  if (progress_ != nullptr) progress_->Cancel();
}

void DrawingWatch::Step(std::size_t reached, std::size_t total) {
  if (hook_) hook_(reached, total);
  const auto now = clock_();
  if (now - started_ < kShowAfter || (shown_ && now - lastTurn_ < kTurnEvery)) return;
  if (!shown_) {
    shown_ = true;
    qApp->installEventFilter(this);
  }
  lastTurn_ = now;
  statusBar_->showMessage(ProgressText(reached, total));
  // The status line and the picture are painted, the window answers; input is ignored but Escape.
  QApplication::processEvents();
}

bool DrawingWatch::eventFilter(QObject* watched, QEvent* event) {
  // Outside a drawing, and for input other than the user's, events pass on untouched.
  if (progress_ == nullptr || !InputHeldBack::IsUserInput(event)) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Cancel();
  }
  return true;
}

}  // namespace tarvik
