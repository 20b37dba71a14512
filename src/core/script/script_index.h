// A script read whole into one buffer and indexed in one pass: its unit and where each part
// begins, without a list of all its lines. A part's lines are split and joined only when it is
// shown, and its description cleaned only when it is asked for.
//
// What it gives equals what the line-list functions of section_index.h give for the same text
// (LoadLineList, DetectGridUnit, BuildPacList, SectionLines): they stay the plain statement of the
// rules, and the tests hold this index to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/file_bytes.h"
#include "core/script/large_memory.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/section_index.h"

namespace tarvik {

class ScriptIndex {
 public:
  ScriptIndex() = default;
  explicit ScriptIndex(PaddedBytes bytes);
  explicit ScriptIndex(std::string_view text) : ScriptIndex(PaddedBytes(text)) {}

  // The index of text read in pieces of pieceSize bytes, keeping none of it, as
  // ReadScriptIndex makes it for a listing.
  static ScriptIndex WithoutText(std::string_view text, std::size_t pieceSize);

  // As DetectGridUnit on the lines as loaded, before any joining.
  std::uint8_t GridUnit() const { return gridUnit_; }
  // The number of lines once continued lines are joined.
  std::int32_t LineCount() const { return lineCount_; }

  // As BuildPacList on the script's lines, except that each record's Descr is left empty:
  // cleaning every description costs more than the whole listing, and most are never shown.
  // DescriptionOf makes one.
  void ListSections(int kind, PacNameList& names, PacRecordList& records) const;
  // The same records held by value, in file order, for a caller that keeps many of them.
  RecordList SectionRecords(int kind) const;
  // How many records ListSections gives.
  std::size_t SectionCount(int kind) const;
  // The names ListSections gives, in its order, without making a record for each: for a listing
  // of a large script, the records would take most of its time.
  void ForEachName(int kind, const std::function<void(std::string_view name)>& take) const;

  // The description BuildPacList gives a record, cleaned, for a record this index listed.
  std::string DescriptionOf(const RPacInfo& record) const;

  // As SectionLines on the joined lines, for a record this index listed; empty for any other.
  // Its lines are views into the script's text, which they keep alive: only continued lines,
  // joined, are copied.
  LineList SectionLines(const RPacInfo& record) const;

  // Every line, continued lines joined: what BuildPacList leaves in the list it is given. Views
  // into the script's text, as SectionLines gives them.
  LineList JoinedLines() const;

  // The same lines one at a time, each with where its first byte lies in the text, without a
  // copy of the whole, until take returns false: a listing of its own reads the script this way.
  void ForEachJoinedLine(
      const std::function<bool(std::string_view line, std::size_t offset)>& take) const;
  // The same from byte `from`, where a joined line begins.
  void ForEachJoinedLineFrom(
      std::size_t from,
      const std::function<bool(std::string_view line, std::size_t offset)>& take) const;

  // A joined line whose first word is "edit" or "description" in any case
  // (MayOpenPartOrDescription): a listing that opens parts and descriptions by today's rules finds
  // them all among these, without passing over the lines between.
  struct MarkedLine {
    std::int32_t Line = 0;   // index among the joined lines
    std::size_t Offset = 0;  // where its first byte lies in the text
    bool OpensPart = false;  // its first word is "edit" (MayOpenPart), not "description"
  };
  using MarkedLines = std::vector<MarkedLine, LargeAllocator<MarkedLine>>;
  // Every such line, in file order; none for an index that kept no text.
  const MarkedLines& PartOrDescriptionLines() const { return marked_; }
  // The joined lines of the text from byte `from`, where a joined line begins, to byte `to`.
  LineList JoinedLinesBetween(std::size_t from, std::size_t to) const;
  // As SectionLines, for a record whose joined lines lie from byte `from` to byte `to`.
  LineList RecordLinesBetween(const RPacInfo& record, std::size_t from, std::size_t to) const;
  // Where the text ends: its first NUL, or its size.
  std::size_t TextEnd() const { return textEnd_; }
  // The text to its end, followed by at least kLineScanBlock readable bytes, the first of them a
  // NUL; empty for an index that kept none.
  std::string_view Text() const;

  // False for an index made for a listing alone, which kept none of the text: it has no
  // section lines, descriptions or joined lines to give.
  bool HasText() const { return hasText_; }

 private:
  friend class ScriptIndexer;

  // A line that begins with "Edit ", and the description of the section it would open.
  struct EditLine {
    std::int32_t Line = 0;  // index among the joined lines
    std::int32_t DescrStart = 0;
    std::int32_t DescrEnd = 0;
    bool Package = false;     // holds ".pac"
    bool Symbol = false;      // holds ".sym"
    bool TextCopied = false;  // its text lies in editTexts_, else in bytes_ at Offset
    // How many of the section's lines begin with "Description", counted up to 2, and where the
    // first lies in the text.
    std::uint8_t DescriptionLines = 0;
    std::size_t DescriptionOffset = 0;
    std::uint32_t TextSize = 0;
    std::size_t Offset = 0;  // where its first byte lies in the text
    std::size_t TextAt = 0;  // where its text, joined, lies in editTexts_
  };
  std::string_view TextOf(const EditLine& edit) const;
  bool Wanted(const EditLine& edit, int kind) const {
    return kind == kSymbols ? edit.Symbol : edit.Package;
  }
  // The record of the section that edits_[i] opens, its Descr empty.
  RPacInfo RecordOf(std::size_t i) const;

  // The "Edit " line at lineStart, or nullptr when there is none.
  const EditLine* EditAt(std::int32_t lineStart) const;

  // The text, shared with the lines given out, which are views into it.
  const PaddedBytes& Bytes() const;
  std::shared_ptr<const PaddedBytes> bytes_;
  std::size_t textEnd_ = 0;  // the first NUL, or the size
  std::vector<EditLine, LargeAllocator<EditLine>> edits_;
  std::vector<char, LargeAllocator<char>> editTexts_;  // "Edit " lines not kept in bytes_
  MarkedLines marked_;
  bool hasText_ = false;
  std::int32_t lineCount_ = 0;
  std::uint8_t gridUnit_ = kUnitNone;
};

// Either the index of the file, or an error naming the file and the reason.
struct ScriptIndexResult {
  ScriptIndex Index;
  std::string Error;
  bool TooLarge = false;  // failed because the file holds more than the bytes allowed
  bool Ok() const { return Error.empty(); }
};

enum class TextKept { kYes, kNo };

// Reads and indexes a file as LoadLineList reads it. Without the text kept, the file is read in
// small pieces into one buffer used again for each: a listing then takes little memory, and no
// time to fill fresh pages with the whole file.
// Fails, as LoadLineList does, once more than maxBytes have been read.
ScriptIndexResult ReadScriptIndex(const std::string& path, TextKept kept,
                                  std::uint64_t maxBytes = kNoSizeLimit);

// A script file opened and checked as LoadScriptIndex checks it, not yet read: whoever replaces
// a script with it can let the old one go before the new one's bytes take their room.
struct OpenedScript {
  FileDescriptor File;
  std::string Path;
  std::string Error;
  bool TooLarge = false;
  bool Ok() const { return Error.empty(); }
};
OpenedScript OpenScriptFile(const std::string& path, std::uint64_t maxBytes = kNoSizeLimit);
// Reads and indexes an opened script, its text kept.
ScriptIndexResult ReadScriptIndex(const OpenedScript& opened,
                                  std::uint64_t maxBytes = kNoSizeLimit);

// A script file read in pieces: why it could not be, or how many bytes it gave.
struct ScannedFile {
  std::string Error;
  bool TooLarge = false;
  std::size_t Size = 0;
  bool Ok() const { return Error.empty(); }
};
// Refuses what LoadScriptIndex refuses, then hands the file's bytes to take one piece at a time,
// each with where it lies in the file and kLineScanBlock readable bytes past its end, until take
// returns false. Pieces reuse one buffer: nothing of the file is kept.
ScannedFile ScanScriptFile(
    const std::string& path, std::uint64_t maxBytes,
    const std::function<bool(const char* piece, std::size_t size, std::size_t offset)>& take);

// Reads and indexes a script file, refusing what LoadScriptFile refuses, a file larger than
// maxBytes among them.
ScriptIndexResult LoadScriptIndex(const std::string& path, TextKept kept = TextKept::kYes,
                                  std::uint64_t maxBytes = kNoSizeLimit);

}  // namespace tarvik
