// "Export to KiCad library...": the loaded script's packages written as a KiCad footprint
// library into a folder the user chooses, exactly as tarvik-render --kicad writes it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/ini_document.h"
#include "app/remembered_folder.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tarvik {

struct KicadExport;

class KicadLibraryExport : public QObject {
  Q_OBJECT

 public:
  struct Shown {
    std::string ScriptPath;  // the loaded script's path as bytes; empty when none is loaded
    QString Folder;          // the folder listed, proposed until a library was written somewhere
  };
  using ShownNow = std::function<Shown()>;

  KicadLibraryExport(QMainWindow* window, QMenu* fileMenu, ShownNow shownNow);

  // Asks for the folder first; ExportTo tells the user how it went and returns whether the
  // library was written.
  void Export();
  bool ExportTo(const QString& folder);

  // Where the last library was written, kept from run to run.
  void Restore(const IniDocument& settings) { lastFolder_.Restore(settings); }
  void Store(IniDocument& settings) const { lastFolder_.Store(settings); }

  QAction* ExportAct = nullptr;

 private:
  void UpdateEnabled();
  void Tell(const KicadExport& written, const QString& folder);

  QMainWindow* window_;
  ShownNow shownNow_;
  RememberedFolder lastFolder_;
};

}  // namespace tarvik
