// Joins continued lines as they come, the same way wherever a script is read: a line that ends
// with "\" goes on with the next, again while the joined line ends with "\". The last line has
// none to go on to and keeps its "\".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

class LineJoiner {
 public:
  // A whole line: the line as given, or the joined one (valid until the next call), with the
  // offset of its first piece.
  struct Whole {
    std::string_view Text;
    std::size_t Offset = 0;
    bool Joined = false;
  };

  // The whole line this line completes, if it completes one.
  std::optional<Whole> Add(std::string_view line, std::size_t offset);
  // The line still waiting for the one it continues on when the text ends.
  std::optional<Whole> Finish();
  bool Joining() const { return joining_; }

 private:
  std::string joined_;
  std::size_t offset_ = 0;
  bool joining_ = false;
};

}  // namespace tarvik
