// The window's room for the user: the picture's zoom, the panels' edges, the window's size and
// place, long names cut short in their middle, the standing notes of the status line, opening
// from outside, and the keys that go with them.

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>

#include "app/complete_drawing.h"
#include "app/dir_edit.h"
#include "app/find_in_folder_dialog.h"
#include "app/kicad_export.h"
#include "app/layer_views.h"
#include "app/mainform.h"
#include "app/memo_copy.h"
#include "app/pane_splitters.h"
#include "app/part_inspector.h"
#include "app/path_opener.h"
#include "app/picture_colours.h"
#include "app/picture_export.h"
#include "app/picture_pan.h"
#include "app/picture_zoom.h"
#include "app/preview_picture.h"
#include "app/room_sharing.h"
#include "app/section_gallery.h"
#include "app/section_list_box.h"
#include "app/shortcuts_help.h"
#include "app/status_notice.h"
#include "app/thumbnail_gallery.h"
#include "app/window_placement.h"
#include "core/classic/section_renderer.h"

namespace tarvik {
namespace {

// Items as wide as their list rather than as their names: a list lays its items out at least as
// wide as the widest name, and cuts a name short only where its item is narrower than it. A huge
// name is cut short before that, as the title cuts it: eliding megabytes would take seconds.
class ListWideDelegate : public ShownNameDelegate {
 public:
  using ShownNameDelegate::ShownNameDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = ShownNameDelegate::sizeHint(option, index);
    size.setWidth(1);
    return size;
  }
};

// A name too long for its list is cut short in its middle, where names differ least often; its
// tooltip gives it whole.
void ElideInTheMiddle(QListView* list) {
  list->setItemDelegate(new ListWideDelegate(list));
  list->setTextElideMode(Qt::ElideMiddle);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

void TForm1::BuildRoom() {
  Notice = new StatusNotice(statusBar());
  statusBar()->addWidget(Notice, 1);
  Zoom = new PictureZoom(
      ViewMenu, statusBar(), SB, I, [this] { RedrawPreview(); }, this);
  Pan = new PicturePan(SB, I, this);
  Inspector = new PartInspector(ViewMenu, statusBar(), I, Pan, PacMemo, this);
  Layers = new LayerViews(ViewMenu, statusBar(), Complete, this);
  Colours = new PictureColours(ViewMenu, this);
  connect(Colours, &PictureColours::Changed, this, [this] {
    RedrawPreview();
    Thumbnails->StartOver();
  });
  const QList<QWidget*> columnControls = {DirEdt, FileLst, TypeObjet_RG, LST};
  Splitters = new PaneSplitters(PanLeft, columnControls, PanTopR, PacMemo, this);
  Sharing = new RoomSharing(this, Splitters, Thumbnails->Pane, Thumbnails->LeastWidth(),
                            Complete->LegendDock, this);
  Placement = new WindowPlacement(this, SB, QSize(kPictureSize, kPictureSize + I->y()));
  new MemoCopy(PacMemo, {FileLst, LST, Thumbnails->View}, this);
  ElideInTheMiddle(FileLst);
  ElideInTheMiddle(LST);

  ChooseFolderAct = new QAction(QStringLiteral("Choose folder..."), this);
  ChooseFolderAct->setObjectName(QStringLiteral("ChooseFolderAct"));
  ChooseFolderAct->setShortcut(QKeySequence::Open);
  connect(ChooseFolderAct, &QAction::triggered, DirEdt->Button(), &QToolButton::click);
  const QList<QAction*> fileActions = FileMenu->actions();
  FileMenu->insertAction(fileActions.value(0), ChooseFolderAct);
  FileMenu->insertSeparator(fileActions.value(0));
  FileMenu->addSeparator();
  QuitAct = FileMenu->addAction(QStringLiteral("Quit"));
  QuitAct->setObjectName(QStringLiteral("QuitAct"));
  // The desktop's own quit key is not Ctrl+Q everywhere, and on some platforms none at all.
  QuitAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  connect(QuitAct, &QAction::triggered, this, &QWidget::close);

  Opener = new PathOpener(this, {[this](const QByteArray& folder) { return EnterFolder(folder); },
                                 [this](const QByteArray& folder, const QByteArray& file) {
                                   return OpenScript(folder, file);
                                 }});
  Shortcuts = new ShortcutsHelp(this);
}

void TForm1::RestoreRoom() {
  Placement->Restore(IniFile);
  // The panels are bounded by the screen the window comes back on.
  Splitters->Restore(IniFile, Placement->ScreenArea().size());
  Sharing->Share();
  Zoom->Restore(IniFile);
  Inspector->Restore(IniFile);
  Layers->Restore(IniFile);
  Colours->Restore(IniFile);
  Export->Restore(IniFile);
  Kicad->Restore(IniFile);
}

void TForm1::InspectShownPart(const RViewParams& view) {
  ModelSource source = Complete->Current().SourceOf(shownPart_);
  Inspector->PartShown(shownSection_, source.Start, view, std::move(source.FileLines));
}

}  // namespace tarvik
