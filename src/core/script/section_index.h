// Finding the unit of a script and indexing its package or symbol sections.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_words.h"

namespace tarvik {

// Unit code from the first line that begins with "grid " (any case), by the classic drawing's
// rule (classic::UnitOfGridLine); 0 when none does.
std::uint8_t DetectGridUnit(const LineList& lines);

// The "Edit " line from its 6th to its next-to-last character: Edit 'R1.pac'; gives 'R1.pac'.
std::string SectionName(std::string_view editLine);

// Joins every line that ends with "\" with the line after it, in place, in linear time.
void JoinContinuedLines(LineList& lines);

// The text of a "Description" line run, without its first 12 characters, tags, quotes and ";".
std::string CleanDescr(std::string text);

// Joins continued lines, then lists the sections of the given kind (1 packages, 2 symbols, any
// other value packages) in file order. Names is cleared and refilled; new records are appended
// to records, which owns them.
void BuildPacList(LineList& lines, PacNameList& names, PacRecordList& records, int kind);

// Copies lines lineStart..lineEnd of src into dst, leaving out the description lines.
void CopyPacLines(const LineList& src, LineList& dst, std::int32_t lineStart, std::int32_t lineEnd,
                  std::int32_t descrStart, std::int32_t descrEnd);

// The lines of the section the record stands for, without its description.
LineList SectionLines(const LineList& script, const RPacInfo& record);

}  // namespace tarvik
