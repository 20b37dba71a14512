// Scanning the arguments of one command line, and telling which command a line holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarvik {

inline constexpr int kMaxNumbers = 20;
inline constexpr int kMaxPoints = 20;
inline constexpr int kMaxWords = 10;
inline constexpr int kMaxWordLength = 30;

// Marks a point-list entry as a width: its X holds a line width.
inline constexpr float kWidthMarker = 6666666.0f;

// Numbers are stored from index 1 to kMaxNumbers; index 0 is unused.
using NumberList = std::array<float, kMaxNumbers + 1>;

struct RPointEntry {
  float X = 0;
  float Y = 0;
};
using PointList = std::array<RPointEntry, kMaxPoints>;

// Words are stored from index 1 to kMaxWords; index 0 is unused.
using WordList = std::array<std::string, kMaxWords + 1>;

bool IsNumberChar(char c);  // + - . 0-9
bool IsDelimiter(char c);   // blank ) ;

// Reads a finished token as a decimal number with "." as point, whatever the user's locale. A
// token that is not wholly a number reads 0; magnitudes beyond a float become infinite.
float TokenToFloat(std::string_view token);

// Counts every number token ended by a delimiter, outside quotes, and stores the first
// kMaxNumbers of them from index 1; quoted text is collected into quoted.
int ScanNumbers(std::string_view s, NumberList& numbers, std::string& quoted);

// Collects bracketed points and, outside brackets, width entries; returns how many were stored.
int ScanPoints(std::string_view s, PointList& points);

// Lower-cases s and splits it into words at blanks and brackets; clears the word list first.
int SplitWords(std::string_view s, WordList& words, std::string& quoted);

enum CommandCode : int {
  kCmdNone = 0,
  kCmdWire = 1,
  kCmdArc = 2,
  kCmdRect = 3,
  kCmdText = 4,
  kCmdCircle = 5,
  kCmdSmd = 6,
  kCmdChange = 7,
  kCmdPin = 8,
  kCmdLayer = 9,
};

int CommandKind(std::string_view line);

enum ChangeCode : int { kChangeNone = 0, kChangeDrill = 1, kChangeSize = 2 };

// Which "change" the text after "change " holds.
int ChangeKind(std::string_view rest);

}  // namespace tarvik
