/*
 * Turns typed text into the byte strings a script may hold it in: the UTF-8 bytes first, and then
 * the Latin-1 bytes when every character fits in one byte and those bytes differ.
 */
#include "app/match_pattern.h"

#include <string>
#include <vector>

namespace tarvik {
namespace {

bool FitsLatin1(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> Spellings(const QString& typed) {
  std::vector<std::string> spellings{typed.toStdString()};
  if (FitsLatin1(typed)) {
    const QByteArray latin1 = typed.toLatin1();
    // Plain ASCII text is the same in both, so it is listed only once.
    if (latin1.toStdString() != spellings.front()) spellings.push_back(latin1.toStdString());
  }
  return spellings;
}

SectionMatcher MatcherFor(const QString& typed) {
  return SectionMatcher(Spellings(typed));
}

}  // namespace tarvik
