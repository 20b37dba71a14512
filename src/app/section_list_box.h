// The section list: a list box that can hold a header (the filter field) inside its frame above
// the items, so the list keeps its place and size, and whose type-ahead looks past the quotes
// that section names are listed with.
#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

#include "app/type_ahead.h"

namespace tarvik {

// Lays out each name as the lists show it, cut short when it is huge; the item keeps the name
// whole.
class ShownNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override;
};

class SectionListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit SectionListBox(QWidget* parent = nullptr);

  // Takes the widget as a child and shows it across the top, the items below it.
  void SetHeader(QWidget* header);
  QWidget* Header() const { return header_; }
  // Gives the header up, to be placed elsewhere; the items take its room again.
  QWidget* TakeHeader();

  void keyboardSearch(const QString& search) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceHeader();

  QWidget* header_ = nullptr;
  TypeAhead typeAhead_;
};

}  // namespace tarvik
