// The gallery beside the section list or in its place: a pane of thumbnails of the listed
// sections, the View menu's choice of where it goes, and the thumbnails drawn so far. The choice
// is kept in the settings file.
#pragma once

#include <QObject>
#include <memory>

#include "app/ini_document.h"
#include "app/thumbnail_source.h"
#include "core/classic/render_state.h"

class QAction;
class QBoxLayout;
class QFrame;
class QLineEdit;
class QMainWindow;
class QMenu;

namespace tarvik {

class SectionGallery;
class SectionListBox;

// Where the gallery is shown, if at all.
enum class GalleryMode { kOff, kBeside, kInstead };

class ThumbnailGallery : public QObject {
  Q_OBJECT

 public:
  // The pane goes into columns at index column, between the left panel and the preview; the
  // gallery shows list's items, and takes filter to its top when it stands in the list's place.
  ThumbnailGallery(QMainWindow* window, QMenu* viewMenu, QBoxLayout* columns, int column,
                   SectionListBox* list, QLineEdit* filter,
                   ThumbnailSource::PreviewDrawing drawing);
  ~ThumbnailGallery() override;

  void SetMode(GalleryMode mode);
  // The pane's width with a single column of thumbnails.
  int LeastWidth() const;
  GalleryMode Mode() const { return mode_; }

  // A script was loaded, or the drawing changed: the thumbnails drawn so far are forgotten and
  // the next ones drawn anew.
  void StartOver();

  void Restore(const IniDocument& settings);
  // The settings gain the choice only once the gallery has been chosen.
  void Store(IniDocument& settings) const;

  QFrame* Pane = nullptr;
  SectionGallery* View = nullptr;
  QAction* ListOnlyAct = nullptr;
  QAction* GalleryBesideAct = nullptr;
  QAction* GalleryInsteadAct = nullptr;

 signals:
  // A click on the thumbnail of the section already chosen.
  void ChosenAgain();

 private:
  void PlaceFilter(bool listShown);
  // The window grows by the gallery within the screen, and back by as much.
  bool Resizable() const;
  void Grow();
  void Shrink();

  QMainWindow* window_;
  SectionListBox* list_;
  QLineEdit* filter_;
  std::unique_ptr<ThumbnailSource> thumbnails_;
  GalleryMode mode_ = GalleryMode::kOff;
  int grownBy_ = 0;
};

}  // namespace tarvik
