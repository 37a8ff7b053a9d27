// The address of a word's entry in an online dictionary: the word in lower case, UTF-8 and
// percent-encoded, put where the pattern has "%1". The pattern comes from the settings file and
// the address goes to the desktop's opener, so only an absolute http or https address with a
// host is ever given: anything else (a file, a script, a program, an option) falls back to the
// default dictionary.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <ostream>

namespace wirdel::ui {

inline const QString DefaultWordLookupPattern = QStringLiteral("https://sjp.pl/%1");

// The address `pattern` gives for `word`; none when the pattern has no "%1" or gives no web
// address with a host.
std::optional<QUrl> WordLookupUrl(const QString& pattern, const QString& word);

// The address to open for `word`: `pattern`'s, or when it gives none, the default pattern's,
// with a warning on `warnings` that names the pattern refused.
QUrl WordLookupUrlOrDefault(const QString& pattern, const QString& word, std::ostream& warnings);

}  // namespace wirdel::ui
