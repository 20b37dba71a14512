/*
 * Indexes a script of library sections and cuts them back out. BuildPacList walks the lines once.
 * It opens a record at each "Edit" line that names the wanted extension and closes it at the next
 * "Edit" line or at the end, noting where the description runs. CopyPacLines and SectionLines
 * later copy a record's lines out of the same list, leaving the description out.
 */
#include "core/script/section_index.h"

#include <algorithm>
#include <utility>

#include "core/script/utilit.h"

namespace tarvik {
namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool StartsWithLowered(std::string_view s, std::string_view lowerPrefix) {
  return s.size() >= lowerPrefix.size() &&
         LowerAscii(s.substr(0, lowerPrefix.size())) == lowerPrefix;
}

bool Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

}  // namespace

// Drops the five bytes of "Edit " and the last byte: "Edit foo.pac;" gives "foo.pac". A line of
// six bytes or fewer gives an empty name.
std::string SectionName(std::string_view editLine) {
  if (editLine.size() <= 6) return {};
  return std::string(editLine.substr(5, editLine.size() - 6));
}

// Only the first line starting with "grid ", in any case, decides; later grid lines are not read.
std::uint8_t DetectGridUnit(const LineList& lines) {
  for (std::string_view line : lines) {
    if (StartsWithLowered(line, "grid ")) return classic::UnitOfGridLine(line);
  }
  return kUnitNone;
}

void JoinContinuedLines(LineList& lines) {
  lines.JoinLinesEndingWith('\\');
}

std::string CleanDescr(std::string descr) {
  // The first 12 bytes go, clamped so a shorter text becomes empty. "\\n" is replaced before
  // backslashes are erased; in the other order it would lose its backslash and leave a stray "n".
  descr.erase(0, std::min<std::size_t>(descr.size(), 12));
  DeleteAllStr(descr, "<b>");
  DeleteAllStr(descr, "</b>");
  ReplaceAllStr(descr, "\\n", " ");
  ReplaceAllStr(descr, "<p>", " ");
  // Deleting single bytes makes none of the others: the three go in one pass.
  std::erase_if(descr, [](char c) { return c == '\\' || c == '\'' || c == ';'; });
  return descr;
}

void BuildPacList(LineList& lines, PacNameList& names, PacRecordList& records, int kind) {
  const std::string_view extension = kind == kSymbols ? ".sym" : ".pac";
  JoinContinuedLines(lines);
  names.clear();

  enum { kOutside, kInside, kInDescription } state = kOutside;
  RPacInfo current;
  // names keeps a raw pointer to the record just stored, valid while records holds it.
  auto close = [&](std::int32_t lastLine) {
    current.LineEnd = lastLine;
    current.Descr = CleanDescr(std::move(current.Descr));
    records.push_back(std::make_unique<RPacInfo>(current));
    names.push_back({current.Name, records.back().get()});
    state = kOutside;
  };

  // Line indices are int32 like the record fields, so the count is clamped to INT32_MAX.
  const auto count = static_cast<std::int32_t>(std::min<std::size_t>(lines.size(), INT32_MAX));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string_view line = lines[static_cast<std::size_t>(i)];
    if (StartsWith(line, "Edit ")) {
      // Any Edit line ends the open record at the line before it. A line without the extension
      // then leaves the state outside, so that section's lines are skipped.
      if (state != kOutside) close(i - 1);
      if (Contains(line, extension)) {
        state = kInside;
        current = RPacInfo{};
        current.LineStart = i;
        current.Name = SectionName(line);
      }
    }
    if (state == kOutside) continue;
    if (StartsWith(line, "Description")) {
      state = kInDescription;
      current.DescrStart = i;
    }
    // Description lines, the first one included, are appended with no separator until a line
    // contains ";".
    if (state == kInDescription) {
      current.Descr += line;
      if (Contains(line, ";")) {
        current.DescrEnd = i;
        state = kInside;
      }
    }
  }
  if (state != kOutside) close(count - 1);
}

void CopyPacLines(const LineList& src, LineList& dst, std::int32_t lineStart, std::int32_t lineEnd,
                  std::int32_t descrStart, std::int32_t descrEnd) {
  // A record always comes from the list it indexes; the clamp only keeps a stale one in range.
  const std::int64_t size = static_cast<std::int64_t>(src.size());
  const std::int64_t first = std::clamp<std::int64_t>(lineStart, 0, size);
  const std::int64_t end = std::clamp<std::int64_t>(std::int64_t{lineEnd} + 1, first, size);
  dst = src.Slice(static_cast<std::size_t>(first), static_cast<std::size_t>(end));
  // A DescrStart of 0, or one after DescrEnd, erases nothing.
  if (descrStart > 0 && descrStart <= descrEnd) {
    const std::int64_t eraseFrom = std::clamp<std::int64_t>(descrStart - first, 0, end - first);
    const std::int64_t eraseTo =
        std::clamp<std::int64_t>(std::int64_t{descrEnd} + 1 - first, eraseFrom, end - first);
    dst.Erase(static_cast<std::size_t>(eraseFrom), static_cast<std::size_t>(eraseTo));
  }
}

LineList SectionLines(const LineList& script, const RPacInfo& record) {
  LineList section;
  CopyPacLines(script, section, record.LineStart, record.LineEnd, record.DescrStart,
               record.DescrEnd);
  return section;
}

}  // namespace tarvik
