// Hostile inputs for the command-line renderer and the window: scripts built to be huge,
// malformed or tricky, file names that are easy to mishandle, and a snapshot of a folder tree to
// show that a run wrote nothing it should not have.
//
// Each script is made by a function of no arguments, so that nothing is generated until a test
// asks for it; the text depends on the build only (smaller sizes under the sanitizers, where
// every byte costs several times as much).
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "generated_library.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARVIK_HOSTILE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIK_HOSTILE_UNDER_ASAN 1
#endif
#endif

namespace tarvik::testing {

#ifdef TARVIK_HOSTILE_UNDER_ASAN
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif

inline constexpr std::size_t kMiB = std::size_t{1} << 20;

// How big the big inputs are in this build.
struct HostileSizes {
  std::size_t BigScriptBytes;
  std::size_t LongLineBytes;
  std::size_t LongNameBytes;
  int ContinuedLines;
  int SectionsInOneFile;
  int FilesInOneFolder;
  std::size_t QuotedTextBytes;
  std::size_t JunkBytes;
};

inline constexpr HostileSizes kHostileSizes =
    kUnderSanitizer
        ? HostileSizes{8 * kMiB, 10 * kMiB, kMiB, 100'000, 100'000, 10'000, 100'000, kMiB}
        : HostileSizes{100 * kMiB, 10 * kMiB, kMiB, 100'000, 100'000, 10'000, 100'000, kMiB};

namespace hostile_detail {

// A fixed pseudo-random byte stream, the same on every run.
class JunkBytes {
 public:
  explicit JunkBytes(std::uint32_t seed) : state_(seed) {}
  char Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<char>(state_ >> 24);
  }

 private:
  std::uint32_t state_;
};

inline std::string Repeat(std::string_view piece, std::size_t minBytes) {
  std::string out;
  out.reserve(minBytes + piece.size());
  while (out.size() < minBytes) out += piece;
  return out;
}

inline std::string Numbered(const char* prefix, int number, int width, const char* suffix) {
  std::string digits = std::to_string(number);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return prefix + digits + suffix;
}

}  // namespace hostile_detail

// The generated library, whole sections of 100 lines, until it holds at least `bytes` bytes;
// packages at the even, symbols at the odd positions. Returns how many sections were written,
// 0 on a write failure.
inline int WriteBigScript(const std::filesystem::path& path, std::size_t bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::string chunk = "Grid mm;\n";
  std::size_t written = 0;
  int sections = 0;
  while (written + chunk.size() < bytes && file) {
    AppendLibrarySection(chunk, sections++, 100);
    if (chunk.size() >= kMiB) {
      file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      written += chunk.size();
      chunk.clear();
    }
  }
  file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  file.close();
  return file.fail() ? 0 : sections;
}

// The listed name of section `number` of WriteBigScript's library.
inline std::string BigScriptSectionName(int number) {
  return hostile_detail::Numbered(number % 2 == 0 ? "'PAC" : "'SYM", number, 6,
                                  number % 2 == 0 ? ".pac'" : ".sym'");
}

// A wire on one line of kHostileSizes.longLineBytes, then a package whose own name is
// kHostileSizes.longNameBytes long.
inline std::string LongLineScript() {
  std::string out = "Grid mm;\nEdit 'LONG.pac';\nLayer 21;\nWire 0.1";
  out += hostile_detail::Repeat(" (0 0) (1 1) (2 0) (3 1)", kHostileSizes.LongLineBytes);
  out += ";\nEdit '";
  out.append(kHostileSizes.LongNameBytes, 'N');
  out += ".pac';\nWire 0.1 (0 0) (1 0);\n";
  return out;
}

inline std::string LongSectionName() {
  return "'" + std::string(kHostileSizes.LongNameBytes, 'N') + ".pac'";
}

// One wire continued over kHostileSizes.continuedLines lines, then a description continued as
// long, then a second package.
inline std::string ContinuedLinesScript() {
  std::string out = "Grid mm;\nEdit 'CHAIN.pac';\nLayer 21;\n";
  out += GenerateContinuedChain(kHostileSizes.ContinuedLines);
  out += "Edit 'DESCR.pac';\nDescription 'start\\\n";
  for (int i = 0; i < kHostileSizes.ContinuedLines; ++i) out += "more \\\n";
  out += "end';\nWire 0.1 (0 0) (1 1);\n";
  return out;
}

// kHostileSizes.sectionsInOneFile packages of two lines each: S000000.pac, S000001.pac, ...
inline std::string ManySectionsScript() {
  std::string out = "Grid mil;\n";
  for (int i = 0; i < kHostileSizes.SectionsInOneFile; ++i) {
    out += hostile_detail::Numbered("Edit 'S", i, 6, ".pac';\n");
    out += "Wire 10 (0 0) (" + std::to_string(i % 1000) + " 100);\n";
  }
  return out;
}

// Coordinates far beyond a single, far below it, as runs of hundreds of digits, negative zero,
// and words a careless parser might take for infinity or NaN.
inline std::string ExtremeCoordinatesScript() {
  const std::string nines(400, '9');
  const std::string ones(300, '1');
  return "Grid mm;\n"
         "Edit 'E30.pac';\nLayer 21;\nWire 0.1 (0 0) (1e30 1e30);\nCircle 1e30 (0 0) (1e30 0);\n"
         "Rect (-1e30 -1e30) (1e30 1e30);\nText 'far' R0 (1e30 -1e30);\n"
         "Edit 'EM30.pac';\nWire 1e-30 (1e-30 0) (0 1e-30);\nArc CW 1e-30 (0 0) (1e-30 0) "
         "(0 1e-30);\nSmd 1e-30 1e-30 -100 'P' (1e-30 1e-30);\n"
         "Edit 'DIGITS.pac';\nWire 0.1 (" +
         nines + " 0) (0 -" + nines + ");\nCircle 0.1 (0 0) (" + ones + "." + ones + " 0);\nSmd " +
         nines + " " + nines + " -" + nines + " 'P' (0." + std::string(400, '0') +
         "1 0);\n"
         "Edit 'NEGZERO.pac';\nWire -0 (-0 -0.0) (-0.0 -0);\nRect (-0 -0) (0 0);\nCircle -0 "
         "(-0 -0) (-0 -0);\nArc CCW -0 (-0 0) (0 -0) (-0 -0);\n"
         "Edit 'INFWORDS.pac';\nWire 0.1 (inf nan) (1e400 -1e400);\nCircle 1e39 (-1e39 0) "
         "(1e39 0);\nText 'x' R1e30 (0 0);\nChange Size 1e30;\nText 'y' R0 (0 0);\n";
}

// One package whose 100-mil grid step is about a ten-thousandth of a pixel, one where it is
// about a pixel, one where it is about ten pixels, and one spanning next to nothing.
inline std::string GridStepScript() {
  return "Grid mil;\n"
         "Edit 'TEN_THOUSAND.pac';\nLayer 21;\nWire 1 (0 0) (250000000 250000000);\n"
         "Edit 'ONE_PIXEL.pac';\nWire 1 (-12500 -12500) (12500 12500);\n"
         "Edit 'TEN_PIXELS.pac';\nWire 1 (0 0) (2500 2500);\n"
         "Edit 'NOTHING.pac';\nWire 1 (0 0) (0.001 0.001);\n";
}

// Pin lines of 50 words: plain words, quoted words, words that look like options, and a pin
// line with nothing after the command.
inline std::string PinWordsScript() {
  std::string plain = "Pin 'A'";
  std::string quoted = "Pin";
  for (int i = 0; i < 50; ++i) {
    plain += " Word" + std::to_string(i);
    quoted += " '" + std::to_string(i) + "'";
  }
  return "Grid mil;\nEdit 'PINS.sym';\nLayer 94;\n" + plain + " (0 0);\n" + quoted +
         " (100 0);\nPin In Dot Long R90 Both 7 Extra Words Here And There (0 100);\nPin;\n"
         "Pin " +
         std::string(50 * 3, 'x') + ";\nWire 10 (0 0) (100 100);\n";
}

// Text lines of kHostileSizes.quotedTextBytes: quoted text, a run of quote marks, and a quote
// that is never closed.
inline std::string LongTextScript() {
  const std::size_t bytes = kHostileSizes.QuotedTextBytes;
  return "Grid mm;\nEdit 'TEXT.pac';\nLayer 21;\nText '" + std::string(bytes, 'A') +
         "' R90 (0 0);\nText " + std::string(bytes, '\'') + " R0 (1 1);\nText '" +
         hostile_detail::Repeat("open ", bytes) + " R0 (2 2);\nWire 0.1 (0 0) (3 3);\n";
}

// Descriptions that are never closed: one running to the end of its section, one to the end of
// the file.
inline std::string UnclosedDescriptionScript() {
  std::string out = "Grid mm;\nEdit 'OPEN1.pac';\nDescription '<b>never closed\n";
  for (int i = 0; i < 1000; ++i) out += "Wire 0.1 (0 0) (1 " + std::to_string(i % 10) + ")\n";
  out += "Edit 'OPEN2.pac';\nDescription\nEdit 'OPEN3.pac';\nLayer 21;\nDescription '\\";
  return out;
}

// A description line of kHostileSizes.longLineBytes made almost wholly of the marks its cleaning
// deletes: quotes, backslashes, semicolons and bold tags.
inline std::string DescriptionMarksScript() {
  return "Grid mm;\nEdit 'MARKS.pac';\nDescription " +
         hostile_detail::Repeat("'<b>\\;</b>'x<<b>b>", kHostileSizes.LongLineBytes) +
         "\nLayer 21;\nWire 0.1 (0 0) (1 1);\n";
}

// Pseudo-random bytes with no section in them.
inline std::string BinaryJunkScript() {
  hostile_detail::JunkBytes junk(20240601);
  std::string out(kHostileSizes.JunkBytes, '\0');
  for (char& c : out) c = junk.Next();
  // The text must not end at the first NUL: that case is a script of its own.
  std::replace(out.begin(), out.end(), '\0', '\x01');
  return out;
}

// Sections whose drawing lines are pseudo-random bytes after a command word.
inline std::string JunkInSectionsScript() {
  hostile_detail::JunkBytes junk(7);
  std::string out = "Grid mm;\n";
  const char* const kCommands[] = {"Wire ", "Arc ",  "Circle ", "Rect ",   "Smd ",
                                   "Pin ",  "Text ", "Layer ",  "Change ", "Description "};
  for (int section = 0; section < 4; ++section) {
    out += hostile_detail::Numbered("Edit 'JUNK", section, 1, ".pac';\n");
    for (int line = 0; line < 200; ++line) {
      out += kCommands[line % 10];
      for (int i = 0; i < 60; ++i) {
        char c = junk.Next();
        if (c == '\0' || c == '\n' || c == '\r') c = ' ';
        out += c;
      }
      out += '\n';
    }
  }
  return out;
}

// A NUL byte in the middle of a drawing line ends the text: the sections after it are not seen.
inline std::string NulBytesScript() {
  return std::string("Grid mm;\nEdit 'BEFORE.pac';\nWire 0.1 (0 0) (1 0);\nWire 0.1 (0 ") +
         std::string(1, '\0') + "0) (1 1);\nEdit 'AFTER.pac';\n" + std::string(1000, '\0') +
         "Wire 0.1 (0 0) (1 1);\n";
}

// Section names a careless writer of --all would turn into paths outside its folder, or into
// files that hide, collide or spell terminal escapes.
inline std::string HostileSectionNamesScript() {
  const char* const kNames[] = {
      "Edit '../../escape.pac';",
      "Edit '/etc/passwd.pac';",
      "Edit '..'.pac;",
      "Edit '.hidden.pac';",
      "Edit 'a/b/c.pac';",
      "Edit 'ctl\x01\x1b[31m\x7f.pac';",
      "Edit 'tab\there.pac';",
      "Edit 'CASE.pac';",
      "Edit 'case.pac';",
      "Edit 'back\\slash.pac';",
      "Edit .pac",
      "Edit '..\\..\\win.pac';",
  };
  std::string out = "Grid mm;\n";
  for (const char* name : kNames) {
    out += name;
    out += "\nLayer 21;\nWire 0.1 (0 0) (1 1);\n";
  }
  // A name as long as a file name can be, and longer.
  out += "Edit '" + std::string(300, 'L') + ".pac';\nWire 0.1 (0 0) (1 0);\n";
  return out;
}

// One script of the table: what it is called, how it is made, and what --list prints for it.
struct HostileScript {
  const char* Id;  // a name for the test
  const char* FileName;
  std::string (*Make)();
  int Kind;  // 1 packages, 2 symbols: the kind that has sections
  std::size_t Sections;
  std::string FirstName;  // as listed
  std::string LastName;
  bool DrawEverySection;  // affordable to draw all of them in a test
};

// Test output names a case by its id rather than by its bytes.
inline void PrintTo(const HostileScript& script, std::ostream* out) {
  *out << script.Id;
}

inline std::vector<HostileScript> HostileScripts() {
  const HostileSizes& sizes = kHostileSizes;
  return {
      {"LongLine", "long_line.scr", LongLineScript, 1, 2, "'LONG.pac'", LongSectionName(), true},
      {"ContinuedLines", "continued.scr", ContinuedLinesScript, 1, 2, "'CHAIN.pac'", "'DESCR.pac'",
       true},
      {"ManySections", "many_sections.scr", ManySectionsScript, 1,
       static_cast<std::size_t>(sizes.SectionsInOneFile), "'S000000.pac'",
       hostile_detail::Numbered("'S", sizes.SectionsInOneFile - 1, 6, ".pac'"), false},
      {"ExtremeCoordinates", "coordinates.scr", ExtremeCoordinatesScript, 1, 5, "'E30.pac'",
       "'INFWORDS.pac'", true},
      {"GridSteps", "grid_steps.scr", GridStepScript, 1, 4, "'TEN_THOUSAND.pac'", "'NOTHING.pac'",
       true},
      {"PinWords", "pin_words.scr", PinWordsScript, 2, 1, "'PINS.sym'", "'PINS.sym'", true},
      {"LongText", "long_text.scr", LongTextScript, 1, 1, "'TEXT.pac'", "'TEXT.pac'", true},
      {"DescriptionMarks", "marks.scr", DescriptionMarksScript, 1, 1, "'MARKS.pac'", "'MARKS.pac'",
       true},
      {"UnclosedDescription", "unclosed.scr", UnclosedDescriptionScript, 1, 3, "'OPEN1.pac'",
       "'OPEN3.pac'", true},
      {"BinaryJunk", "junk.scr", BinaryJunkScript, 1, 0, "", "", true},
      {"JunkInSections", "junk_sections.scr", JunkInSectionsScript, 1, 4, "'JUNK0.pac'",
       "'JUNK3.pac'", true},
      {"NulBytes", "nul.scr", NulBytesScript, 1, 1, "'BEFORE.pac'", "'BEFORE.pac'", true},
      {"HostileSectionNames", "names.scr", HostileSectionNamesScript, 1, 13, "'../../escape.pac'",
       "'" + std::string(300, 'L') + ".pac'", true},
  };
}

// A small valid script, for files whose names are the hostile part.
inline constexpr std::string_view kPlainScript =
    "Grid mm;\nEdit 'PLAIN.pac';\nLayer 21;\nWire 0.1 (0 0) (1 1);\n";

// File names with blanks, quotes, bytes that are not UTF-8, leading dashes and more.
inline std::vector<std::string> HostileFileNames() {
  return {"with  spaces .scr", "it's \"quoted\".scr",       "-x.scr",
          "--list.scr",        "not-utf8-\xff\xfe\xe9.scr", "tab\tand\x01.scr",
          "line\nbreak.scr",   "back\\slash.scr",           " leading blank.scr"};
}

// A folder of its own under the system's temporary folder, removed at the end with all it holds.
// Qt's temporary folder skips names that are not UTF-8 when it cleans up, and would stay behind.
class ScratchTree {
 public:
  ScratchTree() {
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "tarvik-hostile-XXXXXX").string();
    if (!error && mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchTree() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchTree(const ScratchTree&) = delete;
  ScratchTree& operator=(const ScratchTree&) = delete;

  bool Valid() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

// Every entry below root, files, folders and links alike, relative to it and sorted; links are
// listed, not followed. Used before and after a run to show what it created.
inline std::vector<std::string> TreeSnapshot(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = it->path().lexically_relative(root).string();
    std::error_code typeError;
    if (it->is_directory(typeError) && !it->is_symlink(typeError)) entry += '/';
    entries.push_back(std::move(entry));
  }
  if (error) entries.push_back("<cannot list: " + error.message() + ">");
  std::sort(entries.begin(), entries.end());
  return entries;
}

// The entries of after that are not in before.
inline std::vector<std::string> NewEntries(const std::vector<std::string>& before,
                                           const std::vector<std::string>& after) {
  std::vector<std::string> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(added));
  return added;
}

}  // namespace tarvik::testing
