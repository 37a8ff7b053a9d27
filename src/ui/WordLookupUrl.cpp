#include "WordLookupUrl.h"

namespace wirdel::ui {

QUrl WordLookupUrl(const QString& pattern, const QString& word) {
  const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(word.toLower()));
  return QUrl(pattern.arg(encoded));
}

}  // namespace wirdel::ui
