/*
 * Checks ParseCliArgs with two table-driven gtest suites. ParseGood feeds argument lists that must
 * parse and compares each resulting option field with a GoodCase. ParseBad feeds lists that must
 * be refused and checks that the error names the problem on one line. Each case carries a Name
 * that becomes its test name and is what PrintTo shows on failure, so the argument vectors never
 * have to be printed. Every good case that is not help uses "lib.scr" as its script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace tarvik {
namespace {

using Args = std::vector<std::string>;

// What the parse must give; the fields left out keep the options' defaults.
struct GoodCase {
  // Returned by the name generator lambda as the test's parameter name, so it must be unique
  // within the suite and made only of letters, digits and underscores.
  const char* Name;
  Args Arguments;
  CliMode Mode;
  std::string Section = {};
  // kPackages is what a parse without --symbols must give, as the List case shows.
  int Kind = kPackages;
  bool Trace = false;
  std::string Output = {};
  // PNG is expected unless an .svg output name or --format says otherwise; AllDefaultsToPng gives
  // the bare folder "out" and still expects kPng.
  ImageFormat Format = ImageFormat::kPng;
};

// gtest uses this overload to print the parameter in failure messages; printing only the Name
// keeps them short.
void PrintTo(const GoodCase& c, std::ostream* os) {
  *os << c.Name;
}

class ParseGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ParseGood, ReadsWhatWasAsked) {
  const GoodCase& c = GetParam();
  const ParsedArgs parsed = ParseCliArgs(c.Arguments);
  ASSERT_TRUE(parsed.Ok()) << parsed.Error;
  const CliOptions& o = parsed.Options;
  EXPECT_EQ(o.Mode, c.Mode);
  // Help cases give no script and set no other field, so only the mode is compared for them.
  if (c.Mode == CliMode::kHelp) return;
  // Every non-help case names the script "lib.scr": before the options, after them, or after "--".
  EXPECT_EQ(o.ScriptPath, "lib.scr");
  EXPECT_EQ(o.SectionName, c.Section);
  EXPECT_EQ(o.Kind, c.Kind);
  EXPECT_EQ(o.Trace, c.Trace);
  EXPECT_EQ(o.OutputPath, c.Output);
  EXPECT_EQ(o.Format, c.Format);
}

// The cases cover argument order, both "--opt VALUE" and "--opt=VALUE", and a section value that
// looks like an option ("--all" right after --section is taken as the name). They also cover a
// case-insensitive extension ("R.SVG" gives kSvg) and --help winning even over an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Args, ParseGood,
    ::testing::Values(
        GoodCase{.Name = "List", .Arguments = {"lib.scr", "--list"}, .Mode = CliMode::kList},
        GoodCase{.Name = "ListSymbolsFileLast",
                 .Arguments = {"--list", "--symbols", "lib.scr"},
                 .Mode = CliMode::kList,
                 .Kind = kSymbols},
        GoodCase{.Name = "SectionPng",
                 .Arguments = {"lib.scr", "--section", "'R1.pac'", "-o", "r.png"},
                 .Mode = CliMode::kSection,
                 .Section = "'R1.pac'",
                 .Output = "r.png"},
        GoodCase{.Name = "SectionSvgAnyCase",
                 .Arguments = {"lib.scr", "--section=R1.pac", "--output", "R.SVG"},
                 .Mode = CliMode::kSection,
                 .Section = "R1.pac",
                 .Output = "R.SVG",
                 .Format = ImageFormat::kSvg},
        GoodCase{.Name = "SectionNameLikeAnOption",
                 .Arguments = {"lib.scr", "--section", "--all", "-o", "a.png"},
                 .Mode = CliMode::kSection,
                 .Section = "--all",
                 .Output = "a.png"},
        GoodCase{.Name = "SectionTrace",
                 .Arguments = {"lib.scr", "--section", "X", "--trace", "--symbols"},
                 .Mode = CliMode::kSection,
                 .Section = "X",
                 .Kind = kSymbols,
                 .Trace = true},
        GoodCase{.Name = "AllDefaultsToPng",
                 .Arguments = {"lib.scr", "--all", "-o", "out"},
                 .Mode = CliMode::kAll,
                 .Output = "out"},
        GoodCase{.Name = "AllSvg",
                 .Arguments = {"lib.scr", "--all", "-o", "out", "--format", "SVG"},
                 .Mode = CliMode::kAll,
                 .Output = "out",
                 .Format = ImageFormat::kSvg},
        GoodCase{.Name = "AllTrace",
                 .Arguments = {"--trace", "--all", "lib.scr"},
                 .Mode = CliMode::kAll,
                 .Trace = true},
        GoodCase{.Name = "FileAfterDoubleDash",
                 .Arguments = {"--list", "--", "lib.scr"},
                 .Mode = CliMode::kList},
        GoodCase{.Name = "HelpWinsOverEverything",
                 .Arguments = {"--bogus", "--help"},
                 .Mode = CliMode::kHelp},
        GoodCase{.Name = "ShortHelp", .Arguments = {"-h"}, .Mode = CliMode::kHelp}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.Name); });

// Mentions is only a substring that the error must contain, not the whole message.
struct BadCase {
  const char* Name;
  Args Arguments;
  std::string Mentions;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.Name;
}

class ParseBad : public ::testing::TestWithParam<BadCase> {};

// Besides the mention, the error must hold no '\n', so every refusal fits on one line.
TEST_P(ParseBad, SaysWhatIsWrongInOneLine) {
  const ParsedArgs parsed = ParseCliArgs(GetParam().Arguments);
  ASSERT_FALSE(parsed.Ok());
  EXPECT_NE(parsed.Error.find(GetParam().Mentions), std::string::npos) << parsed.Error;
  EXPECT_EQ(parsed.Error.find('\n'), std::string::npos);
}

// Refusals cover a missing or empty script name, missing or clashing modes, repeated options, and
// values that are missing, empty or unsupported. They also cover options that do not fit the mode,
// such as -o with --list or --trace and --format with --section. In SectionNoExtension a ".png" in
// a folder name does not count as the picture's extension.
INSTANTIATE_TEST_SUITE_P(
    Args, ParseBad,
    ::testing::Values(
        BadCase{"Nothing", {}, "no script file"},
        BadCase{"NoMode", {"lib.scr"}, "--list, --section NAME or --all"},
        BadCase{"TwoModes", {"lib.scr", "--list", "--all"}, "--all cannot be combined with --list"},
        BadCase{"SectionTwice",
                {"lib.scr", "--section", "a", "--section", "b", "-o", "x.png"},
                "--section is given more than once"},
        BadCase{"SectionWithoutName", {"lib.scr", "--section"}, "--section needs a section name"},
        BadCase{"UnknownOption", {"lib.scr", "--list", "--colour"}, "unknown option '--colour'"},
        BadCase{"TwoScripts", {"a.scr", "b.scr", "--list"}, "'a.scr' and 'b.scr'"},
        BadCase{"SectionWithoutOutput", {"lib.scr", "--section", "a"}, "needs -o"},
        BadCase{"SectionUnknownExtension", {"lib.scr", "--section", "a", "-o", "a.jpg"}, "'a.jpg'"},
        BadCase{
            "SectionNoExtension", {"lib.scr", "--section", "a", "-o", "dir.png/a"}, "'dir.png/a'"},
        BadCase{"SectionWithFormat",
                {"lib.scr", "--section", "a", "-o", "a.png", "--format", "png"},
                "--format is for --all"},
        BadCase{"AllWithoutFolder", {"lib.scr", "--all"}, "--all needs -o DIR"},
        BadCase{"BadFormat", {"lib.scr", "--all", "-o", "d", "--format", "gif"}, "'gif'"},
        BadCase{"EmptyOutput", {"lib.scr", "--all", "-o", ""}, "non-empty"},
        BadCase{"OutputTwice", {"lib.scr", "--all", "-o", "a", "-o", "b"}, "more than once"},
        BadCase{"TraceWithOutput", {"lib.scr", "--all", "--trace", "-o", "d"}, "drop -o"},
        BadCase{"ListWithOutput", {"lib.scr", "--list", "-o", "d"}, "drop -o"},
        BadCase{"ListWithTrace", {"lib.scr", "--list", "--trace"}, "--trace cannot"},
        BadCase{"FlagWithValue", {"lib.scr", "--list=yes"}, "--list takes no value"},
        BadCase{"EmptyScriptName", {"", "--list"}, "empty"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarvik
