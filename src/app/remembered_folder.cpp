#include "app/remembered_folder.h"

#include <QFile>
#include <QFileInfo>

#include "app/settings_keys.h"

namespace tarvik {

QString RememberedFolder::StartFolder(const QString& fallback) const {
  // Checked each time: the folder may have gone, or become something else, since it was used.
  if (!folder_.isEmpty() && QFileInfo(folder_).isDir()) return folder_;
  return fallback;
}

void RememberedFolder::Restore(const IniDocument& settings) {
  const QByteArray folder = settings.ValueBytes(kSettingsSection, key_, QByteArray());
  if (!folder.isEmpty()) folder_ = QFile::decodeName(folder);
}

void RememberedFolder::Store(IniDocument& settings) const {
  if (folder_.isEmpty()) return;
  // A name the file cannot keep (with a line break) is left out: the next run proposes the
  // folder listed, as it did before any export.
  settings.SetValueBytes(kSettingsSection, key_, QuotedWhereNeeded(QFile::encodeName(folder_)));
}

}  // namespace tarvik
