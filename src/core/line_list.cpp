#include "core/line_list.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tarvik {
namespace {

// Splits text fed in pieces; a CR at the end of one piece and an LF at the start of the next
// still make one break.
class LineSplitter {
 public:
  explicit LineSplitter(LineList& lines) : lines_(lines) {}

  // Returns false once a NUL byte has ended the text.
  bool Feed(std::string_view piece) {
    std::size_t i = 0;
    if (skip_lf_ && !piece.empty()) {
      if (piece[0] == '\n') i = 1;
      skip_lf_ = false;
    }
    while (i < piece.size()) {
      const std::size_t brk = piece.find_first_of(std::string_view("\r\n\0", 3), i);
      if (brk == std::string_view::npos) {
        partial_.append(piece.substr(i));
        return true;
      }
      partial_.append(piece.substr(i, brk - i));
      if (piece[brk] == '\0') return false;
      EndLine();
      i = brk + 1;
      if (piece[brk] == '\r') {
        if (i < piece.size()) {
          if (piece[i] == '\n') ++i;
        } else {
          skip_lf_ = true;
        }
      }
    }
    return true;
  }

  void Finish() {
    if (!partial_.empty()) EndLine();
  }

 private:
  void EndLine() {
    lines_.push_back(std::move(partial_));
    partial_.clear();
  }

  LineList& lines_;
  std::string partial_;
  bool skip_lf_ = false;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string Describe(const std::string& path, const char* what, int error) {
  return "Cannot " + std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

}  // namespace

LineList SplitLines(std::string_view text) {
  LineList lines;
  LineSplitter splitter(lines);
  splitter.Feed(text);
  splitter.Finish();
  return lines;
}

LoadResult LoadLineList(const std::string& path) {
  LoadResult result;
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    result.error = Describe(path, "open", errno != 0 ? errno : ENOENT);
    return result;
  }
  // Reading in pieces keeps the peak memory close to the size of the lines themselves.
  constexpr std::size_t kPieceSize = 1 << 20;
  auto piece = std::make_unique<char[]>(kPieceSize);
  LineSplitter splitter(result.lines);
  for (;;) {
    const std::size_t got = std::fread(piece.get(), 1, kPieceSize, file.get());
    if (got > 0 && !splitter.Feed(std::string_view(piece.get(), got))) break;
    if (got < kPieceSize) {
      if (std::ferror(file.get())) {
        result.lines = LineList();
        result.error = Describe(path, "read", errno != 0 ? errno : EIO);
        return result;
      }
      break;
    }
  }
  splitter.Finish();
  return result;
}

}  // namespace tarvik
