// Command-line arguments as text that keeps the exact bytes they came as. A file name in a legacy
// encoding (Windows-1250 "s\xb3ownik.txt") is not UTF-8, and Qt would turn its bytes into
// replacement characters; here each byte that is not part of valid UTF-8 becomes a lone
// surrogate U+DC80-U+DCFF, which valid UTF-8 never decodes to, so the bytes come back unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wirdel::app {

// The program's arguments as text, for the command-line parser.
QStringList ArgumentsOf(int argc, const char* const* argv);

QString ArgumentText(const QByteArray& bytes);
// The bytes an argument came as, for opening the file it names.
QByteArray ArgumentBytes(const QString& text);

}  // namespace wirdel::app
