#include "GameSettings.h"

#include <QSettings>
#include <algorithm>

namespace {

const QString SettingsOwner = QStringLiteral("pl.wirdel.WirdelPL");
const QString ChosenDictionaryKey = QStringLiteral("dictionary/path");
const QString LeaveOutProperNamesKey = QStringLiteral("options/leaveOutProperNames");
const QString TimeLimitKey = QStringLiteral("options/timeLimit");  // seconds, 0 for no limit
const QString ShortestWordKey = QStringLiteral("options/shortestWord");
const QString LookupUrlKey = QStringLiteral("lookup/url");
const QString DefaultLookupUrl = QStringLiteral("https://sjp.pl/%1");

}  // namespace

namespace wirdel::app::settings {

QByteArray ChosenDictionary() {
  return QSettings(SettingsOwner, SettingsOwner).value(ChosenDictionaryKey).toByteArray();
}

void RememberDictionary(const QByteArray& path) {
  QSettings(SettingsOwner, SettingsOwner).setValue(ChosenDictionaryKey, path);
}

void ForgetDictionary() {
  QSettings(SettingsOwner, SettingsOwner).remove(ChosenDictionaryKey);
}

bool LeavesOutProperNames() {
  return QSettings(SettingsOwner, SettingsOwner).value(LeaveOutProperNamesKey, true).toBool();
}

void RememberLeavesOutProperNames(bool leaveOut) {
  QSettings(SettingsOwner, SettingsOwner).setValue(LeaveOutProperNamesKey, leaveOut);
}

game::GameOptions ChosenGameOptions() {
  const QSettings settings(SettingsOwner, SettingsOwner);
  game::GameOptions options;
  const int timeLimit = settings.value(TimeLimitKey, game::DefaultTimeLimit).toInt();
  if (timeLimit == 0) options.timeLimit.reset();
  if (std::ranges::find(game::TimeLimitChoices, timeLimit) != game::TimeLimitChoices.end())
    options.timeLimit = timeLimit;
  const int shortest = settings.value(ShortestWordKey, game::DefaultShortestWord).toInt();
  if (shortest >= 1 && shortest <= game::LongestShortestWord) options.shortestWord = shortest;
  return options;
}

void RememberGameOptions(const game::GameOptions& options) {
  QSettings settings(SettingsOwner, SettingsOwner);
  settings.setValue(TimeLimitKey, options.timeLimit.value_or(0));
  settings.setValue(ShortestWordKey, options.shortestWord);
}

QString WordLookupUrlPattern() {
  return QSettings(SettingsOwner, SettingsOwner).value(LookupUrlKey, DefaultLookupUrl).toString();
}

}  // namespace wirdel::app::settings
