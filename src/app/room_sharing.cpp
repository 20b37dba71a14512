#include "app/room_sharing.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>

#include "app/pane_splitters.h"

namespace tarvik {

RoomSharing::RoomSharing(QMainWindow* window, PaneSplitters* splitters, QWidget* gallery,
                         int galleryLeast, QDockWidget* legend, QObject* parent)
    : QObject(parent),
      window_(window),
      splitters_(splitters),
      gallery_(gallery),
      galleryWanted_(gallery->minimumWidth()),
      galleryLeast_(std::min(galleryLeast, galleryWanted_)) {
  window_->installEventFilter(this);
  gallery_->installEventFilter(this);
  AddDock(legend);
}

void RoomSharing::AddDock(QDockWidget* dock) {
  dock->setMinimumWidth(kLegendLeast);
  dock->installEventFilter(this);
  docks_.push_back(dock);
}

void RoomSharing::Share() {
  const bool galleryShown = !gallery_->isHidden();
  const bool docksShown = std::any_of(docks_.begin(), docks_.end(), [](const QDockWidget* dock) {
    return !dock->isHidden() && !dock->isFloating();
  });
  // What is left beside the picture's claim goes to each panel's least width first, then to
  // the column, the gallery and the docks in turn.
  int spare = window_->width() - kPictureClaim - PaneSplitters::kColumnLeast -
              (galleryShown ? galleryLeast_ : 0) - (docksShown ? kLegendLeast : 0);
  spare = std::max(0, spare);
  const int column =
      PaneSplitters::kColumnLeast +
      std::min(spare, std::max(0, splitters_->ColumnWidth() - PaneSplitters::kColumnLeast));
  spare -= column - PaneSplitters::kColumnLeast;
  splitters_->SetColumnAllowance(column);
  // Hidden, the gallery keeps its whole width, by which the window grows to show it.
  const int gallery = galleryShown ? galleryLeast_ + std::min(spare, galleryWanted_ - galleryLeast_)
                                   : galleryWanted_;
  if (galleryShown) spare -= gallery - galleryLeast_;
  gallery_->setFixedWidth(gallery);
  for (QDockWidget* dock : docks_) {
    dock->setMaximumWidth(docksShown ? kLegendLeast + spare : QWIDGETSIZE_MAX);
  }
  // Laid out now, so that the picture's pane has its size before anything fits into it.
  if (QWidget* central = window_->centralWidget(); central != nullptr && central->layout()) {
    central->layout()->activate();
  }
}

bool RoomSharing::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window_ && type == QEvent::Resize) Share();
  // Shown or hidden, a panel may grow or shrink the window first: shared once that is done.
  if (watched != window_ && (type == QEvent::Show || type == QEvent::Hide)) {
    QTimer::singleShot(0, this, &RoomSharing::Share);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvik
