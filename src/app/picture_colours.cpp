/*
 * Two checkable View actions choose the picture's palette and whether layers show through, and
 * Palette() and Look() read them back on request. Either toggle emits Changed, so whatever redraws
 * from Look() follows each switch. Restore and Store keep both switches in the settings section as
 * "1" or "0".
 */
#include "app/picture_colours.h"

#include <QAction>
#include <QMenu>

#include "app/menu_actions.h"
#include "app/settings_keys.h"

namespace tarvik {

PictureColours::PictureColours(QMenu* viewMenu, QObject* parent) : QObject(parent) {
  DarkAct = AddToggle(viewMenu, QStringLiteral("Dark background"), "DarkAct",
                      {QKeySequence(QStringLiteral("Ctrl+Shift+B"))});
  SeeThroughAct = AddToggle(viewMenu, QStringLiteral("See-through layers"), "SeeThroughAct",
                            {QKeySequence(QStringLiteral("Ctrl+Shift+T"))});
  connect(DarkAct, &QAction::toggled, this, &PictureColours::Changed);
  connect(SeeThroughAct, &QAction::toggled, this, &PictureColours::Changed);
}

PictureLook PictureColours::Look() const {
  return {Palette(), SeeThroughAct->isChecked()};
}

PicturePalette PictureColours::Palette() const {
  return DarkAct->isChecked() ? PicturePalette::kDark : PicturePalette::kLight;
}

namespace {

void RestoreSwitch(QAction* action, const IniDocument& settings, const QString& key) {
  // Only "1" after trimming turns a switch on; a missing key, "0" or any other text turns it off,
  // so a restore always sets both switches.
  action->setChecked(settings.Value(kSettingsSection, key, QString()).trimmed() ==
                     QStringLiteral("1"));
}

// A switch never turned on is not written: the file keeps only what the user chose.
void StoreSwitch(const QAction* action, IniDocument& settings, const QString& key) {
  // Writing once the key exists means a switch turned back off is stored as "0" rather than
  // keeping an old "1".
  if (action->isChecked() || settings.HasValue(kSettingsSection, key)) {
    settings.SetValue(kSettingsSection, key,
                      action->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

}  // namespace

void PictureColours::Restore(const IniDocument& settings) {
  RestoreSwitch(DarkAct, settings, kDarkBackgroundKey);
  RestoreSwitch(SeeThroughAct, settings, kSeeThroughKey);
}

void PictureColours::Store(IniDocument& settings) const {
  StoreSwitch(DarkAct, settings, kDarkBackgroundKey);
  StoreSwitch(SeeThroughAct, settings, kSeeThroughKey);
}

}  // namespace tarvik
