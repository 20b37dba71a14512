// Type-ahead in a list: keys typed in quick succession make one prefix, and the next item whose
// text starts with it becomes current. Typing the same letter again steps through the items
// that start with it.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace tarvik {

class TypeAhead {
 public:
  // The row to make current after `typed` was typed, or -1 when no item fits. current is the
  // current row, -1 when there is none; keyOf(row) gives the text an item is matched by.
  int Next(const QString& typed, int current, int count, const std::function<QString(int)>& keyOf);

 private:
  QString prefix_;
  QElapsedTimer sinceLastKey_;
};

// What type-ahead matches a section name by: the name without the quotes it is listed with, so
// that typing R finds 'R1.pac'.
QString SectionTypeAheadKey(const QString& listedName);

}  // namespace tarvik
