#include "app/picture_zoom.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/menu_actions.h"
#include "app/preview_picture.h"
#include "app/settings_keys.h"
#include "core/classic/section_renderer.h"
#include "core/numeric.h"

namespace tarvik {
namespace {

// One step of an ordinary mouse wheel.
constexpr int kWheelStep = 120;
// Steps count as equal this close, so that a fitted zoom next to a step steps past it.
constexpr double kSameZoom = 1e-3;
const QString kFitWord = QStringLiteral("fit");

double Clamped(double zoom) {
  return std::clamp(zoom, PictureZoom::kMinZoom, PictureZoom::kMaxZoom);
}

QString Percent(double zoom) {
  return QStringLiteral("%1%").arg(RoundToInt(zoom * 100));
}

}  // namespace

const std::vector<double>& ZoomSteps() {
  static const std::vector<double> kSteps = {0.05,    0.1,  0.15, 0.2,  0.25, 1.0 / 3, 0.5,
                                             2.0 / 3, 0.75, 1,    1.25, 1.5,  2,       3,
                                             4,       6,    8,    12,   16,   24,      32};
  return kSteps;
}

QString ZoomSetting(double zoom, bool fit) {
  return fit ? kFitWord : QString::number(RoundToInt(zoom * 100));
}

std::optional<ZoomChoice> ZoomFromSetting(const QString& text) {
  if (text.trimmed().compare(kFitWord, Qt::CaseInsensitive) == 0) return ZoomChoice{1, true};
  bool number = false;
  const double percent = text.trimmed().toDouble(&number);
  if (!number || !std::isfinite(percent)) return std::nullopt;
  return ZoomChoice{Clamped(percent / 100), false};
}

PictureZoom::PictureZoom(QMenu* viewMenu, QStatusBar* statusBar, QScrollArea* pane,
                         PreviewPicture* picture, std::function<void()> redraw, QObject* parent)
    : QObject(parent),
      pane_(pane),
      viewport_(pane->viewport()),
      picture_(picture),
      redraw_(std::move(redraw)) {
  viewMenu->addSeparator();
  ZoomInAct = AddAction(viewMenu, QStringLiteral("Zoom in"), "ZoomInAct",
                        {QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
  ZoomOutAct =
      AddAction(viewMenu, QStringLiteral("Zoom out"), "ZoomOutAct", {QKeySequence::ZoomOut});
  ActualSizeAct = AddAction(viewMenu, QStringLiteral("Actual size"), "ActualSizeAct",
                            {QKeySequence(QStringLiteral("Ctrl+0"))});
  FitAct = AddAction(viewMenu, QStringLiteral("Fit to window"), "FitAct",
                     {QKeySequence(QStringLiteral("Ctrl+9"))});
  FitAct->setCheckable(true);
  connect(ZoomInAct, &QAction::triggered, this, [this] { ZoomIn(); });
  connect(ZoomOutAct, &QAction::triggered, this, [this] { ZoomOut(); });
  connect(ActualSizeAct, &QAction::triggered, this, &PictureZoom::ActualSize);
  connect(FitAct, &QAction::triggered, this, [this](bool checked) {
    if (checked) {
      FitToWindow();
    } else {
      ZoomTo(Zoom());
    }
  });
  // Smaller than the pane, the picture lies in its middle.
  pane_->setAlignment(Qt::AlignCenter);

  ZoomLbl = new QLabel(statusBar);
  ZoomLbl->setObjectName(QStringLiteral("ZoomLbl"));
  statusBar->addPermanentWidget(ZoomLbl);
  ShowZoom();

  pane_->installEventFilter(this);
  viewport_->installEventFilter(this);
}

double PictureZoom::Zoom() const {
  return picture_->Zoom();
}

void PictureZoom::ZoomTo(double zoom, std::optional<QPointF> anchor) {
  SetFit(false);
  const QPointF at = anchor.value_or(ViewMiddle());
  Apply(Clamped(zoom), PictureAt(at), at);
}

void PictureZoom::ZoomIn(std::optional<QPointF> anchor) {
  const auto& steps = ZoomSteps();
  const auto next = std::find_if(steps.begin(), steps.end(),
                                 [this](double step) { return step > Zoom() + kSameZoom; });
  ZoomTo(next != steps.end() ? *next : kMaxZoom, anchor);
}

void PictureZoom::ZoomOut(std::optional<QPointF> anchor) {
  const auto& steps = ZoomSteps();
  const auto before = std::find_if(steps.rbegin(), steps.rend(),
                                   [this](double step) { return step < Zoom() - kSameZoom; });
  ZoomTo(before != steps.rend() ? *before : kMinZoom, anchor);
}

void PictureZoom::ActualSize() {
  ZoomTo(1);
}

void PictureZoom::FitToWindow() {
  SetFit(true);
  ApplyFit();
  // Again once the pane has laid itself out without its scroll bars.
  QTimer::singleShot(0, this, [this] {
    if (fit_) ApplyFit();
  });
}

void PictureZoom::SetFit(bool fit) {
  fit_ = fit;
  // A fitted part needs no scroll bars; dragging still moves it.
  const Qt::ScrollBarPolicy bars = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  pane_->setHorizontalScrollBarPolicy(bars);
  pane_->setVerticalScrollBarPolicy(bars);
}

void PictureZoom::ApplyFit() {
  Apply(FittingZoom(), FittedBox().center(), ViewMiddle());
}

QRectF PictureZoom::FittedBox() const {
  const QRectF whole(0, 0, kPictureSize, kPictureSize);
  // A part of a single point has no size to fit: the picture around it is shown. A line has
  // no width, or no height: it is given a pixel's.
  if (box_.width() < 1 && box_.height() < 1) return whole;
  const QPointF centre = box_.center();
  const QSizeF size(std::max(box_.width(), 1.0), std::max(box_.height(), 1.0));
  return QRectF(centre - QPointF(size.width(), size.height()) / 2, size).intersected(whole);
}

double PictureZoom::FittingZoom() const {
  // The pane without its scroll bars, which a fitted picture does not need. The picture's top
  // rows lie above the pane's edge at every zoom.
  const QSize room = pane_->maximumViewportSize();
  const QRectF box = FittedBox();
  if (box == QRectF(0, 0, kPictureSize, kPictureSize)) {
    const int side = std::min(room.width(), room.height() - picture_->y());
    return Clamped(side / double(kPictureSize));
  }
  const double across = (room.width() - 2.0 * kFitMargin) / std::max(box.width(), 1.0);
  const double down = (room.height() - 2.0 * kFitMargin) / std::max(box.height(), 1.0);
  return Clamped(std::min(across, down));
}

QPointF PictureZoom::ViewMiddle() const {
  return QRectF(pane_->viewport()->rect()).center();
}

QPointF PictureZoom::PictureAt(QPointF inViewport) const {
  const QPointF corner = QPointF(pane_->widget()->pos()) + QPointF(picture_->pos());
  return (inViewport - corner) / Zoom();
}

void PictureZoom::Apply(double zoom, QPointF kept, QPointF at) {
  const bool changed = zoom != Zoom();
  if (changed) {
    picture_->SetZoom(zoom);
    pane_->widget()->resize(picture_->width(), picture_->y() + picture_->height());
  }
  const QPointF scrolled = kept * zoom + QPointF(picture_->pos()) - at;
  pane_->horizontalScrollBar()->setValue(RoundToInt(scrolled.x()));
  pane_->verticalScrollBar()->setValue(RoundToInt(scrolled.y()));
  // Drawn once scrolled: a large picture is drawn only where the pane shows it.
  if (changed) redraw_();
  ShowZoom();
}

void PictureZoom::CentreOn(QPointF picturePoint) {
  const QPointF scrolled = picturePoint * Zoom() + QPointF(picture_->pos()) - ViewMiddle();
  pane_->horizontalScrollBar()->setValue(RoundToInt(scrolled.x()));
  pane_->verticalScrollBar()->setValue(RoundToInt(scrolled.y()));
}

void PictureZoom::PartShown(const QRectF& box, bool another) {
  box_ = box;
  if (fit_) {
    ApplyFit();
  } else if (another) {
    CentreOn(FittedBox().center());
  }
}

void PictureZoom::ShowZoom() {
  FitAct->setChecked(fit_);
  ZoomInAct->setEnabled(Zoom() < kMaxZoom);
  ZoomOutAct->setEnabled(Zoom() > kMinZoom);
  ZoomLbl->setText(fit_ ? QStringLiteral("Fit %1").arg(Percent(Zoom())) : Percent(Zoom()));
}

bool PictureZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == pane_) {
    // Fitted once the pane has laid out its viewport and scroll bars for the new size, which it
    // does after this filter.
    if (fit_) {
      QTimer::singleShot(0, this, [this] {
        if (fit_) ApplyFit();
      });
    }
    picture_->ViewChanged();
  }
  if (event->type() == QEvent::Wheel && watched == viewport_) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    // A sideways turn alone scrolls; any other zooms, with Ctrl as without.
    if (wheel->angleDelta().y() == 0) return false;
    wheelRest_ += wheel->angleDelta().y();
    const QPointF at = wheel->position();
    for (; wheelRest_ >= kWheelStep; wheelRest_ -= kWheelStep) ZoomIn(at);
    for (; wheelRest_ <= -kWheelStep; wheelRest_ += kWheelStep) ZoomOut(at);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void PictureZoom::Restore(const IniDocument& settings) {
  const auto choice = ZoomFromSetting(settings.Value(kSettingsSection, kZoomKey, QString()));
  if (!choice) return;
  if (choice->Fit) {
    FitToWindow();
  } else {
    ZoomTo(choice->Zoom);
  }
}

void PictureZoom::Store(IniDocument& settings) const {
  if (!fit_ && Zoom() == 1 && !settings.HasValue(kSettingsSection, kZoomKey)) return;
  settings.SetValue(kSettingsSection, kZoomKey, ZoomSetting(Zoom(), fit_));
}

}  // namespace tarvik
