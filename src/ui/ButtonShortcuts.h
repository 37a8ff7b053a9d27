// Keyboard shortcuts for the window's buttons. A shortcut clicks its button, so it does exactly
// what a click does and nothing while the button is disabled (during long work). The keys are
// shown in the button's tooltip and told to a screen reader in its description.
#pragma once

#include <QKeySequence>
#include <QList>

class QPushButton;

namespace wirdel::ui {

void GiveShortcuts(QPushButton* button, const QList<QKeySequence>& keys);

}  // namespace wirdel::ui
