// Watching the preview while it draws: the wait cursor for as long as it does; once it has taken
// longer than kShowAfter, the status line tells how far it has come ("Drawing... 42%") and the
// window takes its turn between elements, all input ignored but Escape, which stops the
// drawing. The clock is the watch's own, so that a test decides when the time has passed.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>

#include "core/drawing_progress.h"

class QStatusBar;

namespace tarvik {

class DrawingWatch : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Told at every step of a drawing, before the watch looks at the clock (for tests: a drawing
  // held there at an element of the test's choice).
  using StepHook = std::function<void(std::size_t reached, std::size_t total)>;

  static constexpr std::chrono::milliseconds kShowAfter{500};
  // The window takes its turn at most this often.
  static constexpr std::chrono::milliseconds kTurnEvery{50};

  DrawingWatch(QStatusBar* statusBar, QObject* parent);

  // Runs draw with a progress of its own, watched; false when it was stopped.
  bool Watch(const std::function<bool(DrawingProgress&)>& draw);
  bool Drawing() const { return progress_ != nullptr; }
  // Stops the drawing under way at its next element.
  void Cancel();

  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetStepHook(StepHook hook) { hook_ = std::move(hook); }
  // Elements between two steps.
  void SetStepEvery(std::size_t every) { every_ = every; }

  // What the status line says while the drawing is watched.
  static QString ProgressText(std::size_t reached, std::size_t total);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(std::size_t reached, std::size_t total);

  QStatusBar* statusBar_;
  Clock clock_;
  StepHook hook_;
  std::size_t every_ = DrawingProgress::kEvery;
  DrawingProgress* progress_ = nullptr;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastTurn_;
  bool shown_ = false;
};

}  // namespace tarvik
