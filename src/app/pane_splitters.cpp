/*
 * Two EdgeGrip strips, laid over the column's right edge and the memo panel's bottom edge, report
 * drags as distances from the press point, and PaneSplitters turns each into a fixed width or
 * height. That size is clamped between the design size and the parent's size less the room the
 * preview keeps. The column's wanted width is kept apart from the width applied, which an outside
 * allowance may cap further, though never below kColumnLeast. An event filter on both panels and
 * their parents refits the controls and the memo and places the grips again after any move or
 * resize.
 */
#include "app/pane_splitters.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <algorithm>

#include "app/settings_keys.h"

namespace tarvik {
namespace {

// What the preview keeps at least when the column or the memo grows.
constexpr int kPreviewKeeps = 160;

// Global coordinates, because the grip itself moves with the edge it drags; local ones would shift
// under the pointer during the drag.
int PointerAlong(Qt::Orientation drags, const QMouseEvent* event) {
  const QPointF global = event->globalPosition();
  return qRound(drags == Qt::Horizontal ? global.x() : global.y());
}

// A missing or non-numeric value gives 0, which Restore takes as no size kept.
int StoredSize(const IniDocument& settings, const QString& key) {
  bool number = false;
  const int size = settings.Value(kSettingsSection, key, QString()).toInt(&number);
  return number ? size : 0;
}

}  // namespace

EdgeGrip::EdgeGrip(Qt::Orientation drags, QWidget* parent) : QWidget(parent), drags_(drags) {
  setCursor(drags == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
  setToolTip(QStringLiteral("Drag to make room; double-click for the first size"));
}

void EdgeGrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Dragged reports distances from here. Pressed at x 300 with the pointer now at 340, it sends
  // Dragged(40).
  pressedAt_ = PointerAlong(drags_, event);
  emit Pressed();
}

void EdgeGrip::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  emit Dragged(PointerAlong(drags_, event) - pressedAt_);
}

void EdgeGrip::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

PaneSplitters::PaneSplitters(QFrame* column, QList<QWidget*> columnControls, QFrame* memoPanel,
                             QWidget* memo, QObject* parent)
    : QObject(parent),
      column_(column),
      columnControls_(std::move(columnControls)),
      memoPanel_(memoPanel),
      memo_(memo),
      designWidth_(column->minimumWidth()),
      designHeight_(memoPanel->minimumHeight()),
      wantedWidth_(designWidth_) {
  ColumnGrip = new EdgeGrip(Qt::Horizontal, column_->parentWidget());
  ColumnGrip->setObjectName(QStringLiteral("ColumnGrip"));
  MemoGrip = new EdgeGrip(Qt::Vertical, memoPanel_->parentWidget());
  MemoGrip->setObjectName(QStringLiteral("MemoGrip"));
  // The size at the press is the base each distance adds to, so each move sets an absolute size
  // and the moves do not pile up.
  connect(ColumnGrip, &EdgeGrip::Pressed, this, [this] { widthAtPress_ = ColumnWidth(); });
  connect(ColumnGrip, &EdgeGrip::Dragged, this,
          [this](int distance) { SetColumnWidth(widthAtPress_ + distance); });
  connect(ColumnGrip, &EdgeGrip::DoubleClicked, this, [this] { SetColumnWidth(designWidth_); });
  connect(MemoGrip, &EdgeGrip::Pressed, this, [this] { heightAtPress_ = MemoPanelHeight(); });
  connect(MemoGrip, &EdgeGrip::Dragged, this,
          [this](int distance) { SetMemoPanelHeight(heightAtPress_ + distance); });
  connect(MemoGrip, &EdgeGrip::DoubleClicked, this, [this] { SetMemoPanelHeight(designHeight_); });
  for (QWidget* watched : {static_cast<QWidget*>(column_), static_cast<QWidget*>(memoPanel_),
                           column_->parentWidget(), memoPanel_->parentWidget()}) {
    watched->installEventFilter(this);
  }
  PlaceGrips();
}

int PaneSplitters::ColumnWidth() const {
  return wantedWidth_;
}

void PaneSplitters::SetColumnAllowance(int most) {
  allowance_ = most;
  ApplyColumnWidth();
}

void PaneSplitters::ApplyColumnWidth() {
  // Applied width = min(wanted, max(kColumnLeast, allowance)). Wanted 300 with allowance 200 gives
  // 200; with allowance 50 it gives 96.
  column_->setFixedWidth(std::min(wantedWidth_, std::max(kColumnLeast, allowance_)));
}

int PaneSplitters::MemoPanelHeight() const {
  // setFixedHeight sets the minimum height too, so this reads back the height last set.
  return memoPanel_->minimumHeight();
}

void PaneSplitters::SetColumnWidth(int width) {
  const int widest = column_->parentWidget()->width() - kPreviewKeeps;
  // Parent 800 wide and design 200: asking 700 gives 640, asking 100 gives 200. A parent too
  // narrow for both leaves the design width.
  wantedWidth_ = std::max(designWidth_, std::min(width, widest));
  // Dragged, the column takes the width asked for, whatever it had given way to.
  allowance_ = QWIDGETSIZE_MAX;
  ApplyColumnWidth();
}

void PaneSplitters::SetMemoPanelHeight(int height) {
  const int tallest = memoPanel_->parentWidget()->height() - kPreviewKeeps;
  memoPanel_->setFixedHeight(std::max(designHeight_, std::min(height, tallest)));
}

void PaneSplitters::FitControls() {
  for (QWidget* control : columnControls_) {
    // Each control keeps the same margin on both sides: one at x 8 in a column 200 wide becomes
    // 184 wide.
    control->resize(std::max(0, column_->width() - 2 * control->x()), control->height());
  }
  // The memo keeps its width and fills the panel's height, less twice its top margin.
  memo_->resize(memo_->width(), std::max(0, memoPanel_->height() - 2 * memo_->y()));
}

void PaneSplitters::PlaceGrips() {
  const int half = EdgeGrip::kThickness / 2;
  // The strip straddles the edge: with kThickness 5 and half 2, it covers the 3 pixels inside the
  // edge and the 2 outside it.
  ColumnGrip->setGeometry(column_->x() + column_->width() - half - 1, column_->y(),
                          EdgeGrip::kThickness, column_->height());
  MemoGrip->setGeometry(0, memoPanel_->y() + memoPanel_->height() - half - 1,
                        memoPanel_->parentWidget()->width(), EdgeGrip::kThickness);
  // Raised so that the panels under them cannot catch the pointer first.
  ColumnGrip->raise();
  MemoGrip->raise();
}

bool PaneSplitters::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    // Only a panel's own size changes what its controls need; any move or resize of the four can
    // shift the grips.
    if (watched == column_ || watched == memoPanel_) FitControls();
    PlaceGrips();
  }
  return QObject::eventFilter(watched, event);
}

void PaneSplitters::Restore(const IniDocument& settings, QSize room) {
  const int width = StoredSize(settings, kLeftColumnWidthKey);
  // A stored 0 or a width that leaves the preview less than kPreviewKeeps on this screen is
  // ignored.
  if (width > 0 && width <= room.width() - kPreviewKeeps) {
    wantedWidth_ = std::max(designWidth_, width);
    ApplyColumnWidth();
  }
  const int height = StoredSize(settings, kMemoHeightKey);
  if (height > 0 && height <= room.height() - kPreviewKeeps) {
    memoPanel_->setFixedHeight(std::max(designHeight_, height));
  }
}

void PaneSplitters::Store(IniDocument& settings) const {
  // Written once the size differs from the design, and every time after that, so a return to the
  // design size is stored too.
  if (ColumnWidth() != designWidth_ || settings.HasValue(kSettingsSection, kLeftColumnWidthKey)) {
    settings.SetValue(kSettingsSection, kLeftColumnWidthKey, QString::number(ColumnWidth()));
  }
  if (MemoPanelHeight() != designHeight_ || settings.HasValue(kSettingsSection, kMemoHeightKey)) {
    settings.SetValue(kSettingsSection, kMemoHeightKey, QString::number(MemoPanelHeight()));
  }
}

}  // namespace tarvik
