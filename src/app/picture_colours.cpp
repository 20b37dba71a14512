#include "app/picture_colours.h"

#include <QAction>
#include <QMenu>

#include "app/settings_keys.h"

namespace tarvik {

PictureColours::PictureColours(QMenu* viewMenu, QObject* parent) : QObject(parent) {
  DarkAct = viewMenu->addAction(QStringLiteral("Dark background"));
  DarkAct->setObjectName(QStringLiteral("DarkAct"));
  DarkAct->setCheckable(true);
  DarkAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
  connect(DarkAct, &QAction::toggled, this, &PictureColours::Changed);
}

PicturePalette PictureColours::Palette() const {
  return DarkAct->isChecked() ? PicturePalette::kDark : PicturePalette::kLight;
}

void PictureColours::Restore(const IniDocument& settings) {
  DarkAct->setChecked(settings.Value(kSettingsSection, kDarkBackgroundKey, QString()).trimmed() ==
                      QStringLiteral("1"));
}

void PictureColours::Store(IniDocument& settings) const {
  if (DarkAct->isChecked() || settings.HasValue(kSettingsSection, kDarkBackgroundKey)) {
    settings.SetValue(kSettingsSection, kDarkBackgroundKey,
                      DarkAct->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

}  // namespace tarvik
