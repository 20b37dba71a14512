#include "app/type_ahead.h"

#include <QApplication>

namespace tarvik {
namespace {

// True when the prefix is one key typed several times, like "rrr".
bool IsOneKeyRepeated(const QString& prefix) {
  return prefix.size() > 1 && prefix.count(prefix.front()) == prefix.size();
}

}  // namespace

int TypeAhead::Next(const QString& typed, int current, int count,
                    const std::function<QString(int)>& keyOf) {
  const bool goesOn = sinceLastKey_.isValid() && !typed.isEmpty() &&
                      sinceLastKey_.elapsed() <= QApplication::keyboardInputInterval();
  sinceLastKey_.start();
  // A new prefix looks beyond the current item first; a longer one may stay on it.
  bool skipCurrent = !goesOn;
  prefix_ = goesOn ? prefix_ + typed : typed;
  QString wanted = prefix_;
  if (IsOneKeyRepeated(prefix_)) {
    wanted = prefix_.left(1);
    skipCurrent = true;
  }
  if (count <= 0 || wanted.isEmpty()) return -1;

  const int start = current < 0 ? 0 : (skipCurrent ? current + 1 : current);
  for (int step = 0; step < count; ++step) {
    const int row = (start + step) % count;
    if (keyOf(row).startsWith(wanted, Qt::CaseInsensitive)) return row;
  }
  return -1;
}

QString SectionTypeAheadKey(const QString& listedName) {
  qsizetype first = 0;
  while (first < listedName.size() &&
         (listedName[first] == QLatin1Char('\'') || listedName[first] == QLatin1Char('"'))) {
    ++first;
  }
  return listedName.mid(first);
}

}  // namespace tarvik
