// Where the user was when the window closed: the loaded file, the kind of section listed and the
// section shown. They are kept in the settings file's [General] section after LastDir, the
// folder they belong to, unless LastFileDir names another: the user went on to list another
// folder while the file shown stayed on screen.
#pragma once

#include "app/ini_document.h"
#include "app/section_place.h"

namespace tarvik {

// The place kept in the settings; its folder is LastFileDir, else LastDir. Empty names when none
// is kept.
SectionPlace PlaceFrom(const IniDocument& settings);

// Stores the folder, file, kind and section of place; its folder only when it is not LastDir.
// A name the file cannot keep (one holding a line break) stores an empty place rather than the
// one before, which would reopen somewhere else.
void StorePlace(IniDocument& settings, const SectionPlace& place);

}  // namespace tarvik
