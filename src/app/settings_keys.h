// The names the settings file keeps the window's entries under, all in its [General] section.
#pragma once

#include <QString>

namespace tarvik {

inline const QString kSettingsSection = QStringLiteral("General");
inline const QString kLastDirKey = QStringLiteral("LastDir");
inline const QString kLastFileKey = QStringLiteral("LastFile");
inline const QString kLastKindKey = QStringLiteral("LastKind");
inline const QString kLastSectionKey = QStringLiteral("LastSection");
inline const QString kGalleryKey = QStringLiteral("Gallery");
inline const QString kCompleteDrawingKey = QStringLiteral("CompleteDrawing");

}  // namespace tarvik
