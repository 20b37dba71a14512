#include "core/script/script_index.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "core/script/first_word.h"
#include "core/script/line_joiner.h"
#include "core/script/line_splitter.h"
#include "core/script/script_words.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

static_assert(PaddedBytes::kPadding >= kLineScanBlock);

// The first byte is tested before the rest is compared: nearly every line fails on it.
bool StartsWith(std::string_view line, std::string_view prefix) {
  return !line.empty() && line[0] == prefix[0] && line.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// The first CR or LF at or after `at`, or `end`; the text is padded past its end.
std::size_t BreakAfter(const char* text, std::size_t at, std::size_t end) {
  for (std::size_t block = at; block < end; block += kLineScanBlock) {
    const std::uint32_t mask = BreakMask(text + block);
    if (mask != 0) return std::min(end, block + static_cast<std::size_t>(std::countr_zero(mask)));
  }
  return end;
}

}  // namespace

// The one pass over the text: lines, continued lines, the grid unit, "Edit " lines and the
// descriptions of the sections they open, as the reference finds them. The text comes in one
// piece or in several; a line may run from one piece into the next.
class ScriptIndexer {
 public:
  // With viewsIntoPieces, the pieces stay where they are for the index's life, and the index
  // keeps views into them instead of copies.
  ScriptIndexer(ScriptIndex& index, bool viewsIntoPieces)
      : index_(index), viewsIntoPieces_(viewsIntoPieces) {}

  // Scans the next piece of the text, which lies `offset` bytes into it; kLineScanBlock bytes
  // past its end must be readable. False once a NUL has ended the text.
  bool Feed(const char* piece, std::size_t size, std::size_t offset) {
    return splitter_.Feed(piece, size, offset);
  }

  // The text ends at `end` without a NUL; a break at its very end adds no line.
  void Finish(std::size_t end) { splitter_.Finish(end); }

  // What the splitter asks and tells.

  // Most lines draw something and matter here only to the count: one that continues no line and
  // is not continued, begins no "Edit ", "Description" or "grid " line, has no first word that may
  // be "edit" or "description" in any case, and lies outside any description. Telling them by a
  // few bytes keeps the pass at memory speed.
  bool OnlyCounts(const char* line, std::size_t size) const {
    if (size == 0 || joiner_.Joining() || state_ == kInDescription || line[size - 1] == '\\')
      return false;
    if (!gridFound_ && (line[0] == 'g' || line[0] == 'G')) return false;
    std::size_t first = 0;
    while (first < size && IsScriptBlank(line[first])) ++first;
    const char letter = first < size ? LowerAsciiByte(line[first]) : '\0';
    return letter != 'e' && letter != 'd';
  }

  void Counted() {
    if (index_.lineCount_ != INT32_MAX) ++index_.lineCount_;
  }

  void Line(std::string_view line, std::size_t offset, bool inPiece) {
    PhysicalLine(line, offset, inPiece && viewsIntoPieces_);
  }

  void End(std::size_t end) {
    if (const std::optional<LineJoiner::Whole> last = joiner_.Finish()) {
      JoinedLine(last->Text, last->Offset, false);
    }
    index_.textEnd_ = end;
  }

 private:
  // A line as loaded, without its break; lines ending with "\" are joined with the next.
  void PhysicalLine(std::string_view line, std::size_t offset, bool inPiece) {
    if (!gridFound_ && !line.empty() && (line[0] == 'g' || line[0] == 'G')) CheckGrid(line);
    if (const std::optional<LineJoiner::Whole> whole = joiner_.Add(line, offset)) {
      JoinedLine(whole->Text, whole->Offset, inPiece && !whole->Joined);
    }
  }

  void CheckGrid(std::string_view line) {
    if (LowerAscii(line.substr(0, 5)) != "grid ") return;
    index_.gridUnit_ = DetectGridUnit(LineList{line});
    gridFound_ = true;
  }

  // BuildPacList's state machine, run for every "Edit " line whatever its kind: the description
  // of a section depends only on its own lines, so one pass serves packages and symbols alike.
  void JoinedLine(std::string_view line, std::size_t offset, bool inPiece) {
    // Line numbers are 32-bit, and BuildPacList looks at no line beyond them.
    if (index_.lineCount_ == INT32_MAX) return;
    const std::int32_t number = index_.lineCount_++;
    if (index_.hasText_ && MayOpenPartOrDescription(line)) {
      index_.marked_.push_back({number, offset, MayOpenPart(line)});
    }
    if (StartsWith(line, "Edit ")) {
      ScriptIndex::EditLine edit{number, 0, 0, Contains(line, ".pac"), Contains(line, ".sym")};
      edit.Offset = offset;
      // A name longer than 4 GiB is cut there; no real line comes near.
      edit.TextSize = static_cast<std::uint32_t>(std::min<std::size_t>(line.size(), UINT32_MAX));
      if (!inPiece) {
        edit.TextCopied = true;
        edit.TextAt = index_.editTexts_.size();
        index_.editTexts_.resize(edit.TextAt + edit.TextSize);
        std::memcpy(index_.editTexts_.data() + edit.TextAt, line.data(), edit.TextSize);
      }
      index_.edits_.push_back(edit);
      state_ = kInside;
      return;
    }
    if (state_ == kOutside) return;
    if (StartsWith(line, "Description")) {
      state_ = kInDescription;
      ScriptIndex::EditLine& edit = index_.edits_.back();
      edit.DescrStart = number;
      if (edit.DescriptionLines == 0) edit.DescriptionOffset = offset;
      if (edit.DescriptionLines < 2) ++edit.DescriptionLines;
    }
    if (state_ == kInDescription && Contains(line, ";")) {
      index_.edits_.back().DescrEnd = number;
      state_ = kInside;
    }
  }

  ScriptIndex& index_;
  const bool viewsIntoPieces_;
  LineSplitter<ScriptIndexer> splitter_{*this};
  bool gridFound_ = false;
  LineJoiner joiner_;
  enum { kOutside, kInside, kInDescription } state_ = kOutside;
};

ScriptIndex::ScriptIndex(PaddedBytes bytes)
    : bytes_(std::make_shared<const PaddedBytes>(std::move(bytes))), hasText_(true) {
  // The padding's first zero byte is fed as the NUL that ends the text.
  ScriptIndexer(*this, true).Feed(bytes_->Data(), bytes_->Size() + 1, 0);
}

const PaddedBytes& ScriptIndex::Bytes() const {
  static const PaddedBytes kNone;
  return bytes_ ? *bytes_ : kNone;
}

ScriptIndex ScriptIndex::WithoutText(std::string_view text, std::size_t pieceSize) {
  ScriptIndex index;
  ScriptIndexer indexer(index, false);
  // One buffer for every piece, padded as a read buffer is.
  std::string piece(pieceSize + PaddedBytes::kPadding, '\0');
  for (std::size_t offset = 0; offset < text.size(); offset += pieceSize) {
    const std::string_view bytes = text.substr(offset, pieceSize);
    bytes.copy(piece.data(), bytes.size());
    if (!indexer.Feed(piece.data(), bytes.size(), offset)) return index;
  }
  indexer.Finish(text.size());
  return index;
}

RPacInfo ScriptIndex::RecordOf(std::size_t i) const {
  const EditLine& edit = edits_[i];
  RPacInfo record;
  record.LineStart = edit.Line;
  record.LineEnd = (i + 1 < edits_.size() ? edits_[i + 1].Line : lineCount_) - 1;
  record.DescrStart = edit.DescrStart;
  record.DescrEnd = edit.DescrEnd;
  record.Name = SectionName(TextOf(edit));
  return record;
}

void ScriptIndex::ListSections(int kind, PacNameList& names, PacRecordList& records) const {
  const std::size_t count = SectionCount(kind);
  names.clear();
  names.reserve(count);
  records.reserve(records.size() + count);
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    if (!Wanted(edits_[i], kind)) continue;
    auto record = std::make_unique<RPacInfo>(RecordOf(i));
    names.push_back({record->Name, record.get()});
    records.push_back(std::move(record));
  }
}

std::size_t ScriptIndex::SectionCount(int kind) const {
  return static_cast<std::size_t>(std::count_if(
      edits_.begin(), edits_.end(), [&](const EditLine& e) { return Wanted(e, kind); }));
}

RecordList ScriptIndex::SectionRecords(int kind) const {
  RecordList records;
  records.reserve(SectionCount(kind));
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    if (Wanted(edits_[i], kind)) records.push_back(RecordOf(i));
  }
  return records;
}

void ScriptIndex::ForEachName(int kind,
                              const std::function<void(std::string_view name)>& take) const {
  for (const EditLine& edit : edits_) {
    if (!Wanted(edit, kind)) continue;
    // As SectionName cuts it: from the 6th to the next-to-last character.
    const std::string_view text = TextOf(edit);
    take(text.size() <= 6 ? std::string_view() : text.substr(5, text.size() - 6));
  }
}

std::string_view ScriptIndex::TextOf(const EditLine& edit) const {
  if (edit.TextCopied) return {editTexts_.data() + edit.TextAt, edit.TextSize};
  return Bytes().View().substr(edit.Offset, edit.TextSize);
}

const ScriptIndex::EditLine* ScriptIndex::EditAt(std::int32_t lineStart) const {
  const auto found =
      std::lower_bound(edits_.begin(), edits_.end(), lineStart,
                       [](const EditLine& edit, std::int32_t line) { return edit.Line < line; });
  return found != edits_.end() && found->Line == lineStart ? &*found : nullptr;
}

LineList ScriptIndex::JoinedLinesBetween(std::size_t from, std::size_t to) const {
  if (!hasText_ || from >= to || to > textEnd_) return {};
  LineList lines = LineList::ViewsInto(Bytes().View().substr(from, to - from), bytes_);
  JoinContinuedLines(lines);
  return lines;
}

std::string_view ScriptIndex::Text() const {
  if (!hasText_) return {};
  return Bytes().View().substr(0, textEnd_);
}

void ScriptIndex::ForEachJoinedLine(
    const std::function<bool(std::string_view line, std::size_t offset)>& take) const {
  ForEachJoinedLineFrom(0, take);
}

void ScriptIndex::ForEachJoinedLineFrom(
    std::size_t from,
    const std::function<bool(std::string_view line, std::size_t offset)>& take) const {
  if (!hasText_) return;
  const char* const text = Bytes().Data();
  LineJoiner joiner;
  std::size_t at = from;
  while (at < textEnd_) {
    const std::size_t end = BreakAfter(text, at, textEnd_);
    const std::string_view line(text + at, end - at);
    const std::size_t offset = at;
    at = end + (end + 1 < textEnd_ && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    const std::optional<LineJoiner::Whole> whole = joiner.Add(line, offset);
    if (whole && !take(whole->Text, whole->Offset)) return;
  }
  if (const std::optional<LineJoiner::Whole> last = joiner.Finish()) take(last->Text, last->Offset);
}

std::string ScriptIndex::DescriptionOf(const RPacInfo& record) const {
  const EditLine* edit = hasText_ ? EditAt(record.LineStart) : nullptr;
  if (!edit) return {};
  // As BuildPacList gathers it over the section's lines: every line from one that begins with
  // "Description" to the next that holds a ";", however many such runs the section has; from the
  // first such line, and with one, to the end of its run.
  const auto next = static_cast<std::size_t>(edit - edits_.data()) + 1;
  const std::size_t end = next < edits_.size() ? edits_[next].Offset : textEnd_;
  const bool oneRun = edit->DescriptionLines == 1;
  std::string descr;
  bool inDescription = false;
  if (edit->DescriptionLines != 0) {
    ForEachJoinedLineFrom(edit->DescriptionOffset, [&](std::string_view line, std::size_t offset) {
      if (offset >= end) return false;
      if (StartsWith(line, "Description")) inDescription = true;
      if (!inDescription) return !oneRun;
      descr += line;
      inDescription = !Contains(line, ";");
      return true;
    });
  }
  return CleanDescr(std::move(descr));
}

LineList ScriptIndex::SectionLines(const RPacInfo& record) const {
  const EditLine* edit = hasText_ ? EditAt(record.LineStart) : nullptr;
  if (!edit) return {};
  const auto next = static_cast<std::size_t>(edit - edits_.data()) + 1;
  return RecordLinesBetween(record, edit->Offset,
                            next < edits_.size() ? edits_[next].Offset : textEnd_);
}

LineList ScriptIndex::RecordLinesBetween(const RPacInfo& record, std::size_t from,
                                         std::size_t to) const {
  // The section's own lines, counted from its first, less those past the record's last line and
  // those of its description: as CopyPacLines picks them, without copying them again.
  LineList lines = JoinedLinesBetween(from, to);
  const std::int64_t count = std::int64_t{record.LineEnd} - record.LineStart + 1;
  lines.Truncate(static_cast<std::size_t>(
      std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(lines.size()))));
  if (record.DescrStart > 0 && record.DescrStart <= record.DescrEnd) {
    const std::int64_t first = std::int64_t{record.DescrStart} - record.LineStart;
    const std::int64_t last = std::int64_t{record.DescrEnd} - record.LineStart;
    const auto size = static_cast<std::int64_t>(lines.size());
    const std::int64_t eraseFrom = std::clamp<std::int64_t>(first, 0, size);
    const std::int64_t eraseTo = std::clamp<std::int64_t>(last + 1, eraseFrom, size);
    lines.Erase(static_cast<std::size_t>(eraseFrom), static_cast<std::size_t>(eraseTo));
  }
  return lines;
}

LineList ScriptIndex::JoinedLines() const {
  if (!hasText_) return {};
  LineList lines = LineList::ViewsInto(Bytes().View().substr(0, textEnd_), bytes_);
  JoinContinuedLines(lines);
  return lines;
}

namespace {

using PieceTake = std::function<bool(const char* piece, std::size_t size, std::size_t offset)>;

// The file's bytes to take, in pieces, with no check made before reading.
ScannedFile ReadPieces(const std::string& path, std::uint64_t maxBytes, const PieceTake& take) {
  ScannedFile scanned;
  const WholeFile read = ReadFileInPieces(
      path,
      [&](const char* piece, std::size_t size) {
        const std::size_t offset = scanned.Size;
        scanned.Size += size;
        return take(piece, size, offset);
      },
      maxBytes);
  scanned.Error = read.Error;
  scanned.TooLarge = read.TooLarge;
  return scanned;
}

ScriptIndexResult IndexOfWholeFile(WholeFile file) {
  ScriptIndexResult result;
  if (file.Ok()) {
    result.Index = ScriptIndex(std::move(file.Bytes));
  } else {
    result.Error = std::move(file.Error);
    result.TooLarge = file.TooLarge;
  }
  return result;
}

// The index of a file, its text not kept, from what read hands on piece by piece.
ScriptIndexResult IndexOfPieces(const std::function<ScannedFile(const PieceTake&)>& read) {
  ScriptIndexResult result;
  ScriptIndexer indexer(result.Index, false);
  bool ended = false;
  const ScannedFile scanned = read([&](const char* piece, std::size_t size, std::size_t offset) {
    ended = !indexer.Feed(piece, size, offset);
    return !ended;
  });
  if (!scanned.Ok()) {
    result.Index = ScriptIndex();
    result.Error = scanned.Error;
    result.TooLarge = scanned.TooLarge;
    return result;
  }
  if (!ended) indexer.Finish(scanned.Size);
  return result;
}

// Refuses a pipe, a socket, a device or a file larger than maxBytes before any of it is read,
// rather than after reading up to the limit: true when refused, with the reason in result.
template <typename Result>
bool RefusedBeforeReading(const std::string& path, std::uint64_t maxBytes, Result& result) {
  result.Error = SpecialFileError(path);
  if (result.Ok() && FileSizeAbove(path, maxBytes)) {
    result.Error = SizeLimitError(path, maxBytes);
    result.TooLarge = true;
  }
  return !result.Ok();
}

}  // namespace

ScriptIndexResult ReadScriptIndex(const std::string& path, TextKept kept, std::uint64_t maxBytes) {
  if (kept == TextKept::kYes) return IndexOfWholeFile(ReadWholeFile(path, maxBytes));
  return IndexOfPieces([&](const PieceTake& take) { return ReadPieces(path, maxBytes, take); });
}

OpenedScript OpenScriptFile(const std::string& path, std::uint64_t maxBytes) {
  OpenedScript opened;
  opened.Path = path;
  if (RefusedBeforeReading(path, maxBytes, opened)) return opened;
  opened.File = OpenToRead(path, opened.Error);
  if (!opened.Ok()) return opened;
  // A folder opens; its reading fails. Told now, as its reading would tell it, so that nothing
  // is let go for it.
  struct stat status {};
  if (::fstat(opened.File.Get(), &status) == 0 && S_ISDIR(status.st_mode)) {
    opened.Error = FileError(path, "read", EISDIR);
    opened.File = FileDescriptor();
  }
  return opened;
}

ScriptIndexResult ReadScriptIndex(const OpenedScript& opened, std::uint64_t maxBytes) {
  ScriptIndexResult result;
  if (!opened.Ok()) {
    result.Error = opened.Error;
    result.TooLarge = opened.TooLarge;
    return result;
  }
  return IndexOfWholeFile(ReadWholeFile(opened.File, opened.Path, maxBytes));
}

ScannedFile ScanScriptFile(const std::string& path, std::uint64_t maxBytes, const PieceTake& take) {
  ScannedFile refused;
  if (RefusedBeforeReading(path, maxBytes, refused)) return refused;
  return ReadPieces(path, maxBytes, take);
}

ScriptIndexResult LoadScriptIndex(const std::string& path, TextKept kept, std::uint64_t maxBytes) {
  if (kept == TextKept::kYes) return ReadScriptIndex(OpenScriptFile(path, maxBytes), maxBytes);
  return IndexOfPieces([&](const PieceTake& take) { return ScanScriptFile(path, maxBytes, take); });
}

}  // namespace tarvik
