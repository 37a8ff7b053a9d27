// The window toolkit's services the game's handlers call: handling pending
// events in the middle of long work, and the modal message box.
#pragma once

#include <QString>

class QWidget;

namespace wirdel::ui {

// Handles every window event that is pending, then returns.
void ProcessMessages();

void ShowMessageBox(QWidget* parent, const QString& text, const QString& caption);

}  // namespace wirdel::ui
