/*
 * Gives GUI tests control over what surrounds the window: modal boxes, status captions, opened
 * addresses, the current directory and the XDG data folders. The first two work through Qt signals
 * for as long as the object lives. The others change state of the whole process in the constructor
 * and put it back or release it in the destructor, so they belong in a test's scope.
 */
#include "GuiHelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QtGlobal>

#include "TPanel.h"

using namespace wirdel::ui;
using namespace wirdel::support;

// A modal box holds up the test code that opened it, but timers still fire in the box's own event
// loop. Polling there lets the box be read and accepted.
MessageBoxAnswerer::MessageBoxAnswerer() {
  poll_.setInterval(5);
  connect(&poll_, &QTimer::timeout, this, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      captions << box->windowTitle();
      box->accept();
    }
  });
  poll_.start();
}

StatusRecorder::StatusRecorder(TPanel* panel, std::function<void(const QString&)> onCaption) {
  connect(panel, &TPanel::CaptionChanged, this, [this, onCaption](const QString& caption) {
    // Stored before the callback runs, so the callback already finds this caption in the list.
    captions << caption;
    if (onCaption) onCaption(caption);
  });
}

// The web's schemes, and a file's for a hostile lookup pattern: a failing test never reaches the
// desktop's opener.
constexpr const char* OpenedSchemes[] = {"http", "https", "file"};

OpenedUrls::OpenedUrls() {
  for (const char* scheme : OpenedSchemes)
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

OpenedUrls::~OpenedUrls() {
  for (const char* scheme : OpenedSchemes)
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void OpenedUrls::Open(const QUrl& url) {
  urls << QString::fromLatin1(url.toEncoded());
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

CurrentDirectory::~CurrentDirectory() {
  std::filesystem::current_path(previous_);
}

DataFolder::DataFolder() : previousDataFolders_(qgetenv("XDG_DATA_DIRS")) {
  qputenv("XDG_DATA_DIRS", QFile::encodeName(QString::fromStdString(folder_.Path().string())));
}

DataFolder::~DataFolder() {
  qputenv("XDG_DATA_DIRS", previousDataFolders_);
}

std::filesystem::path DataFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = folder_.Path() / name;
  // Lets a name contain folders, as in "wirdel/slowa-win.txt".
  std::filesystem::create_directories(file.parent_path());
  TempDir::WriteFile(file, bytes);
  return file;
}
