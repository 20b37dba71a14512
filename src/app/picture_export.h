// Writing pictures out from the window: "Save preview as..." writes the shown section to one
// file, "Export all..." every section of the loaded file and kind into a folder, byte for byte as
// tarvik-render writes them. Each export draws with a drawing of its own, made anew from the
// window's, so what the preview carries from one section to the next stays as it was.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/ini_document.h"
#include "app/remembered_folder.h"
#include "app/section_records.h"
#include "core/part_drawing.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "core/surface/image_format.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tarvik {

class PictureExport : public QObject {
  Q_OBJECT

 public:
  // What the window shows, asked for whenever an export starts or the actions are updated.
  struct Shown {
    std::shared_ptr<const ScriptIndex> Script;  // null when no file is loaded
    const PartDrawing* Drawing = nullptr;       // the drawing shown; set with the script
    const SectionRecords* Listed = nullptr;     // the records listed; set with the script
    const RPacInfo* Section = nullptr;          // null when no section is shown
    QString FileName;
    QString Folder;  // the folder listed, proposed until pictures were written somewhere
    int Kind = kPackages;
    std::size_t Variant = 0;  // the package variant of the device shown
  };
  using ShownNow = std::function<Shown()>;

  // Adds the actions to fileMenu; the actions follow the window's title, which names the file
  // and section shown.
  PictureExport(QMainWindow* window, QMenu* fileMenu, ShownNow shownNow);

  // The ...As and All forms ask for the name first; the ...To forms tell the user of any failure
  // and return false.
  void SavePreviewAs();
  bool SavePreviewTo(const QString& path);
  void ExportAll();
  bool ExportAllTo(const QString& folder);

  // Where pictures were last written, kept from run to run.
  void Restore(const IniDocument& settings) { lastExportDir_.Restore(settings); }
  void Store(IniDocument& settings) const { lastExportDir_.Store(settings); }

  QAction* SavePreviewAct = nullptr;
  QAction* ExportAllAct = nullptr;
  QAction* SvgFormatAct = nullptr;  // checked: pictures are written as SVG, else as PNG

 signals:
  // "Export all..." wrote its picture number `written` of `total`, and the window has had its
  // turn at the events. Whatever is connected runs there, between two pictures, before the export
  // goes on: to follow it, or to act at a point of it known in advance.
  void PictureWritten(int written, int total);

 private:
  void UpdateEnabled();
  ImageFormat FormatChosen() const;
  QString StartFolder(const Shown& shown) const;

  QMainWindow* window_;
  ShownNow shownNow_;
  // Where pictures were last written, proposed for the next ones.
  RememberedFolder lastExportDir_;
};

}  // namespace tarvik
