#include "GameSettings.h"

#include <QSettings>
#include <algorithm>

#include "WordLookupUrl.h"

namespace {

const QString SettingsOwner = QStringLiteral("pl.wirdel.WirdelPL");
const QString ChosenDictionaryKey = QStringLiteral("dictionary/path");
const QString LeaveOutProperNamesKey = QStringLiteral("options/leaveOutProperNames");
const QString TimeLimitKey = QStringLiteral("options/timeLimit");  // seconds, 0 for no limit
const QString ShortestWordKey = QStringLiteral("options/shortestWord");
const QString LookupUrlKey = QStringLiteral("lookup/url");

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

void ReadGameOptions(play::PlaySettings& into) {
  const QSettings settings(SettingsOwner, SettingsOwner);
  const int seconds = settings.value(TimeLimitKey, play::DefaultGameSeconds).toInt();
  if (seconds == 0) into.gameSeconds.reset();
  if (std::ranges::find(play::GameSecondsChoices, seconds) != play::GameSecondsChoices.end())
    into.gameSeconds = seconds;
  const int shortest = settings.value(ShortestWordKey, game::DefaultShortestWord).toInt();
  if (shortest >= 1 && shortest <= game::LongestShortestWord) into.shortestWord = shortest;
}

void RememberGameOptions(const play::PlaySettings& options) {
  QSettings settings(SettingsOwner, SettingsOwner);
  settings.setValue(TimeLimitKey, options.gameSeconds.value_or(0));
  settings.setValue(ShortestWordKey, options.shortestWord);
}

QString WordLookupUrlPattern() {
  return QSettings(SettingsOwner, SettingsOwner).value(LookupUrlKey, ui::DefaultWordLookupPattern).toString();
}

}  // namespace wirdel::app::settings
