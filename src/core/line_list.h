// A script held as a list of lines of raw bytes, and loading one from a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

using LineList = std::vector<std::string>;

// Splits text at CR LF, lone CR and lone LF. A break at the very end adds no empty line; a NUL
// byte ends the text. Bytes are kept as they are.
LineList SplitLines(std::string_view text);

// Either the file's lines, or an error that names the file and the reason.
struct LoadResult {
  LineList lines;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads the whole file; on any failure the result holds no lines, only the error.
LoadResult LoadLineList(const std::string& path);

}  // namespace tarvik
