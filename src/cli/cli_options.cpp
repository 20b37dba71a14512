/*
 * Parses tarvik-render's arguments into CliOptions, or into the first error met. ArgReader makes a
 * pass for help, then reads the arguments in turn; options that take values consume the next
 * argument through a shared index, and flags needed later are recorded. CheckCombination then
 * judges the mix against the chosen mode. Failures go through Fail, which keeps only the first
 * message, so the parse stops at the first problem. ByteSizeNamed reads --max-size values, and
 * UsageText holds the help text.
 */
#include "cli/cli_options.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/script/utilit.h"

namespace tarvik {
namespace {

// Walks the arguments once, recording what was asked; the combinations are checked afterwards.
class ArgReader {
 public:
  explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}

  ParsedArgs Read() {
    // Asking for help is answered whatever else is wrong.
    for (const std::string& arg : args_) {
      // Arguments after -- are script names, so a --help there is not taken for help.
      if (arg == "--") break;
      if (arg == "--help" || arg == "-h") {
        options_.Mode = CliMode::kHelp;
        return ParsedArgs{options_, {}};
      }
    }
    // index_ is a member because Value advances it to take an option's argument; the loop ends at
    // the first error.
    for (index_ = 0; index_ < args_.size() && error_.empty(); ++index_) ReadOne(args_[index_]);
    if (error_.empty()) CheckCombination();
    return ParsedArgs{options_, error_};
  }

 private:
  void ReadOne(const std::string& arg) {
    // A lone - and an empty argument count as script names too, as does everything after --; a
    // second script name is an error.
    if (onlyFiles_ || arg == "-" || arg.empty() || arg[0] != '-') return AddScript(arg);
    if (arg == "--") {
      onlyFiles_ = true;
      return;
    }
    const std::size_t equals = arg.find('=');
    const std::string option = arg.substr(0, equals);
    std::optional<std::string> inlineValue;
    // Only --name=value gives an inline value, so -o always takes the next argument. --list= has
    // an empty inline value and is refused as taking one, and --output= fails as needing a
    // non-empty path.
    if (arg.starts_with("--") && equals != std::string::npos) inlineValue = arg.substr(equals + 1);

    if (option == "--list")
      return FlagWithoutValue(option, inlineValue, [this] { SetMode(CliMode::kList, "--list"); });
    if (option == "--all")
      return FlagWithoutValue(option, inlineValue, [this] { SetMode(CliMode::kAll, "--all"); });
    if (option == "--skipped")
      return FlagWithoutValue(option, inlineValue,
                              [this] { SetMode(CliMode::kSkipped, "--skipped"); });
    // --kicad stores its folder in OutputPath, the field -o fills, but does not set hasOutput_; an
    // -o beside it is refused later by RefusePictureOptions.
    if (option == "--kicad") {
      SetMode(CliMode::kKicad, "--kicad");
      if (const auto value = Value(option, inlineValue, "a folder")) {
        if (value->empty()) return Fail("--kicad needs a non-empty folder");
        options_.OutputPath = *value;
      }
      return;
    }
    if (option == "--symbols") {
      return FlagWithoutValue(option, inlineValue, [this] {
        // Both flags write Kind and the later one wins, so the two has-flags let CheckCombination
        // refuse them together.
        options_.Kind = kSymbols;
        hasSymbols_ = true;
      });
    }
    if (option == "--devices") {
      return FlagWithoutValue(option, inlineValue, [this] {
        options_.Kind = kDevices;
        hasDevices_ = true;
      });
    }
    if (option == "--complete")
      return FlagWithoutValue(option, inlineValue, [this] { options_.Complete = true; });
    if (option == "--trace")
      return FlagWithoutValue(option, inlineValue, [this] { options_.Trace = true; });
    if (option == "--section") {
      // The mode is claimed before the value is read; a second --section fails in SetMode.
      SetMode(CliMode::kSection, "--section");
      if (const auto value = Value(option, inlineValue, "a section name")) {
        options_.SectionName = *value;
      }
      return;
    }
    if (option == "-o" || option == "--output") {
      // A repeated -o is refused even with the same path, and so is --output after -o.
      if (hasOutput_) return Fail(option + " is given more than once");
      hasOutput_ = true;
      if (const auto value = Value(option, inlineValue, "a path")) {
        if (value->empty()) return Fail(option + " needs a non-empty path");
        options_.OutputPath = *value;
      }
      return;
    }
    if (option == "--max-size") {
      if (const auto value = Value(option, inlineValue, "a size such as 2G")) {
        const auto bytes = ByteSizeNamed(*value);
        // Example: --max-size 500M stores 500 << 20 = 524288000.
        if (!bytes)
          return Fail("--max-size needs a size such as 2G, 500M or 64K, not '" + *value + "'");
        options_.MaxScriptBytes = *bytes;
      }
      return;
    }
    if (option == "--format") {
      if (const auto value = Value(option, inlineValue, "png or svg")) {
        const auto format = ImageFormatNamed(*value);
        if (!format) return Fail("unknown picture format '" + *value + "': use png or svg");
        options_.Format = *format;
        hasFormat_ = true;
      }
      return;
    }
    Fail("unknown option '" + arg + "'");
  }

  template <typename Apply>
  void FlagWithoutValue(const std::string& option, const std::optional<std::string>& inlineValue,
                        Apply apply) {
    if (inlineValue) return Fail(option + " takes no value");
    apply();
  }

  // An inline value wins; otherwise the next argument is taken whatever it looks like, so
  // --section --list names a section called --list. At the end of the arguments it fails and
  // returns nothing.
  std::optional<std::string> Value(const std::string& option,
                                   const std::optional<std::string>& inlineValue,
                                   const std::string& what) {
    if (inlineValue) return inlineValue;
    if (index_ + 1 >= args_.size()) {
      Fail(option + " needs " + what);
      return std::nullopt;
    }
    return args_[++index_];
  }

  // Repeating a mode flag such as --list is allowed and changes nothing. A second --section is an
  // error, and any other mode given after one is set fails, naming the option that set it, which
  // is kept in modeOption_.
  void SetMode(CliMode mode, const std::string& option) {
    if (options_.Mode == mode && mode != CliMode::kSection) return;
    if (options_.Mode == CliMode::kSection && mode == CliMode::kSection) {
      return Fail("--section is given more than once");
    }
    if (options_.Mode != CliMode::kNone) {
      return Fail(option + " cannot be combined with " + modeOption_);
    }
    options_.Mode = mode;
    modeOption_ = option;
  }

  void AddScript(const std::string& path) {
    // hasScript_ catches a first script given as an empty argument, which leaves ScriptPath empty:
    // '' followed by a.scr is refused.
    if (!options_.ScriptPath.empty() || hasScript_) {
      return Fail("more than one script file given: '" + options_.ScriptPath + "' and '" + path +
                  "'");
    }
    options_.ScriptPath = path;
    hasScript_ = true;
  }

  // The checks run in a fixed order and Fail keeps the first message, so the --devices and
  // --symbols checks win over the mode-specific ones.
  void CheckCombination() {
    if (!hasScript_) return Fail("no script file given");
    if (options_.ScriptPath.empty()) return Fail("the script file name is empty");
    if (hasDevices_ && hasSymbols_) return Fail("--devices and --symbols cannot be combined");
    if (hasDevices_ && (options_.Mode == CliMode::kSkipped || options_.Mode == CliMode::kKicad)) {
      return Fail("--devices is for --list, --section and --all: drop it");
    }
    if (hasDevices_ && !options_.Complete) return Fail("devices are drawn with --complete only");
    switch (options_.Mode) {
      case CliMode::kNone:
        return Fail("say what to do: --list, --section NAME or --all; or --skipped or --kicad DIR");
      case CliMode::kSkipped:
        if (options_.Trace) return Fail("--trace cannot be combined with --skipped");
        if (hasSymbols_) {
          return Fail("--skipped looks at packages and symbols together: drop --symbols");
        }
        // --skipped prints text only, so picture options are refused.
        return RefusePictureOptions("--skipped");
      case CliMode::kKicad:
        if (options_.Trace) return Fail("--trace cannot be combined with --kicad");
        if (hasSymbols_)
          return Fail("--kicad writes packages and symbols together: drop --symbols");
        if (options_.Complete)
          return Fail("--kicad reads parts as --complete does: drop --complete");
        return RefusePictureOptions("--kicad");
      case CliMode::kList:
        if (options_.Trace) return Fail("--trace cannot be combined with --list");
        return RefusePictureOptions("--list");
      case CliMode::kSection:
        // A trace writes no picture, so -o and --format are refused and no -o is needed.
        if (options_.Trace) return RefusePictureOptions("--trace");
        if (hasFormat_) {
          return Fail("--format is for --all; --section takes the format from the -o name");
        }
        if (!hasOutput_) return Fail("--section needs -o OUT.png or -o OUT.svg");
        // The format comes from the -o name and replaces the default.
        if (const auto format = ImageFormatOfPath(options_.OutputPath)) {
          options_.Format = *format;
          return;
        }
        return Fail("cannot tell the picture format of '" + options_.OutputPath +
                    "': end it with .png or .svg");
      case CliMode::kAll:
        if (options_.Trace) return RefusePictureOptions("--trace");
        // Without --format, Format stays at its default, kPng.
        if (!hasOutput_) return Fail("--all needs -o DIR, the folder for the pictures");
        return;
      case CliMode::kHelp:
        return;
    }
  }

  // The message names the mode or --trace; -o is reported before --format when both are given.
  void RefusePictureOptions(const std::string& reason) {
    if (hasOutput_) return Fail(reason + " writes no picture: drop -o");
    if (hasFormat_) return Fail(reason + " writes no picture: drop --format");
  }

  // Only the first message is kept; later calls, including those from checks that go on running
  // after a failure, change nothing.
  void Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
  }

  // A reference: the reader must not outlive the vector, which ParseCliArgs ensures by using a
  // temporary reader within one expression.
  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
  CliOptions options_;
  std::string error_;
  std::string modeOption_;
  // Set by --, after which every argument is a script name.
  bool onlyFiles_ = false;
  bool hasScript_ = false;
  // Recorded separately because --kicad also fills OutputPath and Format has a default, so neither
  // field tells whether the option was given.
  bool hasOutput_ = false;
  bool hasFormat_ = false;
  bool hasSymbols_ = false;
  bool hasDevices_ = false;
};

}  // namespace

ParsedArgs ParseCliArgs(const std::vector<std::string>& args) {
  return ArgReader(args).Read();
}

// Example: "64K" gives shift 10 and digits 64, so 65536; "2g" gives 2 << 30. A last letter other
// than k, m or g leaves shift at 0 and then fails the digit check, and a lone "K" leaves no digits
// and is refused.
std::optional<std::uint64_t> ByteSizeNamed(std::string_view text) {
  int shift = 0;
  if (!text.empty()) {
    const char unit = LowerAsciiByte(text.back());
    shift = unit == 'k' ? 10 : unit == 'm' ? 20 : unit == 'g' ? 30 : 0;
    if (shift != 0) text.remove_suffix(1);
  }
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::uint64_t count = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // Twelve digits cannot overflow; the unit could, above 2^34 G.
  if (count == 0 || count > (std::numeric_limits<std::uint64_t>::max() >> shift)) {
    return std::nullopt;
  }
  return count << shift;
}

std::string UsageText() {
  // Printed as it is on standard output by RunCommandLine for --help; nothing here parses it.
  return R"(Usage:
  tarvik-render FILE.scr --list [--symbols] [--complete]
  tarvik-render FILE.scr --section NAME [--symbols] [--complete] -o OUT.png|OUT.svg
  tarvik-render FILE.scr --all [--symbols] [--complete] -o DIR [--format png|svg]
  tarvik-render FILE.scr (--section NAME | --all) [--symbols] [--complete] --trace
  tarvik-render FILE.scr (--list | --section NAME | --all) --devices --complete ...
  tarvik-render FILE.scr --skipped [--complete]
  tarvik-render FILE.scr --kicad DIR

Draws the packages of a library script, or its symbols with --symbols, as the viewer's
500 by 500 preview.

  --list          print the section names, one a line, in file order
  --section NAME  draw one section; NAME as --list prints it, or without its quotes
  --all           draw every section in file order, one after another as in the viewer,
                  into DIR (made if missing); files are named after the sections
  --symbols       work on the symbols (.sym) instead of the packages (.pac)
  --devices       with --complete, work on the devices (.dev): each drawn as its gates'
                  symbols at their places with their names, its first package beside them
                  and a table of its prefix, value, technologies, variants and connections
  --complete      the complete drawing: every command as library scripts write it today
                  (curved wires, turned and rounded pads, holes, polygons, aligned texts),
                  in true scale, coloured by layer, fitted to what each part draws; parts
                  are named in any case (.PAC, .SYM) and each is drawn alone, in the unit
                  and settings in force at its edit line
  --skipped       print each drawing line (wire, arc, circle, rect, polygon, smd, pad, hole,
                  text, pin) of every package and symbol that the drawing leaves out, as
                  FILE:LINE: TEXT (LINE counted in the file from 1), then the line
                  "N of M drawing lines drawn"; the classic drawing unless --complete
  --kicad DIR     write the packages as the KiCad footprint library DIR/NAME.pretty (NAME
                  the script's name), read as --complete reads them; a library already
                  there is replaced as a whole once the new one is written; prints
                  FILE:LINE: WHAT for each thing KiCad cannot hold exactly, then
                  "N parts written, M approximations"
  -o PATH         the picture (.png or .svg) for --section, the folder for --all
  --format FMT    png (the default) or svg, for --all
  --trace         print every drawing call instead of writing pictures; with --all each
                  section's calls follow a line "section NAME"
  --max-size SIZE refuse a script larger than SIZE bytes (K, M, G for binary units);
                  the default, 1G, is far above any real library
  -h, --help      show this text

FILE.scr must be a regular file: a pipe or a device (piped standard input too) is refused,
and a file that gives nothing for 10 seconds without ending (a kernel's log) is given up.
Pictures are written to a temporary file beside OUT, then renamed over it, so a failed run
leaves OUT as it was; a read-only OUT is left alone and the run fails.
--list and --trace print names and texts as the script has them when writing into a pipe or
a file; on a terminal, control bytes and invalid UTF-8 show as \xHH instead.

Trace lines name the call and its numbers in pixels, as "lineto X Y" or "rect X1 Y1 X2 Y2".
The complete drawing also uses:
  curveto X Y SWEEP        an arc from the current point to X Y, turning SWEEP degrees
                           (counterclockwise positive)
  polygon X Y [curve SWEEP] X Y ... [curve SWEEP]
                           a filled outline through the corners; "curve SWEEP" before a
                           corner curves the side that ends there, at the end the closing side
  textcolor #RRGGBB        the colour of the texts that follow
  textoutmirrored X Y ANGLE TEXT
                           a text mirrored left to right, reaching left from X Y

Exit status: 0 on success, 1 when the work fails, 2 for bad arguments.
)";
}

}  // namespace tarvik
