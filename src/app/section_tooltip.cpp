/*
 * Rich text with the shown name on one unwrapped line, then the cut-short description when it is
 * not blank, both escaped.
 */
#include "app/section_tooltip.h"

#include "qt/display_text.h"

namespace tarvik {

QString SectionToolTip(const QString& name, const QString& description) {
  QString tip =
      QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(ShownName(name).toHtmlEscaped());
  if (!description.trimmed().isEmpty()) {
    tip += QStringLiteral("<p>%1</p>").arg(CutShort(description).toHtmlEscaped());
  }
  return tip;
}

}  // namespace tarvik
