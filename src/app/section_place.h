// A section to show: where it is, and how the section list names it.
#pragma once

#include <QString>

#include "core/pac_info.h"

namespace tarvik {

struct SectionPlace {
  QString Folder;
  QString File;          // name in the folder
  int Kind = kPackages;  // kPackages or kSymbols
  QString Section;       // as listed
  int Ordinal = -1;      // its row in the full list of its kind, when known
};

}  // namespace tarvik
