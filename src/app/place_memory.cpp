#include "app/place_memory.h"

namespace tarvik {
namespace {

const QString kSection = QStringLiteral("General");
const QString kDirKey = QStringLiteral("LastDir");
const QString kFileKey = QStringLiteral("LastFile");
const QString kKindKey = QStringLiteral("LastKind");
const QString kSectionKey = QStringLiteral("LastSection");
const QString kPackagesWord = QStringLiteral("Packages");
const QString kSymbolsWord = QStringLiteral("Symbols");

// The reader trims values and drops one pair of surrounding double quotes, so quoting the names
// keeps blanks and quotes at either end, as names may have them.
QString Quoted(const QString& value) {
  return QLatin1Char('"') + value + QLatin1Char('"');
}

bool Store(IniDocument& settings, const SectionPlace& place) {
  return settings.SetValue(kSection, kFileKey, Quoted(place.File)) &&
         settings.SetValue(kSection, kKindKey,
                           place.Kind == kSymbols ? kSymbolsWord : kPackagesWord) &&
         settings.SetValue(kSection, kSectionKey, Quoted(place.Section));
}

}  // namespace

SectionPlace PlaceFrom(const IniDocument& settings) {
  SectionPlace place;
  place.Folder = settings.Value(kSection, kDirKey, QString());
  place.File = settings.Value(kSection, kFileKey, QString());
  const QString kind = settings.Value(kSection, kKindKey, kPackagesWord);
  place.Kind = kind.compare(kSymbolsWord, Qt::CaseInsensitive) == 0 ? kSymbols : kPackages;
  place.Section = settings.Value(kSection, kSectionKey, QString());
  return place;
}

void StorePlace(IniDocument& settings, const SectionPlace& place) {
  if (!Store(settings, place)) Store(settings, SectionPlace{});
}

}  // namespace tarvik
