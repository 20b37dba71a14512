// A section to show: where it is, and how the section list names it.
#pragma once

#include <QString>

#include "core/pac_info.h"

namespace tarvik {

struct SectionPlace {
  QString folder;
  QString file;          // name in the folder
  int kind = kPackages;  // kPackages or kSymbols
  QString section;       // as listed
  int ordinal = -1;      // its row in the full list of its kind, when known
};

}  // namespace tarvik
