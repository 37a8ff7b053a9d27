/*
 * Builds the path from the environment on each call; one test for an absolute path catches unset,
 * empty and relative values alike.
 */
#include "HistoryLocation.h"

#include <QDir>
#include <QFile>

namespace wirdel::app {

std::string HistoryFilePath() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (!QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
  return QFile::encodeName(data + QStringLiteral("/wirdel/games.jsonl")).toStdString();
}

}  // namespace wirdel::app
