#include "core/script_index.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/utilit.h"

namespace tarvik {
namespace {

constexpr std::size_t kBlock = 16;
static_assert(PaddedBytes::kPadding >= kBlock);

// Bit i is set when byte i of the block at p is a CR, an LF or a NUL. One compare of 16 bytes at
// a time finds the line breaks several times faster than searching each line for each of the
// three bytes.
std::uint32_t BreakMask(const char* p) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i lf = _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'));
  const __m128i cr = _mm_cmpeq_epi8(block, _mm_set1_epi8('\r'));
  const __m128i nul = _mm_cmpeq_epi8(block, _mm_setzero_si128());
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(lf, cr), nul)));
#else
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < kBlock; ++i) {
    if (p[i] == '\n' || p[i] == '\r' || p[i] == '\0') mask |= 1u << i;
  }
  return mask;
#endif
}

// The first byte is tested before the rest is compared: nearly every line fails on it.
bool StartsWith(std::string_view line, std::string_view prefix) {
  return !line.empty() && line[0] == prefix[0] && line.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

}  // namespace

// The one pass over the text: lines, continued lines, the grid unit, "Edit " lines and the
// descriptions of the sections they open, as the reference finds them.
class ScriptIndexer {
 public:
  explicit ScriptIndexer(ScriptIndex& index) : index_(index), data_(index.bytes_.Data()) {}

  void Run() {
    // The buffer is padded with zero bytes, so the last block read always meets a NUL and ends
    // the text; a NUL inside the text ends it as well.
    std::size_t lineStart = 0;
    for (std::size_t block = 0;; block += kBlock) {
      for (std::uint32_t mask = BreakMask(data_ + block); mask != 0; mask &= mask - 1) {
        const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(mask));
        if (at < lineStart) continue;  // the LF of a CR LF, already passed
        if (data_[at] == '\0') {
          if (lineStart < at) PhysicalLine(lineStart, at, false);
          index_.textEnd_ = at;
          return;
        }
        std::size_t next = at + 1;
        if (data_[at] == '\r' && data_[next] == '\n') ++next;
        // A break at the very end of the text adds no line.
        PhysicalLine(lineStart, at, data_[next] != '\0');
        lineStart = next;
      }
    }
  }

 private:
  // A line as loaded, from begin up to its break; hasNext tells whether another line follows.
  void PhysicalLine(std::size_t begin, std::size_t end, bool hasNext) {
    const std::string_view piece(data_ + begin, end - begin);
    if (!gridFound_ && !piece.empty() && (piece[0] == 'g' || piece[0] == 'G')) CheckGrid(piece);
    if (!joining_) {
      if (piece.empty() || piece.back() != '\\' || !hasNext) return JoinedLine(piece, begin, true);
      // Continued lines are rare: they are joined in a buffer of their own, as the reference
      // joins them, including a joined line that ends with "\" again.
      joined_.assign(piece.substr(0, piece.size() - 1));
      joinedOffset_ = begin;
      joining_ = true;
      return;
    }
    joined_.append(piece);
    if (!joined_.empty() && joined_.back() == '\\' && hasNext) {
      joined_.pop_back();
      return;
    }
    joining_ = false;
    JoinedLine(joined_, joinedOffset_, false);
  }

  void CheckGrid(std::string_view piece) {
    if (LowerAscii(piece.substr(0, 5)) != "grid ") return;
    index_.gridUnit_ = DetectGridUnit(LineList{piece});
    gridFound_ = true;
  }

  // BuildPacList's state machine, run for every "Edit " line whatever its kind: the description
  // of a section depends only on its own lines, so one pass serves packages and symbols alike.
  void JoinedLine(std::string_view line, std::size_t offset, bool inText) {
    // Line numbers are 32-bit, and BuildPacList looks at no line beyond them.
    if (index_.lineCount_ == INT32_MAX) return;
    const std::int32_t number = index_.lineCount_++;
    if (StartsWith(line, "Edit ")) {
      if (!inText) {
        index_.joinedEditLines_.push_back(line);
        line = index_.joinedEditLines_.back();
      }
      index_.edits_.push_back(
          {number, 0, 0, Contains(line, ".pac"), Contains(line, ".sym"), offset, line});
      state_ = kInside;
      return;
    }
    if (state_ == kOutside) return;
    if (StartsWith(line, "Description")) {
      state_ = kInDescription;
      index_.edits_.back().DescrStart = number;
    }
    if (state_ == kInDescription && Contains(line, ";")) {
      index_.edits_.back().DescrEnd = number;
      state_ = kInside;
    }
  }

  ScriptIndex& index_;
  const char* data_;
  bool gridFound_ = false;
  bool joining_ = false;
  std::string joined_;
  std::size_t joinedOffset_ = 0;
  enum { kOutside, kInside, kInDescription } state_ = kOutside;
};

ScriptIndex::ScriptIndex(PaddedBytes bytes) : bytes_(std::move(bytes)) {
  ScriptIndexer(*this).Run();
}

void ScriptIndex::ListSections(int kind, PacNameList& names, PacRecordList& records) const {
  const bool symbols = kind == kSymbols;
  const auto wanted = [symbols](const EditLine& edit) {
    return symbols ? edit.Symbol : edit.Package;
  };
  const auto count = static_cast<std::size_t>(std::count_if(edits_.begin(), edits_.end(), wanted));
  names.clear();
  names.reserve(count);
  records.reserve(records.size() + count);
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    const EditLine& edit = edits_[i];
    if (!wanted(edit)) continue;
    auto record = std::make_unique<RPacInfo>();
    record->LineStart = edit.Line;
    record->LineEnd = (i + 1 < edits_.size() ? edits_[i + 1].Line : lineCount_) - 1;
    record->DescrStart = edit.DescrStart;
    record->DescrEnd = edit.DescrEnd;
    record->Name = SectionName(edit.Text);
    names.push_back({record->Name, record.get()});
    records.push_back(std::move(record));
  }
}

const ScriptIndex::EditLine* ScriptIndex::EditAt(std::int32_t lineStart) const {
  const auto found =
      std::lower_bound(edits_.begin(), edits_.end(), lineStart,
                       [](const EditLine& edit, std::int32_t line) { return edit.Line < line; });
  return found != edits_.end() && found->Line == lineStart ? &*found : nullptr;
}

LineList ScriptIndex::JoinedSectionLines(const EditLine& edit) const {
  const auto next = static_cast<std::size_t>(&edit - edits_.data()) + 1;
  const std::size_t end = next < edits_.size() ? edits_[next].Offset : textEnd_;
  LineList lines = SplitLines(bytes_.View().substr(edit.Offset, end - edit.Offset));
  JoinContinuedLines(lines);
  return lines;
}

void ScriptIndex::FillDescription(RPacInfo& record) const {
  const EditLine* edit = EditAt(record.LineStart);
  if (!edit) return;
  // The section alone, listed by the reference, holds just this section's record.
  LineList lines = JoinedSectionLines(*edit);
  PacNameList names;
  PacRecordList records;
  BuildPacList(lines, names, records, edit->Package ? kPackages : kSymbols);
  if (!records.empty()) record.Descr = std::move(records.front()->Descr);
}

LineList ScriptIndex::SectionLines(const RPacInfo& record) const {
  const EditLine* edit = EditAt(record.LineStart);
  if (!edit) return {};
  // The record's line numbers, counted from the section's first line.
  RPacInfo local = record;
  local.LineStart = 0;
  local.LineEnd = record.LineEnd - record.LineStart;
  if (record.DescrStart > 0) {
    local.DescrStart = record.DescrStart - record.LineStart;
    local.DescrEnd = record.DescrEnd - record.LineStart;
  }
  return tarvik::SectionLines(JoinedSectionLines(*edit), local);
}

LineList ScriptIndex::JoinedLines() const {
  LineList lines = SplitLines(bytes_.View().substr(0, textEnd_));
  JoinContinuedLines(lines);
  return lines;
}

ScriptIndexResult LoadScriptIndex(const std::string& path) {
  ScriptIndexResult result;
  result.Error = SpecialFileError(path);
  if (!result.Ok()) return result;
  WholeFile file = ReadWholeFile(path);
  if (!file.Ok()) {
    result.Error = std::move(file.Error);
    return result;
  }
  result.Index = ScriptIndex(std::move(file.Bytes));
  return result;
}

}  // namespace tarvik
