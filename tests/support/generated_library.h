// Synthetic library scripts for benchmarks and stress tests.
//
// GenerateLibrary(sections, linesPerSection) is a "Grid mm;" line followed by `sections`
// sections, a package at every even and a symbol at every odd position, each exactly
// linesPerSection lines long (raised to kMinSectionLines): an "Edit" line with a unique name
// (PAC000000.pac, SYM000001.sym, ...), a description continued onto its second line, a "Layer"
// line, then drawing lines in a fixed rotation. Packages get wires (some continued onto the next
// line), SMD pads, pads, circles, arcs, rectangles, text sizes, texts and layers; symbols get
// pins of every orientation, length, visibility and function, wires (some continued), texts, text
// sizes and layers. Coordinates wander between -100 and 100 with the section and line number.
// GenerateContinuedChain(lines) is one wire written over `lines` lines, each but the last ending
// with "\". The text depends on the arguments only.
#pragma once

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace tarvik::testing {

inline constexpr int kMinSectionLines = 4;  // "Edit", two description lines, "Layer"

namespace detail {

inline void AppendInt(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Integer arithmetic keeps the text the same whatever the locale.
inline void AppendFixed4(std::string& out, long long tenThousandths) {
  if (tenThousandths < 0) {
    out += '-';
    tenThousandths = -tenThousandths;
  }
  AppendInt(out, tenThousandths / 10000);
  out += '.';
  const long long fraction = tenThousandths % 10000;
  for (long long scale = 1000; scale > fraction && scale > 1; scale /= 10) out += '0';
  AppendInt(out, fraction);
}

inline void AppendName(std::string& out, const char* prefix, int number) {
  out += prefix;
  const std::string digits = std::to_string(number);
  if (digits.size() < 6) out.append(6 - digits.size(), '0');
  out += digits;
}

// A well-mixed hash, so neighbouring lines get unrelated coordinates.
inline long long Coord(int section, int line, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(section) * 2654435761u;
  h ^= static_cast<std::uint32_t>(line) * 40503u + static_cast<std::uint32_t>(salt) * 97u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<long long>(h % 2000001u) - 1000000;
}

inline void AppendPoint(std::string& out, int section, int line, int salt) {
  out += " (";
  AppendFixed4(out, Coord(section, line, salt));
  out += ' ';
  AppendFixed4(out, Coord(section, line, salt + 1));
  out += ')';
}

inline void AppendWire(std::string& out, int section, int line, const char* width, int points) {
  out += "Wire ";
  out += width;
  for (int p = 0; p < points; ++p) AppendPoint(out, section, line, 2 * p);
  out += ";\n";
}

// Two lines; the first ends with "\".
inline void AppendContinuedWire(std::string& out, int section, int line) {
  out += "Wire 0.2032";
  AppendPoint(out, section, line, 0);
  AppendPoint(out, section, line, 2);
  AppendPoint(out, section, line, 4);
  out += " \\\n";
  AppendPoint(out, section, line, 6);
  AppendPoint(out, section, line, 8);
  AppendPoint(out, section, line, 10);
  out += ";\n";
}

inline void AppendDescription(std::string& out, int section, const char* kind, int lines) {
  out += "Description '<b>Generated ";
  out += kind;
  out += ' ';
  AppendInt(out, section);
  out += "</b>\\n\\\n";
  out += "synthetic part for load and stress tests, ";
  AppendInt(out, lines);
  out +=
      " lines long, with wires, pads, texts and pins placed from a fixed hash of the section"
      " and line numbers';\n";
}

inline void AppendPackageLine(std::string& out, int section, int line, int remaining) {
  switch (line % 10) {
    case 0:
      AppendWire(out, section, line, "0.1524", 5);
      return;
    case 1:
      out += "Smd 1.2000 0.8000 -25 'PAD";
      AppendInt(out, line);
      out += '\'';
      AppendPoint(out, section, line, 0);
      out += ";\n";
      return;
    case 2:
      out += "Change Drill 0.8000; Pad 1.6000 Round 'HOLE";
      AppendInt(out, line);
      out += '\'';
      AppendPoint(out, section, line, 0);
      out += ";\n";
      return;
    case 3:
      if (remaining >= 2) {
        AppendContinuedWire(out, section, line);
      } else {
        AppendWire(out, section, line, "0.2032", 2);
      }
      return;
    case 4:
      out += "Circle 0.1000";
      AppendPoint(out, section, line, 0);
      AppendPoint(out, section, line, 2);
      out += ";\n";
      return;
    case 5:
      out += "Arc CCW 0.1524";
      AppendPoint(out, section, line, 0);
      AppendPoint(out, section, line, 2);
      AppendPoint(out, section, line, 4);
      out += ";\n";
      return;
    case 6:
      out += "Rect";
      AppendPoint(out, section, line, 0);
      AppendPoint(out, section, line, 2);
      out += ";\n";
      return;
    case 7:
      out += "Change Size 1.2700;\n";
      return;
    case 8:
      out += "Text '>NAME' R90";
      AppendPoint(out, section, line, 0);
      out += ";\n";
      return;
    default:
      out += line % 20 == 9 ? "Layer 51;\n" : "Layer 21;\n";
      return;
  }
}

inline void AppendSymbolLine(std::string& out, int section, int line, int remaining) {
  static constexpr const char* kPinWords[] = {
      "In None Middle R0 Pin 0",
      "Out Dot Short R180 Both 0",
      "In Clk Long R90 Pad 1",
      "I/O DotClk Point R270 Off 0",
  };
  const int slot = line % 9;
  switch (slot) {
    case 0:
    case 1:
    case 3:
    case 5:
      out += "Pin 'GPIO";
      AppendInt(out, line);
      out += "' ";
      out += kPinWords[(line / 9 + slot) % 4];
      AppendPoint(out, section, line, 0);
      out += ";\n";
      return;
    case 2:
      AppendWire(out, section, line, "0.4064", 5);
      return;
    case 4:
      if (remaining >= 2) {
        AppendContinuedWire(out, section, line);
      } else {
        AppendWire(out, section, line, "0.4064", 2);
      }
      return;
    case 6:
      out += "Change Size 1.7780;\n";
      return;
    case 7:
      out += "Text '>VALUE' R0";
      AppendPoint(out, section, line, 0);
      out += ";\n";
      return;
    default:
      out += "Layer 94;\n";
      return;
  }
}

// How many lines the drawing line at `line` takes: two for a continued wire when they fit.
inline int BodyLinesTaken(bool package, int line, int remaining) {
  const bool continued = package ? line % 10 == 3 : line % 9 == 4;
  return continued && remaining >= 2 ? 2 : 1;
}

}  // namespace detail

inline int ClampSectionLines(int linesPerSection) {
  return linesPerSection < kMinSectionLines ? kMinSectionLines : linesPerSection;
}

// Number of lines of GenerateLibrary's text, before any joining.
inline long long GeneratedLibraryLines(int sections, int linesPerSection) {
  return 1 + static_cast<long long>(sections) * ClampSectionLines(linesPerSection);
}

// Appends section number `section`, exactly linesPerSection lines (raised to kMinSectionLines).
inline void AppendLibrarySection(std::string& out, int section, int linesPerSection) {
  const int total = ClampSectionLines(linesPerSection);
  const bool package = section % 2 == 0;
  out += "Edit '";
  detail::AppendName(out, package ? "PAC" : "SYM", section);
  out += package ? ".pac';\n" : ".sym';\n";
  detail::AppendDescription(out, section, package ? "package" : "symbol", total);
  out += package ? "Layer 21;\n" : "Layer 94;\n";
  int remaining = total - kMinSectionLines;
  for (int line = 0; remaining > 0; ++line) {
    if (package) {
      detail::AppendPackageLine(out, section, line, remaining);
    } else {
      detail::AppendSymbolLine(out, section, line, remaining);
    }
    remaining -= detail::BodyLinesTaken(package, line, remaining);
  }
}

inline std::string GenerateLibrary(int sections, int linesPerSection) {
  std::string out = "Grid mm;\n";
  for (int section = 0; section < sections; ++section) {
    AppendLibrarySection(out, section, linesPerSection);
  }
  return out;
}

// One wire over `lines` lines (at least one): a point on each line, "\" at the end of all but
// the last, so joining leaves a single line.
inline std::string GenerateContinuedChain(int lines) {
  std::string out = "Wire 0.1000";
  const int count = lines < 1 ? 1 : lines;
  for (int line = 0; line < count; ++line) {
    detail::AppendPoint(out, 0, line, 0);
    out += line + 1 < count ? " \\\n" : ";\n";
  }
  return out;
}

inline bool WriteTextFile(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  return !file.fail();
}

// Writes what GenerateLibrary gives, one section at a time, so that even a very large library
// never has to be held in memory.
inline bool WriteLibraryFile(const std::string& path, int sections, int linesPerSection) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::string chunk = "Grid mm;\n";
  for (int section = 0; section < sections && file; ++section) {
    AppendLibrarySection(chunk, section, linesPerSection);
    if (chunk.size() >= (1u << 20) || section + 1 == sections) {
      file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      chunk.clear();
    }
  }
  if (!chunk.empty()) file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  file.close();
  return !file.fail();
}

}  // namespace tarvik::testing
