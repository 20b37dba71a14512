// The colours the picture and the gallery are shown in: View > Dark background paints every
// drawing on a dark background, its greys turned over and dark colours lifted. Pictures written
// to files keep the light colours. The choice is kept in the settings file.
#pragma once

#include <QObject>

#include "app/ini_document.h"
#include "core/surface/picture_palette.h"

class QAction;
class QMenu;

namespace tarvik {

class PictureColours : public QObject {
  Q_OBJECT

 public:
  PictureColours(QMenu* viewMenu, QObject* parent);

  PicturePalette Palette() const;

  void Restore(const IniDocument& settings);
  void Store(IniDocument& settings) const;

  QAction* DarkAct = nullptr;

 signals:
  void Changed();
};

}  // namespace tarvik
