// The window's message boxes. Each one is modal and runs until the user answers it.
#pragma once

#include <QString>

class QWidget;

namespace tarvik {

void ShowErrorBox(QWidget* parent, const QString& text);
void ShowInfoBox(QWidget* parent, const QString& text);
// True when the user answers Yes.
bool AskYesNoBox(QWidget* parent, const QString& question);

}  // namespace tarvik
