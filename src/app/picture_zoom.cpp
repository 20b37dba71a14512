#include "app/picture_zoom.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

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

QAction* ZoomAction(QMenu* menu, const QString& text, const char* name,
                    const QList<QKeySequence>& shortcuts) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  return action;
}

double Clamped(double zoom) {
  return std::clamp(zoom, PictureZoom::kMinZoom, PictureZoom::kMaxZoom);
}

QString Percent(double zoom) {
  return QStringLiteral("%1%").arg(RoundToInt(zoom * 100));
}

}  // namespace

const std::vector<double>& ZoomSteps() {
  static const std::vector<double> kSteps = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1, 1.25,
                                             1.5,  2,       3,   4,       6,    8};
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
  ZoomInAct = ZoomAction(viewMenu, QStringLiteral("Zoom in"), "ZoomInAct",
                         {QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
  ZoomOutAct =
      ZoomAction(viewMenu, QStringLiteral("Zoom out"), "ZoomOutAct", {QKeySequence::ZoomOut});
  ActualSizeAct = ZoomAction(viewMenu, QStringLiteral("Actual size"), "ActualSizeAct",
                             {QKeySequence(QStringLiteral("Ctrl+0"))});
  FitAct = ZoomAction(viewMenu, QStringLiteral("Fit to window"), "FitAct",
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
  fit_ = false;
  Apply(Clamped(zoom), anchor);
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
  fit_ = true;
  Apply(FittingZoom(), std::nullopt);
}

double PictureZoom::FittingZoom() const {
  // The pane without its scroll bars, which a fitted picture does not need. The picture's top
  // rows lie above the pane's edge at every zoom.
  const QSize room = pane_->maximumViewportSize();
  const int side = std::min(room.width(), room.height() - picture_->y());
  return Clamped(side / double(kPictureSize));
}

QPointF PictureZoom::ViewMiddle() const {
  return QRectF(pane_->viewport()->rect()).center();
}

void PictureZoom::Apply(double zoom, std::optional<QPointF> anchor) {
  const QPointF at = anchor.value_or(ViewMiddle());
  const QPointF scroll(pane_->horizontalScrollBar()->value(), pane_->verticalScrollBar()->value());
  const QPointF onPicture = (at + scroll - QPointF(picture_->pos())) / Zoom();
  const bool changed = zoom != Zoom();
  if (changed) {
    picture_->SetZoom(zoom);
    pane_->widget()->resize(picture_->width(), picture_->y() + picture_->height());
  }
  const QPointF scrolled = onPicture * zoom + QPointF(picture_->pos()) - at;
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

void PictureZoom::ShowZoom() {
  FitAct->setChecked(fit_);
  ZoomInAct->setEnabled(Zoom() < kMaxZoom);
  ZoomOutAct->setEnabled(Zoom() > kMinZoom);
  ZoomLbl->setText(fit_ ? QStringLiteral("Fit %1").arg(Percent(Zoom())) : Percent(Zoom()));
}

bool PictureZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == pane_) {
    if (fit_) Apply(FittingZoom(), std::nullopt);
    picture_->ViewChanged();
  }
  if (event->type() == QEvent::Wheel && watched == viewport_) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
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
