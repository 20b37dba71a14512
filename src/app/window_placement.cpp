/*
 * Sizes and places the main window. Free helpers clamp a rectangle into a screen's available area
 * and turn it into the settings text and back, while WindowPlacement watches the window through an
 * event filter. Restore applies the stored geometry and maximised state before the first show. The
 * first Show makes room for the picture when nothing was restored; that Show, the next event-loop
 * turn and the first activation each pull the frame back on screen and record placed_. Moves and
 * resizes outside maximised or full-screen state update lastNormal_, which Store falls back on.
 */
#include "app/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "app/settings_keys.h"

namespace tarvik {
namespace {

const QString kTrue = QStringLiteral("true");

// Picks the screen under the rectangle's centre, then the window's own, then the primary one; with
// no screen at all the rectangle itself serves as the area.
QRect AvailableAround(const QRect& rect, const QWidget* window) {
  const QScreen* screen = QGuiApplication::screenAt(rect.center());
  if (screen == nullptr) screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : rect;
}

}  // namespace

QRect KeptWithin(QRect rect, const QRect& area) {
  rect.setWidth(std::min(rect.width(), area.width()));
  rect.setHeight(std::min(rect.height(), area.height()));
  // QRect's right and bottom are inclusive, hence the +1: a rect 800 wide in an area from 0 to
  // 1919 may start at most at 1120. Shrinking first keeps the upper bound at or above the lower
  // one, as std::clamp needs.
  rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
  rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
  return rect;
}

QPoint CentredOver(QSize size, const QRect& window, const QRect& screen) {
  QRect placed(QPoint(0, 0), size);
  placed.moveCenter(window.center());
  return KeptWithin(placed, screen).topLeft();
}

QString GeometrySetting(const QRect& rect) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

std::optional<QRect> GeometryFromSetting(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool number = false;
    values[i] = parts[i].trimmed().toInt(&number);
    if (!number) return std::nullopt;
  }
  // Only the size must be positive; x and y may be negative.
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return QRect(values[0], values[1], values[2], values[3]);
}

WindowPlacement::WindowPlacement(QMainWindow* window, QScrollArea* pane, QSize paneContent)
    : QObject(window), window_(window), pane_(pane), paneContent_(paneContent) {
  window_->installEventFilter(this);
}

void WindowPlacement::Restore(const IniDocument& settings) {
  const auto geometry =
      GeometryFromSetting(settings.Value(kSettingsSection, kWindowGeometryKey, QString()));
  if (geometry) {
    // Stored geometry is clamped onto the screen it falls on now, so a place saved for a screen
    // that is no longer there still shows.
    window_->setGeometry(KeptWithin(*geometry, AvailableAround(*geometry, window_)));
    lastNormal_ = window_->geometry();
    restored_ = true;
  }
  const QString maximized = settings.Value(kSettingsSection, kWindowMaximizedKey, QString());
  if (maximized.compare(kTrue, Qt::CaseInsensitive) == 0) {
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
  }
}

QRect WindowPlacement::ScreenArea() const {
  return AvailableAround(window_->geometry(), window_);
}

bool WindowPlacement::Filled() const {
  return window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QRect WindowPlacement::NormalGeometry() const {
  if (!Filled()) return window_->geometry();
  // Without a window manager, a window maximised before it first showed has none: 0,0,-1,-1.
  const QRect normal = window_->normalGeometry();
  return normal.isValid() ? normal : lastNormal_;
}

void WindowPlacement::Store(IniDocument& settings) const {
  const bool maximized = window_->windowState() & Qt::WindowMaximized;
  const QRect normal = NormalGeometry();
  // The geometry is written only once the window was moved or resized away from where it was first
  // placed, or when a value is already stored, so an untouched first start leaves the settings
  // file without it.
  const bool asFirstPlaced = !placed_ || normal == *placed_;
  if (normal.isValid() &&
      (!asFirstPlaced || settings.HasValue(kSettingsSection, kWindowGeometryKey))) {
    settings.SetValue(kSettingsSection, kWindowGeometryKey, GeometrySetting(normal));
  }
  if (maximized || settings.HasValue(kSettingsSection, kWindowMaximizedKey)) {
    settings.SetValue(kSettingsSection, kWindowMaximizedKey,
                      maximized ? kTrue : QStringLiteral("false"));
  }
}

void WindowPlacement::MakeRoomForThePicture() {
  const int frame = 2 * pane_->frameWidth();
  const QSize wanted = paneContent_ + QSize(frame, frame);
  // expandedTo keeps each missing amount at zero or more, so the window only grows.
  const QSize missing = (wanted - pane_->size()).expandedTo(QSize(0, 0));
  window_->resize(window_->size() + missing);
}

void WindowPlacement::KeepOnScreen() {
  if (Filled()) return;
  const QRect frame = window_->frameGeometry();
  const QRect kept = KeptWithin(frame, AvailableAround(frame, window_));
  if (kept == frame) return;
  // margins is what the frame adds around the client area; resize takes a client size, while move
  // takes the frame's position.
  const QSize margins = frame.size() - window_->size();
  window_->resize(kept.size() - margins);
  window_->move(kept.topLeft());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && !Filled() &&
      window_->geometry().isValid()) {
    lastNormal_ = window_->geometry();
  }
  if (event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    // Restored geometry or a maximised state already decides the size, so room for the picture is
    // made only on a plain first start.
    if (!restored_ && !(window_->windowState() & Qt::WindowMaximized)) MakeRoomForThePicture();
    KeepOnScreen();
    placed_ = NormalGeometry();
    // The window manager's frame is known once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
      KeepOnScreen();
      placed_ = NormalGeometry();
    });
  } else if (event->type() == QEvent::WindowActivate && shown_ && !activated_) {
    // By now the window manager has framed and placed the window.
    activated_ = true;
    KeepOnScreen();
    placed_ = NormalGeometry();
  }
  return false;
}

}  // namespace tarvik
