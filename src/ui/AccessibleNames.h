// Keeping what a screen reader reads of a control current. Qt announces every name or
// description it is given, changed or not, so these set one only when it changes.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace wirdel::ui {

void SetAccessibleNameIfChanged(QWidget* widget, const QString& name);
void SetAccessibleDescriptionIfChanged(QWidget* widget, const QString& description);

// The word box is named after the word it shows ("Budowane słowo: KOT"), announced as it changes.
void NameWordBoxByItsWord(QLineEdit* box);

}  // namespace wirdel::ui
