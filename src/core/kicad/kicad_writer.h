// The lines of a KiCad file as they are written, with a note of each thing KiCad cannot hold
// exactly at the part line of the element being written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvik {

// Something KiCad cannot hold exactly, at a line of the part (its edit line 0).
struct KicadNote {
  std::size_t Line = 0;
  std::string What;
};

class KicadWriter {
 public:
  // Every line is indented by indent.
  explicit KicadWriter(std::string_view indent) : indent_(indent) {}

  void StartElement(std::size_t line) { line_ = line; }
  void Note(std::string what) { notes_.push_back({line_, std::move(what)}); }
  void Line(std::string_view text) {
    out_ += indent_;
    out_ += text;
    out_ += '\n';
  }
  void Raw(std::string_view text) { out_ += text; }
  std::string TakeText() { return std::exchange(out_, {}); }
  std::vector<KicadNote> TakeNotes() { return std::exchange(notes_, {}); }

 private:
  std::string indent_;
  std::string out_;
  std::vector<KicadNote> notes_;
  std::size_t line_ = 0;
};

}  // namespace tarvik
