// What a section's tooltip says, in the lists and over the picture: its whole name, however the
// list cuts it short, and its description, cleaned as the section index cleans it, when it has
// one. A tooltip is laid out each time it shows: a name or a description of megabytes is cut
// short first, as the lists and the title cut names.
#pragma once

#include <QString>

namespace tarvik {

// Rich text, so that a long description wraps.
QString SectionToolTip(const QString& name, const QString& description);

}  // namespace tarvik
