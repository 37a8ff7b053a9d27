#include "GuiHelpers.h"

#include <QApplication>
#include <QMessageBox>

#include "TPanel.h"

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
    captions << caption;
    if (onCaption) onCaption(caption);
  });
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

CurrentDirectory::~CurrentDirectory() {
  std::filesystem::current_path(previous_);
}
