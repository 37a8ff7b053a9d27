/*
 * Reads and writes the game's few remembered values as keys of one INI file. Each call opens the
 * file afresh through OpenSettings and lets it go on return, so no value is cached here and a
 * later call can see what was changed in between. Readers pass a default that stands in both for a
 * missing key and for a file that may not be touched; writers do nothing in the second case.
 */
#include "GameSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>

#include "WordLookupUrl.h"

namespace {

const QString SettingsOwner = QStringLiteral("pl.wirdel.WirdelPL");
const QString ChosenDictionaryKey = QStringLiteral("dictionary/path");
const QString LeaveOutProperNamesKey = QStringLiteral("options/leaveOutProperNames");
const QString TimeLimitKey = QStringLiteral("options/timeLimit");  // seconds, 0 for no limit
const QString ShortestWordKey = QStringLiteral("options/shortestWord");
const QString LookupUrlKey = QStringLiteral("lookup/url");

// The settings, or none while something other than a regular file stands in the file's place:
// QSettings would block opening a FIFO until something wrote to it, so the file is looked at
// before QSettings touches it, and then left alone, with one warning for the whole run.
std::unique_ptr<QSettings> OpenSettings() {
  const QString file = wirdel::app::settings::SettingsFileName();
  const QFileInfo info(file);
  // A missing file is let through, as QSettings creates it at the first write.
  if (!info.exists() || info.isFile())
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
  static bool warned = false;
  if (!std::exchange(warned, true)) {
    std::cerr << "wirdel: " << file.toStdString()
              << " is not a regular file: the settings are neither read nor written\n";
  }
  return nullptr;
}

QVariant Value(const QString& key, const QVariant& absent = {}) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  return settings ? settings->value(key, absent) : absent;
}

void SetValue(const QString& key, const QVariant& value) {
  if (const std::unique_ptr<QSettings> settings = OpenSettings()) settings->setValue(key, value);
}

}  // namespace

namespace wirdel::app::settings {

QString SettingsFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
         SettingsOwner + '/' + SettingsOwner + QStringLiteral(".conf");
}

QByteArray ChosenDictionary() {
  return Value(ChosenDictionaryKey).toByteArray();
}

void RememberDictionary(const QByteArray& path) {
  SetValue(ChosenDictionaryKey, path);
}

void ForgetDictionary() {
  if (const std::unique_ptr<QSettings> settings = OpenSettings())
    settings->remove(ChosenDictionaryKey);
}

bool LeavesOutProperNames() {
  return Value(LeaveOutProperNamesKey, true).toBool();
}

void RememberLeavesOutProperNames(bool leaveOut) {
  SetValue(LeaveOutProperNamesKey, leaveOut);
}

// Checks what it reads, as the file can be edited by hand: a number of seconds outside the offered
// choices, or a shortest word of 0, leaves that field of `into` as it came.
void ReadGameOptions(play::PlaySettings& into) {
  const int seconds = Value(TimeLimitKey, play::DefaultGameSeconds).toInt();
  // 0 is how RememberGameOptions writes an empty gameSeconds, so it has to turn back into an empty
  // one here.
  if (seconds == 0) into.gameSeconds.reset();
  if (std::ranges::find(play::GameSecondsChoices, seconds) != play::GameSecondsChoices.end())
    into.gameSeconds = seconds;
  const int shortest = Value(ShortestWordKey, game::DefaultShortestWord).toInt();
  if (shortest >= 1 && shortest <= game::LongestShortestWord) into.shortestWord = shortest;
}

void RememberGameOptions(const play::PlaySettings& options) {
  SetValue(TimeLimitKey, options.gameSeconds.value_or(0));
  SetValue(ShortestWordKey, options.shortestWord);
}

QString WordLookupUrlPattern() {
  return Value(LookupUrlKey, ui::DefaultWordLookupPattern).toString();
}

}  // namespace wirdel::app::settings
