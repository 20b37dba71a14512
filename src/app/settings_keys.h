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
// The folder of LastFile when it is not LastDir: the file shown came from a folder the user left.
inline const QString kLastFileDirKey = QStringLiteral("LastFileDir");
inline const QString kZoomKey = QStringLiteral("Zoom");
inline const QString kWindowGeometryKey = QStringLiteral("WindowGeometry");
inline const QString kWindowMaximizedKey = QStringLiteral("WindowMaximized");
inline const QString kLeftColumnWidthKey = QStringLiteral("LeftColumnWidth");
inline const QString kMemoHeightKey = QStringLiteral("MemoHeight");
inline const QString kPadNumbersKey = QStringLiteral("PadNumbers");
inline const QString kLayerPresetKey = QStringLiteral("LayerPreset");
inline const QString kKeepHiddenLayersKey = QStringLiteral("KeepHiddenLayers");
inline const QString kDarkBackgroundKey = QStringLiteral("DarkBackground");
inline const QString kSeeThroughKey = QStringLiteral("SeeThroughLayers");
// Where the last pictures and the last KiCad library were written, for the next export's dialog.
inline const QString kLastPictureDirKey = QStringLiteral("LastPictureDir");
inline const QString kLastKicadDirKey = QStringLiteral("LastKicadDir");

}  // namespace tarvik
