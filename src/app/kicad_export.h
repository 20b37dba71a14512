// "Export to KiCad library...": the loaded script's packages written as a KiCad footprint
// library into a folder the user chooses, exactly as tarvik-render --kicad writes it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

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
    QString Folder;          // the folder listed, proposed until a library was written elsewhere
  };
  using ShownNow = std::function<Shown()>;

  KicadLibraryExport(QMainWindow* window, QMenu* fileMenu, ShownNow shownNow);

  // Asks for the folder first; ExportTo tells the user how it went and returns whether the
  // library was written.
  void Export();
  bool ExportTo(const QString& folder);

  QAction* ExportAct = nullptr;

 private:
  void UpdateEnabled();
  void Tell(const KicadExport& written, const QString& folder);

  QMainWindow* window_;
  ShownNow shownNow_;
  QString lastFolder_;
};

}  // namespace tarvik
