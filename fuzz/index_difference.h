// Whether the one-pass ScriptIndex finds in a text what the line-list functions find: the unit,
// the names and records of both kinds, every section's lines and description, and the joined
// lines. Shared by the differential fuzz target and the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <stop_token>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/part_starts.h"
#include "core/script/first_word.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "core/script/section_index.h"

namespace tarvik::fuzzing {

namespace detail {

// Writes every field of a record, its description text included, into one string, so two records
// match exactly when their strings do and a mismatch can be reported as it stands.
inline std::string RecordText(const RPacInfo& r) {
  std::ostringstream out;
  out << r.Name << " lines " << r.LineStart << '-' << r.LineEnd << " description " << r.DescrStart
      << '-' << r.DescrEnd << " \"" << r.Descr << '"';
  return out.str();
}

}  // namespace detail

// Whether the complete drawing lists from the index what it lists from the joined lines, and
// reads the same lines for each part.
inline std::string CompleteListDifference(const ScriptIndex& index, const LineList& joined) {
  // Packages, symbols and kBothKinds are checked in turn; the first difference in any kind ends
  // the whole check.
  for (const int kind : {int{kPackages}, int{kSymbols}, kBothKinds}) {
    // Each kind gets its own copy of the joined lines, and the lines of each expected part below
    // are read from that same copy.
    LineList lines = joined;
    const CompletePartList expected = BuildCompleteList(lines, kind);
    const CompletePartList listed = BuildCompleteList(index, kind);
    const std::string where = "complete kind " + std::to_string(kind) + ": ";
    // Counts are compared first, so the loop below may index both listings with the same i.
    if (listed.size() != expected.size()) {
      return where + std::to_string(listed.size()) + " parts instead of " +
             std::to_string(expected.size());
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
      const std::string part = where + "part " + std::to_string(i);
      if (detail::RecordText(listed[i].Record) != detail::RecordText(expected[i].Record)) {
        return part + " is " + detail::RecordText(listed[i].Record) + " instead of " +
               detail::RecordText(expected[i].Record);
      }
      // Apart from the record, a part must also agree on its kind and on the settings it starts
      // drawing from.
      if (listed[i].Kind != expected[i].Kind || !(listed[i].Start == expected[i].Start)) {
        return part + " starts from other settings";
      }
      // The index reads a part's lines through CompletePartLines, the line list through the
      // record's ranges; both must give the same lines.
      if (CompletePartLines(index, listed[i]) != SectionLines(lines, expected[i].Record)) {
        return part + " has other lines";
      }
    }
  }
  // Empty: every kind listed the same parts with the same lines.
  return {};
}

// Whether finding's listing of a text read in pieces, as a file is, lists what the same listing
// of the whole text's index lists.
inline std::string FindingListDifference(std::string_view text, const ScriptIndex& index) {
  // Built once from the whole text's index; each piece size below is measured against this one
  // listing.
  const CompletePartList whole = BuildCompleteList(index, kEveryKind, ListedFor::kFinding);
  // Sizes from one byte up, neighbours and odd values among them, so piece ends fall at many
  // different places within lines.
  for (const std::size_t pieceSize : {1, 2, 3, 16, 17, 61}) {
    const CompletePartList pieces = ListPartsInPieces(text, pieceSize, kEveryKind);
    const std::string where = "finding in pieces of " + std::to_string(pieceSize) + ": ";
    if (pieces.size() != whole.size()) {
      return where + std::to_string(pieces.size()) + " parts instead of " +
             std::to_string(whole.size());
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
      const std::string part = where + "part " + std::to_string(i);
      if (detail::RecordText(pieces[i].Record) != detail::RecordText(whole[i].Record)) {
        return part + " is " + detail::RecordText(pieces[i].Record) + " instead of " +
               detail::RecordText(whole[i].Record);
      }
      // A listing read in pieces is compared by text offsets, not by starting settings as in the
      // complete check.
      if (pieces[i].Kind != whole[i].Kind || pieces[i].TextStart != whole[i].TextStart ||
          pieces[i].TextEnd != whole[i].TextEnd) {
        return part + " is of another kind or place";
      }
    }
  }
  // Empty: every piece size gave the whole text's parts.
  return {};
}

// Whether the listing for drawing found from the index's marked lines gives the parts the listing
// of every line gives, and, its settings settled lazily, the same settings whichever part is
// asked for first.
inline std::string MarkedListDifference(const std::shared_ptr<const ScriptIndex>& index) {
  // Unlike the complete check, this one covers devices too.
  for (const int kind : {int{kPackages}, int{kSymbols}, int{kDevices}, kBothKinds}) {
    // The reference: every line of the index listed, not only the marked ones.
    const CompletePartList expected = BuildCompleteList(*index, kind);
    // Listed at once in stretches, too, however few marked lines each stretch gets.
    for (const std::size_t pieces : {1, 2, 3, 5}) {
      // No description store is passed, so descriptions stay in the records and compare through
      // RecordText.
      const CompletePartList marked = ListMarkedParts(*index, kind, nullptr, pieces);
      const std::string where =
          "marked kind " + std::to_string(kind) + " in " + std::to_string(pieces) + ": ";
      if (marked.size() != expected.size()) {
        return where + std::to_string(marked.size()) + " parts instead of " +
               std::to_string(expected.size());
      }
      for (std::size_t i = 0; i < marked.size(); ++i) {
        if (detail::RecordText(marked[i].Record) != detail::RecordText(expected[i].Record)) {
          return where + "part " + std::to_string(i) + " is " +
                 detail::RecordText(marked[i].Record) + " instead of " +
                 detail::RecordText(expected[i].Record);
        }
        if (marked[i].Kind != expected[i].Kind || marked[i].TextStart != expected[i].TextStart ||
            marked[i].TextEnd != expected[i].TextEnd) {
          return where + "part " + std::to_string(i) + " is of another kind or place";
        }
      }
    }
    // The descriptions kept apart, as they are in the records, in stretches as at once.
    for (const std::size_t pieces : {1, 3}) {
      // Collects the descriptions outside the records; DescriptionIn reads a part's description
      // back from it.
      DescriptionText descriptions;
      const CompletePartList apart = ListMarkedParts(*index, kind, &descriptions, pieces);
      if (apart.size() != expected.size()) return "another count with descriptions apart";
      for (std::size_t i = 0; i < apart.size(); ++i) {
        // With descriptions kept apart, a record's own Descr must be empty, and the store must
        // give back what the full listing put in the record.
        if (!apart[i].Record.Descr.empty() ||
            DescriptionIn(descriptions, apart[i]) != expected[i].Record.Descr) {
          return "kind " + std::to_string(kind) + " in " + std::to_string(pieces) + ": part " +
                 std::to_string(i) + " is described as \"" +
                 std::string(DescriptionIn(descriptions, apart[i])) + "\" apart";
        }
      }
    }
    // The last part first, then the rest from the first; and all settled in stretches.
    const CompletePartList marked = ListMarkedParts(*index, kind);
    const std::string where = "marked kind " + std::to_string(kind) + ": ";
    // Two lazy settlers over the same listing: one is asked part by part in the order below, the
    // other settles everything first with a stop token that never asks to stop.
    PartStarts lastFirst(index, marked);
    PartStarts inStretches(index, marked);
    inStretches.SettleAll(std::stop_token());
    for (std::size_t asked = 0; asked < marked.size(); ++asked) {
      // Asks the last part first, then the rest from the first: with 4 parts, asked 0, 1, 2, 3
      // gives i = 3, 0, 1, 2. An empty listing never enters the loop, so size() - 1 is not used
      // then.
      const std::size_t i = asked == 0 ? marked.size() - 1 : asked - 1;
      if (!(lastFirst.StartOf(i) == expected[i].Start)) {
        return where + "part " + std::to_string(i) + " settles to other settings";
      }
      if (!(inStretches.StartOf(i) == expected[i].Start)) {
        return where + "part " + std::to_string(i) + " settles to other settings in stretches";
      }
    }
  }
  return {};
}

// Empty when both agree; otherwise what differs first.
inline std::string IndexDifference(std::string_view text) {
  // The line-list split of the text is the reference every check compares the index against.
  LineList lines = SplitLines(text);
  // Held by a shared pointer because MarkedListDifference and PartStarts take shared ownership of
  // the index.
  const auto shared = std::make_shared<const ScriptIndex>(text);
  const ScriptIndex& index = *shared;
  if (index.GridUnit() != DetectGridUnit(lines)) {
    return "grid unit " + std::to_string(index.GridUnit()) + " instead of " +
           std::to_string(DetectGridUnit(lines));
  }
  PacRecordList records;
  for (const int kind : {kPackages, kSymbols}) {
    PacNameList names;
    BuildPacList(lines, names, records, kind);
    PacNameList fastNames;
    PacRecordList fastRecords;
    index.ListSections(kind, fastNames, fastRecords);
    const std::string where = "kind " + std::to_string(kind) + ": ";
    std::vector<std::string> eachName;
    // The names given one at a time must match, in order, the names BuildPacList gives.
    index.ForEachName(kind, [&](std::string_view name) { eachName.emplace_back(name); });
    // Runs to the longer of the two lists, so a list that is shorter fails at its first missing
    // index.
    for (std::size_t i = 0; i < eachName.size() || i < names.size(); ++i) {
      if (i >= eachName.size() || i >= names.size() || eachName[i] != names[i].Name) {
        return where + "name " + std::to_string(i) + " differs from one by one";
      }
    }
    if (fastNames.size() != names.size()) {
      return where + std::to_string(fastNames.size()) + " sections instead of " +
             std::to_string(names.size());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A copy of the index's record, given its description through DescriptionOf, so the
      // comparison covers the text the index hands out for it.
      RPacInfo fast = *fastNames[i].Record;
      fast.Descr = index.DescriptionOf(fast);
      const std::string expected = detail::RecordText(*names[i].Record);
      if (fastNames[i].Name != names[i].Name || detail::RecordText(fast) != expected) {
        return where + "section " + std::to_string(i) + " is " + detail::RecordText(fast) +
               " instead of " + expected;
      }
      // The index's lines for a section must be the line list's lines for the matching record.
      if (index.SectionLines(*fastNames[i].Record) != SectionLines(lines, *names[i].Record)) {
        return where + "section " + std::to_string(i) + " has other lines";
      }
    }
  }
  // Read in pieces for a listing, with lines, CR LF pairs and continued lines across them.
  for (const std::size_t pieceSize : {1, 2, 3, 16, 17, 61}) {
    // Built from the text read in pieces of pieceSize; its sections, grid unit and line count must
    // equal the whole index's.
    const ScriptIndex listing = ScriptIndex::WithoutText(text, pieceSize);
    for (const int kind : {kPackages, kSymbols}) {
      PacNameList fastNames;
      PacRecordList fastRecords;
      index.ListSections(kind, fastNames, fastRecords);
      PacNameList listedNames;
      PacRecordList listedRecords;
      listing.ListSections(kind, listedNames, listedRecords);
      bool same = listedNames.size() == fastNames.size();
      for (std::size_t i = 0; same && i < listedNames.size(); ++i) {
        same =
            listedNames[i].Name == fastNames[i].Name &&
            detail::RecordText(*listedNames[i].Record) == detail::RecordText(*fastNames[i].Record);
      }
      // Grid unit and line count are checked for each kind too, though they do not depend on the
      // kind.
      if (!same || listing.GridUnit() != index.GridUnit() ||
          listing.LineCount() != index.LineCount()) {
        return "read in pieces of " + std::to_string(pieceSize) + ", kind " + std::to_string(kind) +
               " differs";
      }
    }
  }
  // The index counts lines as std::int32_t, so the line list's size is cast to compare.
  if (index.LineCount() != static_cast<std::int32_t>(lines.size())) {
    return std::to_string(index.LineCount()) + " joined lines instead of " +
           std::to_string(lines.size());
  }
  if (index.JoinedLines() != lines) return "other joined lines";
  LineList oneByOne;
  std::vector<std::tuple<std::int32_t, std::size_t, bool>> marked;
  // Builds the reference for PartOrDescriptionLines by visiting the joined lines one at a time and
  // marking those that may open a part or a description.
  index.ForEachJoinedLine([&](std::string_view line, std::size_t offset) {
    if (MayOpenPartOrDescription(line)) {
      // The line's number is taken before the push below, so it is the line's zero-based index.
      marked.emplace_back(static_cast<std::int32_t>(oneByOne.size()), offset, MayOpenPart(line));
    }
    oneByOne.push_back(line);
    return true;
  });
  if (oneByOne != lines) return "other joined lines one at a time";
  std::vector<std::tuple<std::int32_t, std::size_t, bool>> indexMarked;
  for (const ScriptIndex::MarkedLine& line : index.PartOrDescriptionLines()) {
    indexMarked.emplace_back(line.Line, line.Offset, line.OpensPart);
  }
  // Line number, offset and the opens-part flag must all match, in the same order.
  if (indexMarked != marked) return "other lines marked as opening parts or descriptions";
  // The listing checks run only once lines and marks agree; the first non-empty answer is
  // returned.
  if (std::string listed = CompleteListDifference(index, lines); !listed.empty()) return listed;
  if (std::string listed = MarkedListDifference(shared); !listed.empty()) return listed;
  // Last check: its empty result means the index and the line-list functions agree throughout.
  return FindingListDifference(text, index);
}

}  // namespace tarvik::fuzzing
