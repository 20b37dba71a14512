// A section's tooltip is laid out each time it shows: whatever the script holds, it says no more
// than a reader takes in, its name and its description cut short before any layout.
#include "app/section_tooltip.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include "qt/display_text.h"

namespace tarvik {
namespace {

// The tooltip's text as it shows, markup taken out.
QString Shown(const QString& tip) {
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

TEST(SectionToolTipTest, GivesShortNamesAndDescriptionsWhole) {
  EXPECT_EQ(Shown(SectionToolTip(QStringLiteral("'R<1>.pac'"), QStringLiteral("a & b"))),
            QStringLiteral("'R<1>.pac'\na & b"));
  EXPECT_EQ(Shown(SectionToolTip(QStringLiteral("'R1.pac'"), QStringLiteral("  "))),
            QStringLiteral("'R1.pac'"));
}

TEST(SectionToolTipTest, CutsAHugeNameAndDescriptionShortBeforeAnyLayout) {
  const QString name = QStringLiteral("'") + QString(20 << 20, u'N') + QStringLiteral(".pac'");
  const QString description = QString(4 << 20, u'd') + QStringLiteral("<end>");
  const QString tip = SectionToolTip(name, description);
  // Markup and escapes aside, what shows is bounded.
  ASSERT_LT(tip.size(), 2 * (kShownNameMax + kShownTextMax));
  const QString shown = Shown(tip);
  EXPECT_EQ(shown,
            ShownName(name) + QLatin1Char('\n') + QString(kShownTextMax, u'd') + QChar(0x2026));
}

}  // namespace
}  // namespace tarvik
