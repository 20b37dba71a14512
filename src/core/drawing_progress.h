// How far a drawing has come, and a way to stop it: the drawing loops count each element (a line
// of the classic drawing, a shape of the complete one) and stop between two elements once the
// drawing is cancelled. Whoever watches the drawing is told every so many elements.
#pragma once

#include <cstddef>
#include <functional>

namespace tarvik {

class DrawingProgress {
 public:
  // Told with the elements reached and the total, every `every` elements and once more at the
  // end; it may cancel the drawing.
  using Watcher = std::function<void(std::size_t done, std::size_t total)>;
  static constexpr std::size_t kEvery = 256;

  explicit DrawingProgress(Watcher watcher = {}, std::size_t every = kEvery);

  // A drawing of total elements starts; the count starts again from none.
  void Start(std::size_t total);
  // The drawing goes on to its next element. False once the drawing is cancelled: draw that
  // element and those after it no more.
  bool Next();
  // The drawing went through to its end.
  void Finish();

  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }
  std::size_t Done() const { return done_; }
  std::size_t Total() const { return total_; }

 private:
  Watcher watcher_;
  std::size_t every_;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
  bool cancelled_ = false;
};

// Next() on a progress that may be missing: true without one.
inline bool NextElement(DrawingProgress* progress) {
  return progress == nullptr || progress->Next();
}

}  // namespace tarvik
