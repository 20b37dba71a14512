/*
 * Checks the helpers that format values for KiCad text: lengths from mils to millimetres, angles
 * brought into one turn, escaped UTF-8 strings, pin names with overbars, and one-line texts cut to
 * a byte limit.
 */
#include "core/kicad/kicad_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarvik {
namespace {

TEST(KicadText, LengthsAreMillimetresToTheNanometre) {
  struct Case {
    double Mils;
    const char* Mm;
  };
  // 100 mil × 0.0254 = 2.54 mm. 0.00001 mil is 0.000000254 mm, under a nanometre, so it gives "0"
  // with no sign. 39.37 mil is 0.999998 mm, 1e6 mil is written without an exponent, and infinity
  // and NaN give "0".
  const Case cases[] = {
      {0, "0"},
      {100, "2.54"},
      {-50, "-1.27"},
      {1 / 0.0254, "1"},
      {0.00001, "0"},
      {-0.00001, "0"},
      {39.37, "0.999998"},
      {1e6, "25400"},
      {std::numeric_limits<double>::infinity(), "0"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(KicadMm(c.Mils), c.Mm) << c.Mils;
}

TEST(KicadText, AnglesComeIntoOneTurnToATenthOfADegree) {
  EXPECT_EQ(KicadAngle(0), "0");
  EXPECT_EQ(KicadAngle(-90), "270");
  EXPECT_EQ(KicadAngle(450), "90");
  EXPECT_EQ(KicadAngle(22.5), "22.5");
  // 359.99 rounds to 360.0, which wraps round to 0.
  EXPECT_EQ(KicadAngle(359.99), "0");
  EXPECT_EQ(KicadAngle(12.34), "12.3");
  EXPECT_TRUE(KicadKeepsAngle(22.5));
  EXPECT_TRUE(KicadKeepsAngle(-90));
  // False when rounding to a tenth changes the angle, the case a footprint notes.
  EXPECT_FALSE(KicadKeepsAngle(12.34));
}

TEST(KicadText, StringsAreQuotedUtf8WithTheirSpecialBytesEscaped) {
  EXPECT_EQ(KicadQuoted("R1"), "\"R1\"");
  // A quote and a backslash are each escaped with a backslash.
  EXPECT_EQ(KicadQuoted("a \"b\" c\\d"), "\"a \\\"b\\\" c\\\\d\"");
  EXPECT_EQ(KicadQuoted("two\nlines"), "\"two\\nlines\"");
  // Valid UTF-8 stays; a Latin-1 byte becomes its UTF-8 form.
  EXPECT_EQ(KicadQuoted("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
  EXPECT_EQ(KicadQuoted("caf\xe9"), "\"caf\xc3\xa9\"");
}

TEST(KicadText, PinNamesDropTheirAtPartAndWriteBarsAsKicadDoes) {
  struct Case {
    const char* Script;
    const char* Kicad;
  };
  // Everything from the first @ is dropped. Text between a pair of ! marks, or from a lone ! to
  // the end, goes inside ~{ }. An empty bar leaves nothing, and an empty name is written "~".
  const Case cases[] = {
      {"GND", "GND"},
      {"GND@11", "GND"},
      {"VCC@1@2", "VCC"},
      {"!RESET!", "~{RESET}"},
      {"!RESET", "~{RESET}"},
      {"!CS!/WR", "~{CS}/WR"},
      {"A!B!C", "A~{B}C"},
      {"!RD!@3", "~{RD}"},
      {"!!X", "X"},
      {"@1", "~"},
      {"", "~"},
  };
  for (const Case& c : cases) EXPECT_EQ(KicadPinName(c.Script), c.Kicad) << c.Script;
}

TEST(KicadText, OneLineTextsJoinTheirBlanksAndAreCutBetweenCharacters) {
  struct Case {
    std::string Bytes;
    std::size_t Max;
    std::string Line;
  };
  // Blank runs, line breaks included, become one space and are trimmed at the ends. A text over
  // Max bytes keeps Max-3 bytes and adds "...". In the UTF-8 case, keeping 7 bytes would split é,
  // so 6 are kept.
  const Case cases[] = {
      {"two  words", 20, "two words"},
      {" line\n break\r\n ", 20, "line break"},
      {"abcdefghij", 10, "abcdefghij"},
      {"abcdefghijk", 10, "abcdefg..."},
      {"abc  defghijk", 10, "abc def..."},
      {"abcdef\xC3\xA9ghi", 10, "abcdef..."},   // the cut does not split the UTF-8 "e acute"
      {"abcde\xE9ghijk", 10, "abcde\xE9g..."},  // a Latin-1 text is cut at the byte
  };
  for (const Case& c : cases) EXPECT_EQ(KicadOneLine(c.Bytes, c.Max), c.Line) << c.Bytes;
}

}  // namespace
}  // namespace tarvik
