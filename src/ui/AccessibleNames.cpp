/*
 * Keeps what assistive technology is told about a widget up to date, setting a text only when it
 * differs.
 */
#include "AccessibleNames.h"

#include <QLineEdit>

#include "Cp1250Text.h"
#include "SpokenTexts.h"

namespace wirdel::ui {

void SetAccessibleNameIfChanged(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void SetAccessibleDescriptionIfChanged(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void NameWordBoxByItsWord(QLineEdit* box) {
  auto name = [box] {
    SetAccessibleNameIfChanged(box, ToQString(game::WordBoxSpokenName(ToCp1250(box->text()))));
  };
  // With the box as context, the connection ends with it, so the captured pointer is not used
  // afterwards.
  QObject::connect(box, &QLineEdit::textChanged, box, name);
  // Names the box for the text it already holds, before any change.
  name();
}

}  // namespace wirdel::ui
