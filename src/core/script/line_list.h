// A script held as a list of lines of raw bytes, and loading one from a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

// An ordered list of text lines, addressed from 0. The bytes of all lines live in a few blocks
// owned by the list rather than in one allocation per line: a script of a million lines
// loads, indexes and is released without a million calls to the allocator.
//
// A list may instead hold its lines as views into bytes that another owner keeps, a script's
// whole text, and share that owner: a part of a huge script then costs its views, not a copy of
// its bytes. Lines joined or pushed back are copied into the list's own blocks as ever.
//
// A copy shares the lines and the blocks of the list it copies until either changes its lines:
// a part shown in several places costs its lines once.
class LineList {
 public:
  using const_iterator = std::vector<std::string_view>::const_iterator;

  LineList() = default;
  LineList(std::initializer_list<std::string_view> lines);
  // The lines of text, split as SplitLines splits it, as views into text, whose bytes owner
  // keeps unchanged for as long as it lives.
  static LineList ViewsInto(std::string_view text, std::shared_ptr<const void> owner);
  LineList(const LineList& other);
  LineList& operator=(const LineList& other);
  LineList(LineList&& other) noexcept = default;
  LineList& operator=(LineList&& other) noexcept = default;

  std::size_t size() const { return Views().size(); }
  bool empty() const { return Views().empty(); }
  std::string_view operator[](std::size_t i) const { return Views()[i]; }
  std::string_view front() const { return Views().front(); }
  std::string_view back() const { return Views().back(); }
  const_iterator begin() const { return Views().begin(); }
  const_iterator end() const { return Views().end(); }

  // Lines [first, last), sharing their bytes with this list rather than copying them.
  LineList Slice(std::size_t first, std::size_t last) const;

  void push_back(std::string_view line);
  void clear();
  // Keeps the first `count` lines; removes lines [first, last). The bytes of the lines removed
  // stay with the list until it goes.
  void Truncate(std::size_t count);
  void Erase(std::size_t first, std::size_t last);

  // Building the next line piece by piece, without a copy per piece.
  void AppendToOpenLine(std::string_view piece);
  bool HasOpenLine() const { return openLength_ > 0; }
  void CloseOpenLine();

  // Every line whose last byte is `mark` becomes itself without that byte followed by the next
  // line, again and again while the result ends with `mark`; the last line has no next line
  // and stays as it is. Runs in time linear in the text.
  void JoinLinesEndingWith(char mark);

  // Whether the line's bytes are another owner's, shared by this list, rather than a copy.
  bool Shares(std::string_view line) const;

  friend bool operator==(const LineList& a, const LineList& b) { return a.Views() == b.Views(); }

 private:
  // Makes room for `extra` more bytes after the open line, moving it to a new block if needed.
  void Reserve(std::size_t extra);
  std::string_view OpenLine() const { return {free_, openLength_}; }
  const std::vector<std::string_view>& Views() const;
  // The lines to change: this list's own, no longer shared with a copy.
  std::vector<std::string_view>& OwnViews();

  std::shared_ptr<std::vector<std::string_view>> lines_;  // shared with copies until changed
  std::vector<std::shared_ptr<char[]>> blocks_;           // shared with copies
  char* free_ = nullptr;  // start of the open line, and of the free room of the last block
  std::size_t room_ = 0;  // bytes free from free_ to the end of the last block
  std::size_t openLength_ = 0;
  std::size_t blockSize_ = 0;          // of the last block
  std::shared_ptr<const void> owner_;  // of the shared bytes, if any
  std::string_view shared_;
};

// Splits text at CR LF, lone CR and lone LF. A break at the very end adds no empty line; a NUL
// byte ends the text. Bytes are kept as they are.
LineList SplitLines(std::string_view text);

// Either the file's lines, or an error that names the file and the reason.
struct LoadResult {
  LineList Lines;
  std::string Error;
  bool TooLarge = false;  // failed because the file holds more bytes than allowed
  bool Ok() const { return Error.empty(); }
};

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Reads the whole file, failing once more than maxBytes have been read; on any failure the
// result holds no lines, only the error.
LoadResult LoadLineList(const std::string& path, std::uint64_t maxBytes = kNoSizeLimit);

// As LoadLineList, but refuses pipes, sockets and devices, whose reading could wait forever
// for a writer or never end, and a file whose size is above maxBytes before reading it; a folder
// is still reported by the reading itself.
LoadResult LoadScriptFile(const std::string& path, std::uint64_t maxBytes = kNoSizeLimit);

}  // namespace tarvik
