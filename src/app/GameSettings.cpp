#include "GameSettings.h"

#include <QSettings>

namespace {

const QString SettingsOwner = QStringLiteral("pl.wirdel.WirdelPL");
const QString ChosenDictionaryKey = QStringLiteral("dictionary/path");
const QString LeaveOutProperNamesKey = QStringLiteral("options/leaveOutProperNames");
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

QString WordLookupUrlPattern() {
  return QSettings(SettingsOwner, SettingsOwner).value(LookupUrlKey, DefaultLookupUrl).toString();
}

}  // namespace wirdel::app::settings
