/*
 * Checks that TerminalText keeps printable ASCII, tab and well-formed UTF-8, including the
 * no-break space. Each control byte, including NUL, CR, LF, DEL and UTF-8 encoded C1 controls,
 * becomes \x with two upper-case hex digits. So does each byte of Latin-1, overlong, surrogate,
 * out-of-range or cut-off sequences.
 */
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(TerminalTextTest, EscapesControlsAndWhatIsNoUtf8KeepsTheRest) {
  const struct {
    std::string_view Bytes;
    std::string_view Shown;
  } cases[] = {
      {"plain 'R1.pac'", "plain 'R1.pac'"},
      {"tab\tkept", "tab\tkept"},
      {std::string_view("nul\0", 4), "nul\\x00"},
      {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
      {"\r\n", "\\x0D\\x0A"},
      {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x94\x8c", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x94\x8c"},
      {"c1 \xc2\x9b csi", "c1 \\xC2\\x9B csi"},
      {"nbsp \xc2\xa0", "nbsp \xc2\xa0"},
      {"latin1 \xe9t\xe9", "latin1 \\xE9t\\xE9"},
      {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xC0\\xAF \\xE0\\x80\\xAF"},
      {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
      {"beyond \xf4\x90\x80\x80", "beyond \\xF4\\x90\\x80\\x80"},
      {"cut \xe6\x97", "cut \\xE6\\x97"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalText(c.Bytes), c.Shown) << c.Bytes;
}

}  // namespace
}  // namespace tarvik
