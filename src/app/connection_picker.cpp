/*
 * Builds the Connections dock: a variant box over a list of a part's connections, each shown as
 * gate.pin -> pads. PartShown replaces the connections and variants, and shows the dock only when
 * there is something to pick. A connection is picked in the list, by PickLike, or by PickAt from a
 * click near a pin or a pad; a change of row emits PickedChanged, and choosing a variant emits
 * VariantChosen. List rows index connections_ one to one.
 */
#include "app/connection_picker.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "qt/display_text.h"

namespace tarvik {
namespace {

// The letters of a variant's name that the box shows however narrow its panel is.
constexpr int kVariantLeastLetters = 4;

// How far from a pin or a pad a click still picks its connection, in pixels of the picture.
constexpr double kPickReach = 10;

// Straight-line distance in picture pixels.
double Distance(const PicturePoint& point, double x, double y) {
  return std::hypot(point.X - x, point.Y - y);
}

// As wide as its longest connection, no wider: the picture beside it keeps the room.
class ConnectionList : public QListWidget {
 public:
  using QListWidget::QListWidget;

  // Width of the widest row's text plus the frame on both sides, the vertical scroll bar and
  // kTextMargins; the height is the list's own.
  QSize sizeHint() const override {
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
      widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
    }
    const int width =
        widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + kTextMargins;
    return {width, QListWidget::sizeHint().height()};
  }

 private:
  static constexpr int kTextMargins = 12;
};

}  // namespace

QString ConnectionText(const PartConnection& connection) {
  // For example Gate "A", Pin "3", Pads "5" gives "A.3  ->  5".
  return DisplayText(connection.Gate + "." + connection.Pin + "  ->  " + connection.Pads);
}

ConnectionPicker::ConnectionPicker(QMainWindow* window, QMenu* viewMenu) : QObject(window) {
  Dock = new QDockWidget(QStringLiteral("Connections"), window);
  Dock->setObjectName(QStringLiteral("ConnectionDock"));
  auto* panel = new QWidget(Dock);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  VariantBox = new QComboBox(panel);
  VariantBox->setObjectName(QStringLiteral("VariantBox"));
  VariantBox->setToolTip(QStringLiteral("The package variant drawn, with its connections"));
  // As narrow as the list below allows: a long variant name is cut, not the picture's room.
  VariantBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  VariantBox->setMinimumContentsLength(kVariantLeastLetters);
  VariantBox->hide();
  rows->addWidget(VariantBox);
  ConnectionLst = new ConnectionList(panel);
  ConnectionLst->setObjectName(QStringLiteral("ConnectionLst"));
  ConnectionLst->setToolTip(
      QStringLiteral("Pick a connection to mark its pin and its pads in the picture"));
  rows->addWidget(ConnectionLst, 1);
  Dock->setWidget(panel);
  window->addDockWidget(Qt::RightDockWidgetArea, Dock);
  Dock->hide();

  PickAct = viewMenu->addAction(QStringLiteral("Pick a connection"));
  PickAct->setObjectName(QStringLiteral("PickConnectionAct"));
  PickAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  PickAct->setEnabled(false);
  connect(PickAct, &QAction::triggered, this, [this] {
    Dock->show();
    ConnectionLst->setFocus(Qt::ShortcutFocusReason);
    // With no row picked, the first is picked so the keyboard can move from there.
    if (ConnectionLst->currentRow() < 0 && ConnectionLst->count() > 0) {
      ConnectionLst->setCurrentRow(0);
    }
  });
  connect(ConnectionLst, &QListWidget::currentRowChanged, this, [this] { emit PickedChanged(); });
  connect(VariantBox, &QComboBox::activated, this,
          [this](int index) { emit VariantChosen(static_cast<std::size_t>(index)); });
}

void ConnectionPicker::PartShown(const std::vector<PartConnection>& connections,
                                 const std::vector<std::string>& variants, std::size_t variant) {
  // Kept so rows, picks and clicks map to connections by index.
  connections_ = connections;
  {
    const QSignalBlocker quiet(VariantBox);
    VariantBox->clear();
    for (const std::string& name : variants) VariantBox->addItem(DisplayText(name));
    VariantBox->setCurrentIndex(static_cast<int>(variant));
  }
  // The box shows only when there is more than one variant to choose.
  VariantBox->setVisible(variants.size() > 1);
  {
    // Blocked so clearing the list and resetting its row emit no PickedChanged.
    const QSignalBlocker quiet(ConnectionLst);
    ConnectionLst->clear();
    for (const PartConnection& connection : connections_) {
      ConnectionLst->addItem(ConnectionText(connection));
    }
    ConnectionLst->setCurrentRow(-1);
  }
  PickAct->setEnabled(!connections_.empty());
  // Makes the dock ask sizeHint again for the new rows' width.
  ConnectionLst->updateGeometry();
  // Shown when there are connections or a choice of variants, hidden otherwise.
  Dock->setVisible(!connections_.empty() || variants.size() > 1);
}

std::optional<std::size_t> ConnectionPicker::Picked() const {
  const int row = ConnectionLst->currentRow();
  // No current row (-1) or a row past the connections gives nothing.
  if (row < 0 || static_cast<std::size_t>(row) >= connections_.size()) return std::nullopt;
  return static_cast<std::size_t>(row);
}

std::optional<PartConnection> ConnectionPicker::PickedConnection() const {
  const std::optional<std::size_t> picked = Picked();
  if (!picked) return std::nullopt;
  return connections_[*picked];
}

void ConnectionPicker::PickLike(const PartConnection& connection) {
  const auto same = std::find_if(
      connections_.begin(), connections_.end(), [&connection](const PartConnection& listed) {
        // Matched by gate and pin only, pads ignored; the first match wins, and no match leaves
        // the pick as it was.
        return listed.Gate == connection.Gate && listed.Pin == connection.Pin;
      });
  if (same != connections_.end()) {
    ConnectionLst->setCurrentRow(static_cast<int>(same - connections_.begin()));
  }
}

bool ConnectionPicker::PickAt(double x, double y) {
  std::optional<std::size_t> nearest;
  // Starting at the reach means only places within kPickReach count; with <=, a later place at an
  // equal distance wins, so a pin 4 pixels away in connection 0 loses to a pad 4 pixels away in
  // connection 2.
  double best = kPickReach;
  for (std::size_t i = 0; i < connections_.size(); ++i) {
    const PartConnection& connection = connections_[i];
    // Each connection's pads and its pin, when it has one, are all tried.
    std::vector<PicturePoint> places = connection.PadsAt;
    if (connection.PinAt) places.push_back(*connection.PinAt);
    for (const PicturePoint& place : places) {
      const double distance = Distance(place, x, y);
      if (distance <= best) {
        best = distance;
        nearest = i;
      }
    }
  }
  if (!nearest) return false;
  // Setting the row emits PickedChanged through the list's signal.
  ConnectionLst->setCurrentRow(static_cast<int>(*nearest));
  return true;
}

}  // namespace tarvik
