/*
 * Ties key sequences to a button: each key gets its own shortcut on the button's window, and the
 * keys' names are gathered on the way for the tooltip and the spoken description.
 */
#include "ButtonShortcuts.h"

#include <QPushButton>
#include <QShortcut>
#include <QStringList>

#include "AccessibleNames.h"
#include "Cp1250Text.h"
#include "SpokenTexts.h"

namespace wirdel::ui {

void GiveShortcuts(QPushButton* button, const QList<QKeySequence>& keys, ShortcutClick click) {
  QStringList names;
  std::vector<std::string> spokenNames;
  for (const QKeySequence& key : keys) {
    // On the window, so the keys work whichever control has the focus.
    auto* shortcut = new QShortcut(key, button->window());
    if (click == ShortcutClick::AtOnce) {
      // click() does nothing on a disabled button, so no check is needed here.
      QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    } else {
      QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        // Tested when the key is pressed, since the queued click runs later, when the button may
        // be enabled again.
        if (button->isEnabled())
          QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
      });
    }
    names << key.toString(QKeySequence::NativeText);
    spokenNames.push_back(ToCp1250(names.back()));
  }
  // Text "Graj" with F5 and F9 gives "Graj (F5, F9)".
  button->setToolTip(
      QStringLiteral("%1 (%2)").arg(button->text(), names.join(QStringLiteral(", "))));
  SetAccessibleDescriptionIfChanged(button,
                                    ToQString(game::ShortcutsSpokenDescription(spokenNames)));
}

}  // namespace wirdel::ui
