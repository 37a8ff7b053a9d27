// Keyboard shortcuts for the window's buttons. A shortcut clicks its button, so it does exactly
// what a click does and nothing while the button is disabled (during long work). The keys are
// shown in the button's tooltip and told to a screen reader in its description. A button whose
// work is long may take its click at the next turn of the event loop, once the key is handled.
#pragma once

#include <QKeySequence>
#include <QList>

class QPushButton;

namespace wirdel::ui {

enum class ShortcutClick {
  AtOnce,
  // Clicks at the next turn of the event loop; a key pressed while the button is disabled does
  // nothing, whenever the button is enabled again.
  Queued,
};

void GiveShortcuts(QPushButton* button, const QList<QKeySequence>& keys,
                   ShortcutClick click = ShortcutClick::AtOnce);

}  // namespace wirdel::ui
