/*
 * Builds the gallery pane and three exclusive View toggles: list only, gallery beside, and gallery
 * instead. Every change goes through SetMode. It checks the toggle and moves the filter between
 * the list's header and the pane's top. It also shows or hides the pane while widening or
 * narrowing the window by it, and returns focus to whichever widget shows the sections. The mode
 * is kept in the settings by name.
 */
#include "app/thumbnail_gallery.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "app/menu_actions.h"
#include "app/section_gallery.h"
#include "app/section_list_box.h"
#include "app/settings_keys.h"

namespace tarvik {
namespace {

constexpr int kGalleryColumns = 2;
constexpr int kPaneMargin = 4;

// Names kept in the settings; off falls out of the switch to the last return.
QString ModeName(GalleryMode mode) {
  switch (mode) {
    case GalleryMode::kBeside:
      return QStringLiteral("beside");
    case GalleryMode::kInstead:
      return QStringLiteral("instead");
    case GalleryMode::kOff:
      break;
  }
  return QStringLiteral("off");
}

// Compared without case; an empty or unknown name is off.
GalleryMode ModeNamed(const QString& name) {
  if (name.compare(QStringLiteral("beside"), Qt::CaseInsensitive) == 0) return GalleryMode::kBeside;
  if (name.compare(QStringLiteral("instead"), Qt::CaseInsensitive) == 0) {
    return GalleryMode::kInstead;
  }
  return GalleryMode::kOff;
}

QAction* ModeAction(QMenu* menu, QActionGroup* group, const QString& text, const char* name,
                    const QString& shortcut) {
  QAction* action = AddToggle(menu, text, name, {QKeySequence(shortcut)});
  group->addAction(action);
  return action;
}

}  // namespace

ThumbnailGallery::ThumbnailGallery(QMainWindow* window, QMenu* viewMenu, QBoxLayout* columns,
                                   int column, SectionListBox* list, QLineEdit* filter,
                                   ThumbnailSource::PreviewDrawing drawing)
    : QObject(window),
      window_(window),
      list_(list),
      filter_(filter),
      thumbnails_(std::make_unique<ThumbnailSource>(std::move(drawing))) {
  Pane = new QFrame(window->centralWidget());
  Pane->setObjectName(QStringLiteral("GalleryPane"));
  Pane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* rows = new QVBoxLayout(Pane);
  rows->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);
  rows->setSpacing(kPaneMargin);
  View = new SectionGallery(list, thumbnails_.get(), Pane);
  View->setObjectName(QStringLiteral("Gallery"));
  rows->addWidget(View, 1);
  // Two columns plus the margins and the frame on both sides; LeastWidth does the same for one
  // column.
  Pane->setFixedWidth(View->WidthFor(kGalleryColumns) + 2 * kPaneMargin + 2 * Pane->frameWidth());
  Pane->hide();
  columns->insertWidget(column, Pane);
  QWidget::setTabOrder(list, View);

  auto* modes = new QActionGroup(this);
  ListOnlyAct = ModeAction(viewMenu, modes, QStringLiteral("Section list"), "ListOnlyAct",
                           QStringLiteral("Ctrl+1"));
  GalleryBesideAct = ModeAction(viewMenu, modes, QStringLiteral("Gallery beside the list"),
                                "GalleryBesideAct", QStringLiteral("Ctrl+2"));
  GalleryInsteadAct = ModeAction(viewMenu, modes, QStringLiteral("Gallery instead of the list"),
                                 "GalleryInsteadAct", QStringLiteral("Ctrl+3"));
  ListOnlyAct->setChecked(true);
  connect(ListOnlyAct, &QAction::triggered, this, [this] { SetMode(GalleryMode::kOff); });
  connect(GalleryBesideAct, &QAction::triggered, this, [this] { SetMode(GalleryMode::kBeside); });
  connect(GalleryInsteadAct, &QAction::triggered, this, [this] { SetMode(GalleryMode::kInstead); });
  connect(View, &SectionGallery::ChosenAgain, this, &ThumbnailGallery::ChosenAgain);
}

ThumbnailGallery::~ThumbnailGallery() = default;

int ThumbnailGallery::LeastWidth() const {
  return View->WidthFor(1) + 2 * kPaneMargin + 2 * Pane->frameWidth();
}

void ThumbnailGallery::SetMode(GalleryMode mode) {
  const bool wasShown = mode_ != GalleryMode::kOff;
  const bool shown = mode != GalleryMode::kOff;
  // The keyboard stays with the sections: in the list or in the gallery, whichever shows them.
  QWidget* focus = QApplication::focusWidget();
  // Noted before the filter and the pane move, since hiding the list can take the focus from it.
  const bool hadFocus = focus == list_ || focus == View;
  const bool filterHadFocus = focus == filter_;
  mode_ = mode;
  (mode == GalleryMode::kOff      ? ListOnlyAct
   : mode == GalleryMode::kBeside ? GalleryBesideAct
                                  : GalleryInsteadAct)
      ->setChecked(true);
  PlaceFilter(mode != GalleryMode::kInstead);

  // Only a move between shown and off resizes the window; beside and instead share the pane.
  if (shown != wasShown) {
    Pane->setVisible(shown);
    if (shown) {
      Grow();
    } else {
      Shrink();
    }
  }
  if (shown && list_->currentIndex().isValid()) View->scrollTo(list_->currentIndex());
  // The gallery takes the keyboard only in place of the list; otherwise the list does, even if the
  // gallery held it.
  if (hadFocus) (mode == GalleryMode::kInstead ? static_cast<QWidget*>(View) : list_)->setFocus();
  if (filterHadFocus) filter_->setFocus();
}

bool ThumbnailGallery::Resizable() const {
  // A maximized or full-screen window keeps its size, and the pane takes room from the preview.
  return !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void ThumbnailGallery::Grow() {
  grownBy_ = 0;
  if (!Resizable()) return;
  // The window grows by the gallery, so the preview keeps its room, as far as the screen has
  // room: past that the preview gives it.
  const QScreen* screen = window_->screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  const QRect frame = window_->frameGeometry();
  int width = window_->width() + Pane->width();
  if (available.isValid()) {
    // Capped at the screen's width less the frame's border, but never below the current width.
    // e.g. window 1000, frame 1016, pane 300, screen 1200: min(1300, max(1000, 1184)) = 1184.
    width = std::min(
        width, std::max(window_->width(), available.width() - (frame.width() - window_->width())));
    // The frame's right edge after the resize; past the screen, the window moves left by the
    // excess, but not past the screen's left.
    const int right = frame.left() + frame.width() - window_->width() + width - 1;
    if (right > available.right()) {
      window_->move(std::max(available.left(), frame.left() - (right - available.right())),
                    frame.top());
    }
  }
  // What was really added, possibly less than the pane, so Shrink takes back just that.
  grownBy_ = width - window_->width();
  window_->resize(width, window_->height());
}

void ThumbnailGallery::Shrink() {
  if (Resizable() && grownBy_ > 0) {
    // Not below the window's minimum size hint, should the window have been narrowed meanwhile.
    window_->resize(std::max(window_->minimumSizeHint().width(), window_->width() - grownBy_),
                    window_->height());
  }
  grownBy_ = 0;
}

void ThumbnailGallery::PlaceFilter(bool listShown) {
  // In place of the list, the gallery takes the filter and the keyboard focus meant for it.
  if (listShown && list_->Header() == nullptr) {
    list_->SetHeader(filter_);
    list_->setFocusProxy(nullptr);
    list_->show();
  } else if (!listShown && list_->Header() != nullptr) {
    list_->TakeHeader();
    static_cast<QVBoxLayout*>(Pane->layout())->insertWidget(0, filter_);
    list_->hide();
    // Focus given to the hidden list passes on to the gallery.
    list_->setFocusProxy(View);
  }
}

void ThumbnailGallery::StartOver() {
  thumbnails_->StartOver();
  View->viewport()->update();
}

void ThumbnailGallery::Restore(const IniDocument& settings) {
  const GalleryMode mode = ModeNamed(settings.Value(kSettingsSection, kGalleryKey, QString()));
  // Off is where the gallery starts, so only another mode needs SetMode.
  if (mode != GalleryMode::kOff) SetMode(mode);
}

void ThumbnailGallery::Store(IniDocument& settings) const {
  // A file that never held the key gets none while the gallery stays off; once written, the key
  // follows every change, off included.
  if (mode_ == GalleryMode::kOff && !settings.HasValue(kSettingsSection, kGalleryKey)) return;
  settings.SetValue(kSettingsSection, kGalleryKey, ModeName(mode_));
}

}  // namespace tarvik
