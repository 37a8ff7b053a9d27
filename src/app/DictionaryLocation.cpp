#include "DictionaryLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace wirdel::app {

namespace {

const QString InstalledName = QStringLiteral("wirdel/") + QLatin1String(DictionaryFileName);

QString InstalledBesideProgram() {
  const QString path =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + InstalledName;
  return QFileInfo(path).isFile() ? QFileInfo(path).canonicalFilePath() : QString();
}

}  // namespace

std::string DictionaryFilePath() {
  const QString local = QLatin1String(DictionaryFileName);
  // Anything of that name, a folder too, is the player's: its open decides.
  if (QFileInfo::exists(local)) return DictionaryFileName;
  QString installed = InstalledBesideProgram();
  if (installed.isEmpty())
    installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, InstalledName);
  return installed.isEmpty() ? DictionaryFileName : QFile::encodeName(installed).toStdString();
}

}  // namespace wirdel::app
