/*
 * Puts a word into a lookup pattern and checks the finished address, not the pattern alone; the
 * fallback goes through the same steps.
 */
#include "WordLookupUrl.h"

namespace wirdel::ui {

namespace {

bool WebAddressWithHost(const QUrl& url) {
  return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
         !url.host().isEmpty();
}

}  // namespace

std::optional<QUrl> WordLookupUrl(const QString& pattern, const QString& word) {
  const QString placeholder = QStringLiteral("%1");
  if (!pattern.contains(placeholder)) return std::nullopt;
  const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(word.toLower()));
  // Works on a copy, since replace changes its string in place.
  const QUrl url(QString(pattern).replace(placeholder, encoded));
  if (!WebAddressWithHost(url)) return std::nullopt;
  return url;
}

QUrl WordLookupUrlOrDefault(const QString& pattern, const QString& word, std::ostream& warnings) {
  if (std::optional<QUrl> url = WordLookupUrl(pattern, word)) return *url;
  warnings << "wirdel: lookup/url \"" << pattern.toStdString()
           << "\" is no http or https address with %1 for the word; "
           << DefaultWordLookupPattern.toStdString() << " is used instead\n";
  // Dereferenced unchecked: the default pattern must keep its "%1" and a web host.
  return *WordLookupUrl(DefaultWordLookupPattern, word);
}

}  // namespace wirdel::ui
