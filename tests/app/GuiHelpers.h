// Small aids for tests on the real window: answering modal message boxes
// as a player would, following the status line, and running in a folder of
// the test's own.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>

#include "TempDir.h"

namespace wirdel::ui {
class TPanel;
}

// Presses OK on every message box that opens while it lives, and keeps
// what each said.
class MessageBoxAnswerer : public QObject {
 public:
  MessageBoxAnswerer();
  QStringList texts;
  QStringList captions;

 private:
  QTimer poll_;
};

// Records every caption a panel shows, and may act on each.
class StatusRecorder : public QObject {
 public:
  explicit StatusRecorder(wirdel::ui::TPanel* panel,
                          std::function<void(const QString&)> onCaption = {});
  QStringList captions;
};

// Takes every web address the game opens while it lives, in place of the browser.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  OpenedUrls();
  ~OpenedUrls() override;
  QStringList urls;  // fully encoded

 public slots:
  void Open(const QUrl& url);
};

// Makes a folder the current directory for one test.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& folder);
  ~CurrentDirectory();

 private:
  std::filesystem::path previous_;
};

// The XDG data folders, for one test: a folder of the test's own, where it puts what an
// installed game or the system's packages would. The test main points those folders at an empty
// one, so nothing installed on the machine takes part.
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  // Writes the bytes to `name` (such as "dict/polish") in the folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

 private:
  wirdel::support::TempDir folder_;
  QByteArray previousDataFolders_;
};

// A word list installed as an installed game's, found through the XDG data folders.
class InstalledDictionary : public DataFolder {
 public:
  explicit InstalledDictionary(const std::string& bytes) { Write("wirdel/slowa-win.txt", bytes); }
};
