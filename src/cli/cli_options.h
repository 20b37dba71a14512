// The command line of tarvik-render: what to do, with which script and where the output goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/pac_info.h"
#include "core/surface/image_format.h"

namespace tarvik {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

// Far above any real library: a script larger than this is refused unless --max-size says more.
inline constexpr std::uint64_t kDefaultMaxScriptBytes = std::uint64_t{1} << 30;

enum class CliMode { kNone, kHelp, kList, kSection, kAll, kSkipped, kKicad };

struct CliOptions {
  CliMode Mode = CliMode::kNone;
  std::string ScriptPath;
  std::string SectionName;  // bytes as given, for --section
  int Kind = kPackages;
  bool Trace = false;
  bool Complete = false;   // the complete drawing instead of the classic one
  std::string OutputPath;  // the picture for --section, the folder for --all and --kicad
  ImageFormat Format = ImageFormat::kPng;
  std::uint64_t MaxScriptBytes = kDefaultMaxScriptBytes;
};

struct ParsedArgs {
  CliOptions Options;
  std::string Error;  // one line saying what is wrong with the arguments
  bool Ok() const { return Error.empty(); }
};

// Reads the arguments, without the program name.
ParsedArgs ParseCliArgs(const std::vector<std::string>& args);

// A count of bytes written as digits with an optional K, M or G (any case) for binary kilo-,
// mega- or gigabytes: "1500", "64K", "2G". Nothing when it is none, zero, or too large.
std::optional<std::uint64_t> ByteSizeNamed(std::string_view text);

std::string UsageText();

}  // namespace tarvik
