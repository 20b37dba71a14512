// Room to read: the left column can be dragged wider and the script text taller, by their edges,
// as with splitters, and a double-click on an edge gives the design size back. The controls of
// the column widen with it, the memo grows with its panel. The sizes are kept in the settings
// file.
#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <functional>

#include "app/ini_document.h"

class QFrame;

namespace tarvik {

// A thin strip lying over a panel's edge that drags it: told the distance the pointer moved
// since the press, along its direction.
class EdgeGrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kThickness = 5;

  EdgeGrip(Qt::Orientation drags, QWidget* parent);

 signals:
  void Pressed();
  void Dragged(int distance);
  void DoubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Qt::Orientation drags_;
  int pressedAt_ = 0;
};

class PaneSplitters : public QObject {
  Q_OBJECT

 public:
  // column is the left panel, of its design width at the start, with the controls that span
  // it; memoPanel holds memo above the preview, of its design height. The grips lie over
  // column's right edge, in column's parent, and over memoPanel's bottom edge, in its parent.
  PaneSplitters(QFrame* column, QList<QWidget*> columnControls, QFrame* memoPanel, QWidget* memo,
                QObject* parent);

  void SetColumnWidth(int width);
  void SetMemoPanelHeight(int height);
  // The width the user gave the column, which it has when the window has room for it.
  int ColumnWidth() const;
  // The column is given at most this width (never less than its least), for the picture's sake;
  // it comes back to the width the user gave it as the allowance grows.
  void SetColumnAllowance(int most);
  static constexpr int kColumnLeast = 96;
  int MemoPanelHeight() const;

  // room is the screen's available size: a size kept that leaves the picture less than it has
  // at least when dragged on that screen (a settings file edited by hand, one from another
  // screen) is not taken, the design size stays.
  void Restore(const IniDocument& settings, QSize room);
  // The settings gain the sizes only once they differ from the design.
  void Store(IniDocument& settings) const;

  EdgeGrip* ColumnGrip = nullptr;
  EdgeGrip* MemoGrip = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceGrips();
  void FitControls();

  QFrame* column_;
  QList<QWidget*> columnControls_;
  QFrame* memoPanel_;
  QWidget* memo_;
  void ApplyColumnWidth();

  int designWidth_;
  int designHeight_;
  int wantedWidth_;
  int allowance_ = QWIDGETSIZE_MAX;
  int widthAtPress_ = 0;
  int heightAtPress_ = 0;
};

}  // namespace tarvik
