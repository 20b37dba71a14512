// Where the user was when the window closed: the loaded file, the kind of section listed and the
// section shown. They are kept in the settings file's [General] section after LastDir, whose
// folder they belong to.
#pragma once

#include "app/ini_document.h"
#include "app/section_place.h"

namespace tarvik {

// The place kept in the settings; its folder is LastDir. Empty names when none is kept.
SectionPlace PlaceFrom(const IniDocument& settings);

// Stores the file, kind and section of place. A name the file cannot keep (one holding a line
// break) stores an empty place rather than the one before, which would reopen somewhere else.
void StorePlace(IniDocument& settings, const SectionPlace& place);

}  // namespace tarvik
