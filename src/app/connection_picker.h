// Picking one of a device's connections: a list of its connections (gate, pin, pads) in a dock
// beside the picture, shown while the part shown has connections, and a View menu action that
// brings the keyboard to it. Above the list, a device of several package variants offers them. The
// connection picked is marked in the picture; a click on a pin or a pad in the picture picks its
// connection.
#pragma once

#include <QObject>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/part_drawing.h"

class QAction;
class QComboBox;
class QDockWidget;
class QListWidget;
class QMainWindow;
class QMenu;

namespace tarvik {

class ConnectionPicker : public QObject {
  Q_OBJECT

 public:
  ConnectionPicker(QMainWindow* window, QMenu* viewMenu);

  // The part shown has these connections and package variants, the one of them drawn: listed,
  // no connection picked; the dock goes when there is nothing to pick.
  void PartShown(const std::vector<PartConnection>& connections,
                 const std::vector<std::string>& variants = {}, std::size_t variant = 0);
  // The connection picked, if any.
  std::optional<std::size_t> Picked() const;
  std::optional<PartConnection> PickedConnection() const;
  // Picks the connection of the same gate and pin, when the part shown has it.
  void PickLike(const PartConnection& connection);
  // Picks the connection whose pin or pad lies within reach of the picture's point (x, y) in
  // pixels, the nearest when several do; false, and nothing changed, when none does.
  bool PickAt(double x, double y);

  QDockWidget* Dock = nullptr;
  QComboBox* VariantBox = nullptr;
  QListWidget* ConnectionLst = nullptr;
  QAction* PickAct = nullptr;

 signals:
  // The user picked another connection, or none.
  void PickedChanged();
  // The user chose another package variant to draw.
  void VariantChosen(std::size_t variant);

 private:
  std::vector<PartConnection> connections_;
};

// How a connection reads in the list: "A.VCC -> 14".
QString ConnectionText(const PartConnection& connection);

}  // namespace tarvik
