// Windows-1250 text to Qt's Unicode strings and back: the one place where
// the core's single-byte words meet the window.
#pragma once

#include <QString>
#include <string>

namespace wirdel::ui {

QString ToQString(const std::string& cp1250);

// Characters the code page lacks become "?".
std::string ToCp1250(const QString& text);

}  // namespace wirdel::ui
