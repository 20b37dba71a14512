#include "app/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvik {

QString ConfigFilePath(const QString& programDir, const QString& userConfigDir) {
  const QFileInfo programDirInfo(programDir);
  if (programDirInfo.isDir() && programDirInfo.isWritable()) {
    return QDir(programDir).filePath(QString::fromLatin1(kConfigFileName));
  }
  // A folder that cannot be made shows up later, as a settings file that cannot be written.
  QDir().mkpath(userConfigDir);
  return QDir(userConfigDir).filePath(QString::fromLatin1(kConfigFileName));
}

QString DefaultConfigFilePath() {
  return ConfigFilePath(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

}  // namespace tarvik
