// The command line of tarvik-render: what to do, with which script and where the output goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/image_format.h"
#include "core/pac_info.h"

namespace tarvik {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

enum class CliMode { kNone, kHelp, kList, kSection, kAll };

struct CliOptions {
  CliMode Mode = CliMode::kNone;
  std::string ScriptPath;
  std::string SectionName;  // bytes as given, for --section
  int Kind = kPackages;
  bool Trace = false;
  std::string OutputPath;  // the picture for --section, the folder for --all
  ImageFormat Format = ImageFormat::kPng;
};

struct ParsedArgs {
  CliOptions Options;
  std::string Error;  // one line saying what is wrong with the arguments
  bool Ok() const { return Error.empty(); }
};

// Reads the arguments, without the program name.
ParsedArgs ParseCliArgs(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace tarvik
