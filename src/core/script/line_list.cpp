#include "core/script/line_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/script/file_bytes.h"

namespace tarvik {
namespace {

// Splits text fed in pieces; a CR at the end of one piece and an LF at the start of the next
// still make one break.
class LineSplitter {
 public:
  // Views: fed the whole text in one piece, each line is a view into it, as LineList::ViewsInto
  // wants, not a copy.
  explicit LineSplitter(LineList& lines, std::vector<std::string_view>* views = nullptr)
      : lines_(lines), views_(views) {}

  // Returns false once a NUL byte has ended the text.
  bool Feed(std::string_view piece) {
    std::size_t i = 0;
    if (skipLf_ && !piece.empty()) {
      if (piece[0] == '\n') i = 1;
      skipLf_ = false;
    }
    std::size_t nextLf = 0;
    while (i < piece.size()) {
      const std::size_t brk = NextBreak(piece, i, nextLf);
      if (brk == std::string_view::npos) {
        Take(piece.substr(i), false);
        return true;
      }
      if (piece[brk] == '\0') {
        Take(piece.substr(i, brk - i), false);
        return false;
      }
      Take(piece.substr(i, brk - i), true);
      i = brk + 1;
      if (piece[brk] == '\r') {
        if (i < piece.size()) {
          if (piece[i] == '\n') ++i;
        } else {
          skipLf_ = true;
        }
      }
    }
    return true;
  }

  void Finish() {
    if (lines_.HasOpenLine()) EndLine();
  }

 private:
  // Position of the first CR, LF or NUL from `from` on, or npos. LF breaks are by far the most
  // common: one memchr finds the next LF, and only the stretch before it is searched for CR and
  // NUL. The LF found is kept in nextLf, so CR-only text does not search the rest of the piece
  // again for every line.
  static std::size_t NextBreak(std::string_view piece, std::size_t from, std::size_t& nextLf) {
    if (nextLf < from || nextLf == 0) {
      const void* lf = std::memchr(piece.data() + from, '\n', piece.size() - from);
      nextLf =
          lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - piece.data()) : piece.size();
    }
    const char* begin = piece.data() + from;
    std::size_t first = nextLf - from;
    if (const void* cr = std::memchr(begin, '\r', first)) {
      first = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    }
    if (const void* nul = std::memchr(begin, '\0', first)) {
      first = static_cast<std::size_t>(static_cast<const char*>(nul) - begin);
    }
    return from + first == piece.size() ? std::string_view::npos : from + first;
  }

  void EndLine() { lines_.CloseOpenLine(); }

  // The bytes of a line up to where the piece breaks it (ended) or ends.
  void Take(std::string_view bytes, bool ended) {
    if (views_ == nullptr) {
      lines_.AppendToOpenLine(bytes);
      if (ended) EndLine();
    } else if (ended || !bytes.empty()) {
      views_->push_back(bytes);
    }
  }

  LineList& lines_;
  std::vector<std::string_view>* views_;
  bool skipLf_ = false;
};

LoadResult TooLarge(const std::string& path, std::uint64_t maxBytes) {
  LoadResult result;
  result.Error = SizeLimitError(path, maxBytes);
  result.TooLarge = true;
  return result;
}

}  // namespace

LineList::LineList(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

LineList LineList::ViewsInto(std::string_view text, std::shared_ptr<const void> owner) {
  LineList lines;
  lines.owner_ = std::move(owner);
  lines.shared_ = text;
  // Counted first: a vector grown by doubling would hold up to three times its views at once.
  const std::size_t end = std::min(text.find('\0'), text.size());
  std::vector<std::string_view>& views = lines.OwnViews();
  views.reserve(static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n')) + 1);
  LineSplitter(lines, &views).Feed(text.substr(0, end));
  return lines;
}

// The open line, if any, is not part of the copy, which starts a block of its own for any line
// it gains: the blocks shared are only read.
LineList::LineList(const LineList& other)
    : lines_(other.lines_),
      blocks_(other.blocks_),
      blockSize_(other.blockSize_),
      owner_(other.owner_),
      shared_(other.shared_) {}

LineList LineList::Slice(std::size_t first, std::size_t last) const {
  LineList slice(*this);
  last = std::min(last, size());
  if (first >= last) return LineList();
  slice.lines_ = std::make_shared<std::vector<std::string_view>>(
      Views().begin() + static_cast<std::ptrdiff_t>(first),
      Views().begin() + static_cast<std::ptrdiff_t>(last));
  return slice;
}

const std::vector<std::string_view>& LineList::Views() const {
  static const std::vector<std::string_view> kNone;
  return lines_ ? *lines_ : kNone;
}

std::vector<std::string_view>& LineList::OwnViews() {
  if (!lines_) {
    lines_ = std::make_shared<std::vector<std::string_view>>();
  } else if (lines_.use_count() > 1) {
    lines_ = std::make_shared<std::vector<std::string_view>>(*lines_);
  }
  return *lines_;
}

bool LineList::Shares(std::string_view line) const {
  if (!owner_) return false;
  const std::less_equal<const char*> notAfter;
  return notAfter(shared_.data(), line.data()) &&
         notAfter(line.data() + line.size(), shared_.data() + shared_.size());
}

LineList& LineList::operator=(const LineList& other) {
  if (this != &other) *this = LineList(other);
  return *this;
}

void LineList::push_back(std::string_view line) {
  AppendToOpenLine(line);
  CloseOpenLine();
}

void LineList::clear() {
  *this = LineList();
}

void LineList::Truncate(std::size_t count) {
  if (count < size()) OwnViews().resize(count);
}

void LineList::Erase(std::size_t first, std::size_t last) {
  last = std::min(last, size());
  if (first >= last) return;
  std::vector<std::string_view>& views = OwnViews();
  views.erase(views.begin() + static_cast<std::ptrdiff_t>(first),
              views.begin() + static_cast<std::ptrdiff_t>(last));
}

void LineList::Reserve(std::size_t extra) {
  if (extra <= room_ - openLength_) return;
  // Blocks grow from a page to 1 MiB: a section of a few lines takes little, a whole script
  // few blocks.
  constexpr std::size_t kFirstBlockSize = 4096;
  constexpr std::size_t kLargestBlockSize = 1 << 20;
  const std::size_t needed = openLength_ + extra;
  const std::size_t next =
      blocks_.empty() ? kFirstBlockSize : std::min(kLargestBlockSize, 2 * blockSize_);
  const std::size_t size = std::max(next, needed + needed / 2);
  std::shared_ptr<char[]> block = std::make_shared_for_overwrite<char[]>(size);
  if (openLength_ > 0) std::memcpy(block.get(), free_, openLength_);
  // A block that holds nothing but the open line is replaced rather than kept, so one very
  // long line costs about twice its size, not the sum of every block it outgrew.
  const bool onlyOpenLine = !blocks_.empty() && free_ == blocks_.back().get();
  free_ = block.get();
  room_ = size;
  blockSize_ = size;
  if (onlyOpenLine) {
    blocks_.back() = std::move(block);
  } else {
    blocks_.push_back(std::move(block));
  }
}

void LineList::AppendToOpenLine(std::string_view piece) {
  if (piece.empty()) return;
  Reserve(piece.size());
  std::memcpy(free_ + openLength_, piece.data(), piece.size());
  openLength_ += piece.size();
}

void LineList::CloseOpenLine() {
  OwnViews().push_back(OpenLine());
  free_ += openLength_;
  room_ -= openLength_;
  openLength_ = 0;
}

void LineList::JoinLinesEndingWith(char mark) {
  if (empty()) return;
  std::vector<std::string_view>& lines = OwnViews();
  const std::size_t count = lines.size();
  std::size_t write = 0;
  std::size_t read = 0;
  while (read < count) {
    std::string_view line = lines[read++];
    if (line.empty() || line.back() != mark || read == count) {
      lines[write++] = line;
      continue;
    }
    // The joined line is built after everything else; the views it is built from stay valid.
    AppendToOpenLine(line);
    while (HasOpenLine() && OpenLine().back() == mark && read < count) {
      --openLength_;
      AppendToOpenLine(lines[read++]);
    }
    lines[write++] = OpenLine();
    free_ += openLength_;
    room_ -= openLength_;
    openLength_ = 0;
  }
  lines.resize(write);
}

LineList SplitLines(std::string_view text) {
  LineList lines;
  LineSplitter splitter(lines);
  splitter.Feed(text);
  splitter.Finish();
  return lines;
}

LoadResult LoadLineList(const std::string& path, std::uint64_t maxBytes) {
  LoadResult result;
  const FileDescriptor file = OpenToRead(path, result.Error);
  if (file.Get() < 0) return result;
  // Reading in pieces keeps the peak memory close to the size of the lines themselves.
  constexpr std::size_t kPieceSize = 1 << 20;
  auto piece = std::make_unique<char[]>(kPieceSize);
  LineSplitter splitter(result.Lines);
  std::uint64_t total = 0;
  for (;;) {
    const ssize_t got = ReadWaiting(file.Get(), piece.get(), kPieceSize);
    if (got == 0) break;
    if (got < 0) {
      result.Lines = LineList();
      result.Error = ReadError(path, errno);
      return result;
    }
    total += static_cast<std::uint64_t>(got);
    // Counted as read, for a file that grows while it is read or tells no size.
    if (total > maxBytes) return TooLarge(path, maxBytes);
    if (!splitter.Feed(std::string_view(piece.get(), static_cast<std::size_t>(got)))) break;
  }
  splitter.Finish();
  return result;
}

LoadResult LoadScriptFile(const std::string& path, std::uint64_t maxBytes) {
  LoadResult result;
  result.Error = SpecialFileError(path);
  if (!result.Ok()) return result;
  // Refused before reading, rather than after reading up to the limit.
  if (FileSizeAbove(path, maxBytes)) return TooLarge(path, maxBytes);
  return LoadLineList(path, maxBytes);
}

}  // namespace tarvik
