// The window's messages: boxes, each modal until the user answers it, and the time a message
// stays in the status line. A box shows its text as plain text, never markup.
#pragma once

#include <QString>

class QWidget;

namespace tarvik {

inline constexpr int kStatusMessageMs = 5000;

// Asked for before the parent's window first shows, the box waits to show over it.
void ShowErrorBox(QWidget* parent, const QString& text);
// Details, when given, are behind the box's "Show Details..." button.
void ShowInfoBox(QWidget* parent, const QString& text, const QString& details = {});
// True when the user answers Yes.
bool AskYesNoBox(QWidget* parent, const QString& question);

}  // namespace tarvik
