// A section to show: where it is, and how the section list names it.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/script/pac_info.h"

namespace tarvik {

struct SectionPlace {
  QByteArray Folder;     // as the file system names it
  QByteArray File;       // name in the folder, likewise
  int Kind = kPackages;  // kPackages, kSymbols or kDevices
  QString Section;       // as listed
  int Ordinal = -1;      // its row in the full list of its kind, when known
  // Found by its description alone: the text searched for is not in its name.
  bool ByDescription = false;
};

}  // namespace tarvik
