/*
 * Adds a pad-number toggle and a measure toggle to the View menu, puts a label in the status line,
 * and paints an overlay on the preview with pad and pin labels and the measuring line. It holds
 * the shown section with its start settings, view and file lines. PartShown replaces them and
 * drops the cached objects and extent, which Objects and ExtentText build again only when asked.
 * On each pointer readout the label shows the object under the pointer, the part's extent or the
 * measurement. Clicks passed on by the pan select the object's line in the memo. Left drags with
 * Measure on, or with Shift, snap both ends to nearby objects and are kept from the pan.
 */
#include "app/part_inspector.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "app/menu_actions.h"
#include "app/picture_pan.h"
#include "app/preview_picture.h"
#include "app/settings_keys.h"
#include "core/complete/complete_part.h"

namespace tarvik {
namespace {

// Labels are never drawn smaller than can be read, nor larger than a heading.
constexpr double kLeastLabelPixels = 7;
constexpr double kLargestLabelPixels = 40;
// Pin labels have one fixed size and sit beside the pin; pad labels are fitted to the pad.
constexpr double kPinLabelPixels = 11;

// White round the letters keeps them readable over any colour.
void DrawLabel(QPainter& painter, const QRectF& around, const QString& text, double pixels,
               Qt::Alignment align) {
  QFont font = painter.font();
  // Rounded and kept at least 1 pixel.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  painter.setFont(font);
  const QRectF bounds =
      painter.fontMetrics().boundingRect(around.toAlignedRect(), int(align), text);
  QPainterPath path;
  // addText places the baseline, so the ascent is added to the aligned box's top.
  path.addText(QPointF(bounds.left(), bounds.top() + painter.fontMetrics().ascent()), font, text);
  // A 3-pixel white stroke is drawn first and the black fill over it, leaving a white halo round
  // each letter.
  painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPath(path);
}

}  // namespace

PartInspector::PartInspector(QMenu* viewMenu, QStatusBar* statusBar, PreviewPicture* picture,
                             PicturePan* pan, QPlainTextEdit* memo, QObject* parent)
    : QObject(parent), picture_(picture), memo_(memo) {
  viewMenu->addSeparator();
  NumbersAct = AddToggle(viewMenu, QStringLiteral("Pad and pin numbers"), "NumbersAct",
                         {QKeySequence(QStringLiteral("Ctrl+N"))});
  MeasureAct = AddToggle(viewMenu, QStringLiteral("Measure"), "MeasureAct",
                         {QKeySequence(QStringLiteral("Ctrl+M"))});
  MeasureAct->setToolTip(QStringLiteral("Drag over the picture to measure (or Shift+drag)"));

  ObjectLbl = new QLabel(statusBar);
  ObjectLbl->setObjectName(QStringLiteral("ObjectLbl"));
  statusBar->addPermanentWidget(ObjectLbl);

  connect(NumbersAct, &QAction::toggled, picture_, qOverload<>(&QWidget::update));
  connect(MeasureAct, &QAction::toggled, this, [this](bool on) {
    if (on) return;
    measured_.reset();
    picture_->update();
    PointerMoved();
  });
  connect(picture_, &PreviewPicture::ReadoutChanged, this, [this] { PointerMoved(); });
  connect(pan, &PicturePan::Clicked, this, &PartInspector::Clicked);
  picture_->SetOverlay([this](QPainter& painter) { Paint(painter); });
  // Before the pan's: a measuring drag is not a pan.
  picture_->installEventFilter(this);
}

void PartInspector::PartShown(LineList section, const CarriedSettings& start,
                              const RViewParams& view, std::vector<std::int32_t> fileLines) {
  // A measurement outlives a new view or a reload of the same section; only another section clears
  // it.
  const bool another = section != section_;
  section_ = std::move(section);
  start_ = start;
  view_ = view;
  fileLines_ = std::move(fileLines);
  // Objects and extent depend on the section, start and lines just replaced, so they are rebuilt
  // lazily on the next need.
  objects_.reset();
  extent_.reset();
  if (another) measured_.reset();
  PointerMoved();
}

void PartInspector::NoPart() {
  section_ = LineList();
  objects_.reset();
  extent_.reset();
  measured_.reset();
  ObjectLbl->clear();
}

const std::vector<PartObject>& PartInspector::Objects() {
  if (!objects_) {
    // An empty section gives no objects, without reading any part.
    objects_ = section_.empty() ? std::vector<PartObject>()
                                : ObjectsOf(ReadCompletePart(section_, start_).Model, fileLines_);
  }
  return *objects_;
}

QPointF PartInspector::ToMils(QPointF inWidget) const {
  // Widget to picture pixels, then to mils with y flipped. Zoom 2, widget point (100, 50), OffsetX
  // 10, OffsetY 0, Scale 0.5 and ViewHeight 200 give pixel (50, 25), then x (50-10)/0.5 = 80 and y
  // (200-25)/0.5 = 350.
  const QPointF pixel = inWidget / picture_->Zoom();
  const double scale = view_.Scale != 0 ? view_.Scale : 1;
  return {(pixel.x() - view_.OffsetX) / scale,
          (view_.ViewHeight - pixel.y() - view_.OffsetY) / scale};
}

QPointF PartInspector::ToWidget(QPointF mils) const {
  // The inverse of ToMils: mils to picture pixels with y flipped, then times the zoom.
  const QPointF pixel(mils.x() * view_.Scale + view_.OffsetX,
                      view_.ViewHeight - (mils.y() * view_.Scale + view_.OffsetY));
  return pixel * picture_->Zoom();
}

const PartObject* PartInspector::ObjectUnder(QPointF inWidget) {
  // kReach widget pixels expressed in mils. At zoom 2 and scale 0.5 a mil is one widget pixel, so
  // the reach is kReach mils; the 1e-9 floor keeps the division finite.
  const double reach = kReach / (picture_->Zoom() * std::max<double>(view_.Scale, 1e-9));
  return ObjectAt(Objects(), ToMils(inWidget), reach);
}

void PartInspector::PointerMoved() {
  // While a measurement exists, it holds the label in place of the object readout.
  if (measured_) {
    ShowMeasurement();
    return;
  }
  if (section_.empty()) {
    ObjectLbl->clear();
    return;
  }
  const std::optional<QPointF> pointer = picture_->Pointer();
  // Pointer() is in picture pixels; times the zoom gives the widget point that ObjectUnder
  // expects.
  const PartObject* object = pointer ? ObjectUnder(*pointer * picture_->Zoom()) : nullptr;
  ObjectLbl->setText(object != nullptr ? object->Description : ExtentText());
}

QString PartInspector::ExtentText() {
  // Taken from the objects when they are already built; otherwise straight from the part, so a
  // mere readout does not build every object.
  if (!extent_) extent_ = objects_ ? ExtentOfObjects(*objects_) : ExtentOfPart(section_, start_);
  const QRectF extent = *extent_;
  // A null extent leaves the label empty.
  if (extent.isNull()) return {};
  return QStringLiteral("Extent %1 x %2")
      .arg(LengthText(extent.width(), start_.GridUnit),
           LengthText(extent.height(), start_.GridUnit));
}

void PartInspector::Clicked(QPointF at) {
  const PartObject* object = ObjectUnder(at);
  if (object != nullptr) SelectMemoLine(object->Line);
}

void PartInspector::SelectMemoLine(std::size_t line) {
  // line counts memo blocks from 0; a line past the end gives an invalid block, and nothing is
  // selected.
  const QTextBlock block = memo_->document()->findBlockByNumber(static_cast<int>(line));
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  // The anchor stays at the block's start, so the whole line is selected.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  memo_->setTextCursor(cursor);
  memo_->ensureCursorVisible();
}

QPointF PartInspector::Snapped(QPointF inWidget) {
  const double reach = kReach / (picture_->Zoom() * std::max<double>(view_.Scale, 1e-9));
  const QPointF mils = ToMils(inWidget);
  // Away from every object, within reach, the raw point is kept.
  return SnapPoint(Objects(), mils, reach).value_or(mils);
}

bool PartInspector::eventFilter(QObject* watched, QEvent* event) {
  // Without a part shown, every event goes on to the picture's other handlers.
  if (watched == picture_ && !section_.empty() && MeasureEvent(event)) return true;
  return QObject::eventFilter(watched, event);
}

bool PartInspector::MeasureEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (type == QEvent::MouseButtonPress) {
    // A press starts a measurement only with the left button, and only with Measure checked or
    // Shift held.
    const bool asked = mouse->button() == Qt::LeftButton &&
                       (MeasureAct->isChecked() || (mouse->modifiers() & Qt::ShiftModifier));
    if (!asked) return false;
    const QPointF start = Snapped(mouse->position());
    // Both ends start at the press, so a click with no drag measures zero.
    measured_ = QLineF(start, start);
    measuring_ = true;
  } else if (!measuring_) {
    // Moves and releases that follow no measuring press go on to the pan.
    return false;
  } else {
    measured_->setP2(Snapped(mouse->position()));
    // Release ends the drag, but the line stays drawn and shown until Measure is turned off or
    // another section is shown.
    if (type == QEvent::MouseButtonRelease) measuring_ = false;
  }
  ShowMeasurement();
  picture_->update();
  // Moves still tell the coordinates under the pointer.
  return type != QEvent::MouseMove;
}

void PartInspector::ShowMeasurement() {
  // The measured ends are held in mils, as Snapped returns them.
  ObjectLbl->setText(MeasureText(measured_->p1(), measured_->p2(), start_.GridUnit));
}

void PartInspector::Paint(QPainter& painter) {
  if (section_.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Labels are drawn first, so the measuring line lies over them.
  if (NumbersAct->isChecked()) PaintLabels(painter);
  if (measured_) PaintMeasurement(painter);
  painter.restore();
}

void PartInspector::PaintLabels(QPainter& painter) {
  // Labels wholly outside the visible part of the picture are skipped.
  const QRectF seen = picture_->visibleRegion().boundingRect();
  for (const PartObject& object : Objects()) {
    if (object.Label.isEmpty() || !object.IsTerminal()) continue;
    const QPointF centre = ToWidget(object.Centre);
    if (object.What == PartObject::Kind::kPin) {
      // A box 400 wide just right of the pin's centre and above it.
      const QRectF beside(centre + QPointF(3, -kPinLabelPixels - 2),
                          QSizeF(400, kPinLabelPixels + 4));
      if (seen.intersects(beside)) {
        DrawLabel(painter, beside, object.Label, kPinLabelPixels, Qt::AlignLeft | Qt::AlignVCenter);
      }
      continue;
    }
    const QRectF box =
        QRectF(ToWidget(object.Box.bottomLeft()), ToWidget(object.Box.topRight())).normalized();
    // A 20-pixel margin keeps labels that spill out of small pads near the view's edge.
    if (!seen.intersects(box.adjusted(-20, -20, 20, 20))) continue;
    // As large as fits inside the pad: a letter is about 0.6 of its height wide.
    const double fits = std::min(box.height() * 0.7,
                                 box.width() / (0.6 * std::max<qsizetype>(1, object.Label.size())));
    // A pad 20 pixels high and 30 wide labelled "12" gives min(14, 30/1.2 = 25) = 14 pixels,
    // inside the 7 to 40 range.
    const double pixels = std::clamp(fits, kLeastLabelPixels, kLargestLabelPixels);
    // A box much larger than the label, centred on the pad, so the text is centred there even when
    // it spills beyond a small pad.
    DrawLabel(painter, QRectF(centre - QPointF(200, 100), QSizeF(400, 200)), object.Label, pixels,
              Qt::AlignCenter);
  }
}

void PartInspector::PaintMeasurement(QPainter& painter) const {
  const QLineF line(ToWidget(measured_->p1()), ToWidget(measured_->p2()));
  // A wider white line under the coloured one keeps it visible over any colour.
  painter.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(line);
  painter.setPen(QPen(QColor(200, 0, 120), 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(line);
  painter.setBrush(QColor(200, 0, 120));
  painter.drawEllipse(line.p1(), 3, 3);
  painter.drawEllipse(line.p2(), 3, 3);
}

void PartInspector::Restore(const IniDocument& settings) {
  // Only "1", after trimming, turns the numbers on; any other value or none leaves them off.
  NumbersAct->setChecked(settings.Value(kSettingsSection, kPadNumbersKey, QString()).trimmed() ==
                         QStringLiteral("1"));
}

void PartInspector::Store(IniDocument& settings) const {
  // While off and never stored, nothing is written; once stored, turning them off writes "0".
  if (!NumbersAct->isChecked() && !settings.HasValue(kSettingsSection, kPadNumbersKey)) return;
  settings.SetValue(kSettingsSection, kPadNumbersKey,
                    NumbersAct->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace tarvik
