// The colours the picture is shown in: View > Dark background paints every drawing, in the
// picture and the gallery, on a dark background, its greys turned over and dark colours lifted;
// View > See-through layers lets what lies beneath a shape show through it in the picture.
// Pictures written to files keep the light, solid colours. Both choices are kept in the settings
// file.
#pragma once

#include <QObject>

#include "app/ini_document.h"
#include "core/surface/picture_palette.h"
#include "qt/preview_grid.h"

class QAction;
class QMenu;

namespace tarvik {

class PictureColours : public QObject {
  Q_OBJECT

 public:
  PictureColours(QMenu* viewMenu, QObject* parent);

  PicturePalette Palette() const;
  PictureLook Look() const;

  void Restore(const IniDocument& settings);
  void Store(IniDocument& settings) const;

  QAction* DarkAct = nullptr;
  QAction* SeeThroughAct = nullptr;

 signals:
  void Changed();
};

}  // namespace tarvik
