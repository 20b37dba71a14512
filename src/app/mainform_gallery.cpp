// The gallery: thumbnails of the listed sections beside the section list or in its place, at
// the user's choice, which is kept in the settings file.

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "app/mainform.h"
#include "app/section_gallery.h"
#include "app/thumbnail_source.h"
#include "core/section_index.h"

namespace tarvik {
namespace {

// The settings-file section and key that hold the gallery mode as a word, read by
// RestoreGalleryMode and written by StoreGalleryMode.
const QString kGallerySection = QStringLiteral("General");
const QString kGalleryKey = QStringLiteral("Gallery");
// The pane's width is fixed to fit this many thumbnail columns, plus the margins and frame on both
// sides.
constexpr int kGalleryColumns = 2;
constexpr int kPaneMargin = 4;

// The word stored for each mode; kOff and any value outside the three named ones fall through to
// "off".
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

// The reverse of ModeName, ignoring case, so "Beside" reads as kBeside; a missing key or any other
// word leaves the gallery off.
GalleryMode ModeNamed(const QString& name) {
  if (name.compare(QStringLiteral("beside"), Qt::CaseInsensitive) == 0) return GalleryMode::kBeside;
  if (name.compare(QStringLiteral("instead"), Qt::CaseInsensitive) == 0) {
    return GalleryMode::kInstead;
  }
  return GalleryMode::kOff;
}

// A checkable View action with its shortcut, added to an exclusive group, so checking one mode
// unchecks the other two.
QAction* ModeAction(QMenu* menu, QActionGroup* group, const QString& text, const char* name,
                    const QString& shortcut) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(true);
  action->setShortcut(QKeySequence(shortcut));
  group->addAction(action);
  return action;
}

}  // namespace

void TForm1::BuildGallery() {
  // Hands the gallery the lines of one section by its record index; an index past the records or
  // an empty record yields false and no lines.
  thumbnails_ = std::make_unique<ThumbnailSource>([this](std::size_t record, LineList& lines) {
    if (record >= state_.PacRecords.size() || !state_.PacRecords[record]) return false;
    lines = SectionLines(state_.FileLines, *state_.PacRecords[record]);
    return true;
  });

  GalleryPane = new QFrame(centralWidget());
  GalleryPane->setObjectName(QStringLiteral("GalleryPane"));
  GalleryPane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* rows = new QVBoxLayout(GalleryPane);
  rows->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);
  rows->setSpacing(kPaneMargin);
  Gallery = new SectionGallery(LST, thumbnails_.get(), GalleryPane);
  Gallery->setObjectName(QStringLiteral("Gallery"));
  rows->addWidget(Gallery, 1);
  // With WidthFor(2) giving 200 and a frame width of 1, the pane is 200 + 8 + 2 = 210 pixels wide.
  GalleryPane->setFixedWidth(Gallery->WidthFor(kGalleryColumns) + 2 * kPaneMargin +
                             2 * GalleryPane->frameWidth());
  GalleryPane->hide();
  // Between the left panel and the preview, so that both keep their places.
  static_cast<QHBoxLayout*>(centralWidget()->layout())->insertWidget(1, GalleryPane);
  QWidget::setTabOrder(LST, Gallery);

  auto* modes = new QActionGroup(this);
  ListOnlyAct = ModeAction(ViewMenu, modes, QStringLiteral("Section list"), "ListOnlyAct",
                           QStringLiteral("Ctrl+1"));
  GalleryBesideAct = ModeAction(ViewMenu, modes, QStringLiteral("Gallery beside the list"),
                                "GalleryBesideAct", QStringLiteral("Ctrl+2"));
  GalleryInsteadAct = ModeAction(ViewMenu, modes, QStringLiteral("Gallery instead of the list"),
                                 "GalleryInsteadAct", QStringLiteral("Ctrl+3"));
  ListOnlyAct->setChecked(true);
  connect(ListOnlyAct, &QAction::triggered, this, [this] { SetGalleryMode(GalleryMode::kOff); });
  connect(GalleryBesideAct, &QAction::triggered, this,
          [this] { SetGalleryMode(GalleryMode::kBeside); });
  connect(GalleryInsteadAct, &QAction::triggered, this,
          [this] { SetGalleryMode(GalleryMode::kInstead); });
  // Choosing the section that is already current still shows it, as a click in the list does.
  connect(Gallery, &SectionGallery::ChosenAgain, this, &TForm1::LSTClick);
}

// The matching action is checked here as well, because RestoreGalleryMode calls this without a
// menu click.
void TForm1::SetGalleryMode(GalleryMode mode) {
  const bool wasShown = galleryMode_ != GalleryMode::kOff;
  const bool shown = mode != GalleryMode::kOff;
  galleryMode_ = mode;
  (mode == GalleryMode::kOff      ? ListOnlyAct
   : mode == GalleryMode::kBeside ? GalleryBesideAct
                                  : GalleryInsteadAct)
      ->setChecked(true);

  // In place of the list, the gallery takes the filter and the keyboard focus meant for it.
  const bool listShown = mode != GalleryMode::kInstead;
  // The Header() checks make a repeated call with the same side a no-op; in kInstead the list's
  // focus proxy sends focus given to the list, as RestorePlace does, on to the gallery.
  if (listShown && LST->Header() == nullptr) {
    LST->SetHeader(FilterEdt);
    LST->setFocusProxy(nullptr);
    LST->show();
  } else if (!listShown && LST->Header() != nullptr) {
    LST->TakeHeader();
    static_cast<QVBoxLayout*>(GalleryPane->layout())->insertWidget(0, FilterEdt);
    LST->hide();
    LST->setFocusProxy(Gallery);
  }

  // Only a change of visibility resizes: at 900 wide with a 210 pane, turning the gallery on gives
  // 1110 and off gives 900 again, never below the minimum width; maximized and full-screen windows
  // keep their size.
  if (shown != wasShown) {
    // The window grows by the gallery and shrinks back, so the preview keeps its room.
    const int change = shown ? GalleryPane->width() : -GalleryPane->width();
    GalleryPane->setVisible(shown);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      resize(std::max(minimumSizeHint().width(), width() + change), height());
    }
  }
  // Brings the current section's thumbnail into view, since the gallery may have been hidden while
  // the selection moved.
  if (shown && LST->currentIndex().isValid()) Gallery->scrollTo(LST->currentIndex());
}

void TForm1::RestoreGalleryMode() {
  const GalleryMode mode = ModeNamed(IniFile.Value(kGallerySection, kGalleryKey, QString()));
  // kOff is skipped, leaving the window as BuildGallery left it, with the list-only action
  // checked.
  if (mode != GalleryMode::kOff) SetGalleryMode(mode);
}

void TForm1::StoreGalleryMode(IniDocument& document) const {
  // The file gains the key only once the gallery has been chosen.
  if (galleryMode_ == GalleryMode::kOff && !document.HasValue(kGallerySection, kGalleryKey)) {
    return;
  }
  // Once the key exists it is rewritten on every store, including as "off".
  document.SetValue(kGallerySection, kGalleryKey, ModeName(galleryMode_));
}

}  // namespace tarvik
