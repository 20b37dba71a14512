#include "app/place_memory.h"

#include "app/settings_keys.h"

namespace tarvik {
namespace {

const QString kPackagesWord = QStringLiteral("Packages");
const QString kSymbolsWord = QStringLiteral("Symbols");
const QString kDevicesWord = QStringLiteral("Devices");

QString KindWord(int kind) {
  if (kind == kDevices) return kDevicesWord;
  return kind == kSymbols ? kSymbolsWord : kPackagesWord;
}

int KindOf(const QString& word) {
  if (word.compare(kSymbolsWord, Qt::CaseInsensitive) == 0) return kSymbols;
  if (word.compare(kDevicesWord, Qt::CaseInsensitive) == 0) return kDevices;
  return kPackages;
}

// The reader trims values and drops one pair of surrounding double quotes, so quoting the names
// keeps blanks and quotes at either end, as names may have them.
QByteArray Quoted(const QByteArray& value) {
  return '"' + value + '"';
}

// The file's folder is written only once it differs from LastDir, and emptied once it no longer
// does.
bool StoreFolder(IniDocument& settings, const QByteArray& folder) {
  const QByteArray lastDir = settings.ValueBytes(kSettingsSection, kLastDirKey, QByteArray());
  const bool elsewhere = !folder.isEmpty() && folder != lastDir;
  if (!elsewhere && !settings.HasValue(kSettingsSection, kLastFileDirKey)) return true;
  return settings.SetValueBytes(kSettingsSection, kLastFileDirKey,
                                elsewhere ? Quoted(folder) : QByteArray());
}

bool Store(IniDocument& settings, const SectionPlace& place) {
  return StoreFolder(settings, place.Folder) &&
         settings.SetValueBytes(kSettingsSection, kLastFileKey, Quoted(place.File)) &&
         settings.SetValue(kSettingsSection, kLastKindKey, KindWord(place.Kind)) &&
         settings.SetValueBytes(kSettingsSection, kLastSectionKey, Quoted(place.Section.toUtf8()));
}

}  // namespace

SectionPlace PlaceFrom(const IniDocument& settings) {
  SectionPlace place;
  place.Folder = settings.ValueBytes(kSettingsSection, kLastFileDirKey, QByteArray());
  if (place.Folder.isEmpty())
    place.Folder = settings.ValueBytes(kSettingsSection, kLastDirKey, QByteArray());
  place.File = settings.ValueBytes(kSettingsSection, kLastFileKey, QByteArray());
  const QString kind = settings.Value(kSettingsSection, kLastKindKey, kPackagesWord);
  place.Kind = KindOf(kind);
  place.Section = settings.Value(kSettingsSection, kLastSectionKey, QString());
  return place;
}

void StorePlace(IniDocument& settings, const SectionPlace& place) {
  if (!Store(settings, place)) Store(settings, SectionPlace{});
}

}  // namespace tarvik
