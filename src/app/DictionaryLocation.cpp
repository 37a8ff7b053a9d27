#include "DictionaryLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <optional>

#include "GameSettings.h"

namespace wirdel::app {

namespace {

const QString InstalledName = QStringLiteral("wirdel/") + QLatin1String(DictionaryFileName);
// Where Debian's wpolish, and other systems' Polish word list packages, put it.
const QString SystemListName = QStringLiteral("dict/polish");

// The data folder of an installed game, from the folder of either of its programs: "wirdel" in
// <prefix>/bin (or games), the window program in the game's private folder.
constexpr const char* DataFromProgramFolders[] = {WIRDEL_DATA_FROM_PROGRAM_FOLDERS};

QString InstalledBesideProgram() {
  for (const char* dataFolder : DataFromProgramFolders) {
    const QFileInfo file(QCoreApplication::applicationDirPath() + '/' + QLatin1String(dataFolder) +
                         '/' + InstalledName);
    if (file.isFile()) return file.canonicalFilePath();
  }
  return QString();
}

// The chosen list while it is there: one that cannot be opened still comes first, and says so.
// Only a list that is certainly gone is forgotten; one that cannot even be looked at is kept.
std::optional<std::string> ChosenDictionaryPath() {
  const std::string chosen = settings::ChosenDictionary().toStdString();
  if (chosen.empty()) return std::nullopt;
  std::error_code error;
  if (std::filesystem::exists(chosen, error) || error) return chosen;
  settings::ForgetDictionary();
  return std::nullopt;
}

QString DataFile(const QString& name) {
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
}

}  // namespace

DictionaryFile FindDictionaryFile() {
  const QString local = QLatin1String(DictionaryFileName);
  // Anything of that name, a folder too, is the player's: its open decides.
  if (QFileInfo::exists(local)) return {DictionaryFileName, true};
  if (const std::optional<std::string> chosen = ChosenDictionaryPath()) return {*chosen};
  QString found = InstalledBesideProgram();
  if (found.isEmpty()) found = DataFile(InstalledName);
  if (found.isEmpty()) found = DataFile(SystemListName);
  return {found.isEmpty() ? DictionaryFileName : QFile::encodeName(found).toStdString()};
}

dict::ProperNames ProperNamesOf(const DictionaryFile& file, bool leaveOutProperNames) {
  return dict::ProperNamesFor(file.local, leaveOutProperNames);
}

}  // namespace wirdel::app
