#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace tarvik {
namespace {

using Args = std::vector<std::string>;

struct GoodCase {
  const char* Name;
  Args Arguments;
  CliMode Mode;
  std::string Section;
  int Kind;
  bool Trace;
  std::string Output;
  PictureFormat Format;
};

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
  if (c.Mode == CliMode::kHelp) return;
  EXPECT_EQ(o.ScriptPath, "lib.scr");
  EXPECT_EQ(o.SectionName, c.Section);
  EXPECT_EQ(o.Kind, c.Kind);
  EXPECT_EQ(o.Trace, c.Trace);
  EXPECT_EQ(o.OutputPath, c.Output);
  EXPECT_EQ(o.Format, c.Format);
}

INSTANTIATE_TEST_SUITE_P(
    Args, ParseGood,
    ::testing::Values(
        GoodCase{"List",
                 {"lib.scr", "--list"},
                 CliMode::kList,
                 "",
                 kPackages,
                 false,
                 "",
                 PictureFormat::kPng},
        GoodCase{"ListSymbolsFileLast",
                 {"--list", "--symbols", "lib.scr"},
                 CliMode::kList,
                 "",
                 kSymbols,
                 false,
                 "",
                 PictureFormat::kPng},
        GoodCase{"SectionPng",
                 {"lib.scr", "--section", "'R1.pac'", "-o", "r.png"},
                 CliMode::kSection,
                 "'R1.pac'",
                 kPackages,
                 false,
                 "r.png",
                 PictureFormat::kPng},
        GoodCase{"SectionSvgAnyCase",
                 {"lib.scr", "--section=R1.pac", "--output", "R.SVG"},
                 CliMode::kSection,
                 "R1.pac",
                 kPackages,
                 false,
                 "R.SVG",
                 PictureFormat::kSvg},
        GoodCase{"SectionNameLikeAnOption",
                 {"lib.scr", "--section", "--all", "-o", "a.png"},
                 CliMode::kSection,
                 "--all",
                 kPackages,
                 false,
                 "a.png",
                 PictureFormat::kPng},
        GoodCase{"SectionTrace",
                 {"lib.scr", "--section", "X", "--trace", "--symbols"},
                 CliMode::kSection,
                 "X",
                 kSymbols,
                 true,
                 "",
                 PictureFormat::kPng},
        GoodCase{"AllDefaultsToPng",
                 {"lib.scr", "--all", "-o", "out"},
                 CliMode::kAll,
                 "",
                 kPackages,
                 false,
                 "out",
                 PictureFormat::kPng},
        GoodCase{"AllSvg",
                 {"lib.scr", "--all", "-o", "out", "--format", "SVG"},
                 CliMode::kAll,
                 "",
                 kPackages,
                 false,
                 "out",
                 PictureFormat::kSvg},
        GoodCase{"AllTrace",
                 {"--trace", "--all", "lib.scr"},
                 CliMode::kAll,
                 "",
                 kPackages,
                 true,
                 "",
                 PictureFormat::kPng},
        GoodCase{"FileAfterDoubleDash",
                 {"--list", "--", "lib.scr"},
                 CliMode::kList,
                 "",
                 kPackages,
                 false,
                 "",
                 PictureFormat::kPng},
        GoodCase{"HelpWinsOverEverything",
                 {"--bogus", "--help"},
                 CliMode::kHelp,
                 "",
                 kPackages,
                 false,
                 "",
                 PictureFormat::kPng},
        GoodCase{
            "ShortHelp", {"-h"}, CliMode::kHelp, "", kPackages, false, "", PictureFormat::kPng}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.Name); });

struct BadCase {
  const char* Name;
  Args Arguments;
  std::string Mentions;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.Name;
}

class ParseBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParseBad, SaysWhatIsWrongInOneLine) {
  const ParsedArgs parsed = ParseCliArgs(GetParam().Arguments);
  ASSERT_FALSE(parsed.Ok());
  EXPECT_NE(parsed.Error.find(GetParam().Mentions), std::string::npos) << parsed.Error;
  EXPECT_EQ(parsed.Error.find('\n'), std::string::npos);
}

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

TEST(FormatFromExtension, LooksOnlyAtTheLastNamePart) {
  EXPECT_EQ(FormatFromExtension("a.png"), PictureFormat::kPng);
  EXPECT_EQ(FormatFromExtension("dir.svg/a.PNG"), PictureFormat::kPng);
  EXPECT_EQ(FormatFromExtension("a.Svg"), PictureFormat::kSvg);
  EXPECT_EQ(FormatFromExtension("dir.png/a"), std::nullopt);
  EXPECT_EQ(FormatFromExtension("a.png.bak"), std::nullopt);
  EXPECT_EQ(FormatFromExtension("png"), std::nullopt);
}

}  // namespace
}  // namespace tarvik
