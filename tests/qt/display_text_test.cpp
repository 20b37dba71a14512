/*
 * Checks the Qt text helpers that turn script bytes and long names into something a widget can
 * show. DisplayText reads bytes as UTF-8 when all of them are valid and otherwise as Latin-1.
 * ShownName and CutShort shorten long texts with one ellipsis and never split a surrogate pair.
 * DisplayBeginning decodes only a leading slice of bytes, cut on a sequence boundary.
 * FileNameBytes and QtFolderName map between Qt strings and file-system bytes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "qt/display_text.h"

namespace tarvik {
namespace {

// Name labels the case in failure output through PrintTo and also becomes the generated test name.
struct DecodeCase {
  const char* Name;
  std::string Bytes;
  QString Shown;
};

// Found by gtest through argument lookup, so failures print the case name rather than raw bytes
// that may not be printable.
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.Name;
}

class DisplayTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DisplayTextTest, ShowsUtf8WhenValidElseLatin1) {
  EXPECT_EQ(DisplayText(GetParam().Bytes), GetParam().Shown);
}

// A single invalid sequence anywhere sends the whole text to Latin-1, byte for byte. That includes
// an overlong form, an encoded surrogate or a sequence cut off at the end. NUL and a leading byte
// order mark stay as characters.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DisplayTextTest,
    ::testing::Values(
        DecodeCase{"Empty", "", QString()}, DecodeCase{"Ascii", "R1.pac", QStringLiteral("R1.pac")},
        DecodeCase{"Utf8", "\xC3\xA9t\xC3\xA9 \xE2\x84\xA6",
                   QStringLiteral(u"\u00E9t\u00E9 \u2126")},
        DecodeCase{"Latin1", "\xE9t\xE9", QStringLiteral(u"\u00E9t\u00E9")},
        DecodeCase{"MixedFallsBackWhole", "\xC3\xA9\xE9", QStringLiteral(u"\u00C3\u00A9\u00E9")},
        DecodeCase{"CutOffAtTheEnd", "ab\xC3", QStringLiteral(u"ab\u00C3")},
        DecodeCase{"Overlong", "\xC0\xAF", QStringLiteral(u"\u00C0\u00AF")},
        DecodeCase{"Surrogate", "\xED\xA0\x80", QStringLiteral(u"\u00ED\u00A0\u0080")},
        DecodeCase{"NulKept", std::string("a\0b", 3),
                   QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")},
        DecodeCase{"ByteOrderMarkKept", "\xEF\xBB\xBFx", QStringLiteral(u"\uFEFFx")}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.Name); });

TEST(ShownName, KeepsNamesUpToTheLimitAndShortensLongerOnesKeepingBothEnds) {
  // Exactly kShownNameMax units long, so it must come back unchanged.
  const QString atLimit = QString(kShownNameMax - 5, u'a') + QStringLiteral(".pac'");
  EXPECT_EQ(ShownName(atLimit), atLimit);
  EXPECT_EQ(ShownName(QString()), QString());

  // Three times the limit forces a cut. The quote at the start and "Z.pac'" at the end must both
  // survive, joined by a single U+2026, and the whole result is exactly the limit long.
  const QString longer =
      QStringLiteral("'") + QString(3 * kShownNameMax, u'n') + QStringLiteral("Z.pac'");
  const QString shown = ShownName(longer);
  EXPECT_EQ(shown.size(), kShownNameMax);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("'nnn")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("nnnZ.pac'")));
  EXPECT_EQ(shown.count(QChar(0x2026)), 1);
}

// A character outside the basic plane is two UTF-16 units: a cut between them would show a
// broken character at each side of the ellipsis.
TEST(ShownName, NeverCutsACharacterInTwo) {
  const QString clef = QStringLiteral(u"𝄞");
  // The clef is a surrogate pair. Shifting the pairs by zero and one unit means a cut at any fixed
  // position falls between pairs in one run and inside a pair in the other.
  for (qsizetype offset = 0; offset < 2; ++offset) {
    const QString name = QString(offset, u'x') + clef.repeated(kShownNameMax);
    const QString shown = ShownName(name);
    SCOPED_TRACE(offset);
    // Fewer units than the limit are allowed, since keeping pairs whole can leave one unit unused.
    EXPECT_LE(shown.size(), kShownNameMax);
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown[i].isHighSurrogate()) {
        ASSERT_LT(i + 1, shown.size());
        EXPECT_TRUE(shown[i + 1].isLowSurrogate()) << i;
      }
      if (shown[i].isLowSurrogate()) {
        ASSERT_GT(i, 0);
        EXPECT_TRUE(shown[i - 1].isHighSurrogate()) << i;
      }
    }
  }
}

TEST(CutShort, KeepsTextsUpToTheLimitAndCutsLongerOnesAtTheirEnd) {
  const QChar ellipsis(0x2026);
  const struct {
    QString Text;
    qsizetype Max;
    QString Shown;
  } cases[] = {
      {QString(), 5, QString()},
      {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
      {QStringLiteral("abcdef"), 5, QStringLiteral("abcde") + ellipsis},
      // The pair of a character outside the basic plane is not cut in two.
      {QStringLiteral(u"abcd𝄞x"), 5, QStringLiteral("abcd") + ellipsis},
      {QStringLiteral(u"abc𝄞x"), 5, QStringLiteral(u"abc𝄞") + ellipsis},
  };
  // Max counts the kept text only, so "abcdef" at 5 keeps five units and the ellipsis makes six.
  // In "abcd𝄞x" the fifth unit is a high surrogate, so only four units are kept.
  for (const auto& c : cases) {
    EXPECT_EQ(CutShort(c.Text, c.Max), c.Shown) << c.Text.toStdString() << " " << c.Max;
  }
  // Called without a limit, CutShort cuts at kShownTextMax, which the expectation shows lies below
  // these 4,194,304 units.
  const QString huge(4 << 20, u'd');
  EXPECT_EQ(CutShort(huge), QString(kShownTextMax, u'd') + ellipsis);
}

TEST(DisplayBeginning, DecodesNoMoreThanTheLimitAndNeverWithinASequence) {
  const QChar ellipsis(0x2026);
  const struct {
    std::string Bytes;
    std::size_t Max;
    QString Shown;
  } cases[] = {
      {"", 4, QString()},
      {"abcd", 4, QStringLiteral("abcd")},
      {"abcde", 4, QStringLiteral("abcd") + ellipsis},
      // "é" is two bytes, "Ω" three: a cut within either goes back to its start, and what is
      // kept is still read as UTF-8.
      {"abc\xC3\xA9", 4, QStringLiteral("abc") + ellipsis},
      {"a\xE2\x84\xA6\xE2\x84\xA6", 5, QStringLiteral(u"a\u2126") + ellipsis},
      {"a\xE2\x84\xA6\xE2\x84\xA6", 4, QStringLiteral(u"a\u2126") + ellipsis},
      // Latin-1 stays Latin-1.
      {"\xE9t\xE9t\xE9", 4, QStringLiteral(u"\u00E9t\u00E9t") + ellipsis},
  };
  // Max is in bytes. "aΩΩ" at 5 cuts after the first byte of the second Ω, and going back to its
  // start keeps "aΩ" (4 bytes). At 4 the cut already falls after the first Ω. The Latin-1 text is
  // not valid UTF-8, so it is cut at exactly 4 bytes.
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayBeginning(c.Bytes, c.Max), c.Shown) << c.Bytes << " " << c.Max;
  }
}

TEST(FileNameBytes, AreWhatTheFileSystemDecodesBack) {
  // The name must survive a round trip through QFile::decodeName, so the bytes follow Qt's
  // file-name encoding; plain ASCII comes out unchanged.
  const QString name = QStringLiteral(u"/tmp/caf\u00E9 1.scr");
  const std::string bytes = FileNameBytes(name);
  EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(bytes)), name);
  EXPECT_EQ(FileNameBytes(QStringLiteral("plain.scr")), "plain.scr");
}

// Qt's file dialogs name folders by text: one whose name is not UTF-8 cannot be opened there, so
// the dialog starts at the nearest folder above it that can.
TEST(QtFolderName, IsTheNearestFolderQtCanName) {
  // A part that is not UTF-8 blocks the folders below it even when they are valid, so
  // ".../caf\xe9/lib" gives "/data". "/caf\xe9" falls back to the root. A relative name with
  // nothing nameable above it, and an empty name, give a null QString.
  const struct {
    QByteArray Folder;
    QString Named;
  } cases[] = {
      {"/data/lib", QStringLiteral("/data/lib")},
      {"/data/caf\xc3\xa9", QStringLiteral(u"/data/caf\u00e9")},
      {"/data/caf\xe9", QStringLiteral("/data")},
      {"/data/caf\xe9/lib", QStringLiteral("/data")},
      {"/caf\xe9", QStringLiteral("/")},
      {"caf\xe9", QString()},
      {"", QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(QtFolderName(c.Folder), c.Named) << c.Folder.toStdString();
}

}  // namespace
}  // namespace tarvik
