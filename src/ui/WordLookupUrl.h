// The address of a word's entry in an online dictionary: the word in lower case, UTF-8 and
// percent-encoded, put where the pattern has "%1".
#pragma once

#include <QString>
#include <QUrl>

namespace wirdel::ui {

QUrl WordLookupUrl(const QString& pattern, const QString& word);

}  // namespace wirdel::ui
