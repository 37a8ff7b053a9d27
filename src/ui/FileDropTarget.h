// Takes files dropped anywhere on a window: only the first local file of a drop counts; folders
// and web addresses are ignored, and drops are refused while `accepting` says no (during long
// work, as the buttons are). The window's text boxes would take a dropped name as text, so they
// are watched as well.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace wirdel::ui {

class FileDropTarget : public QObject {
  Q_OBJECT

 public:
  // Watches `window` and the controls it holds now.
  FileDropTarget(QWidget* window, std::function<bool()> accepting);

 signals:
  void Dropped(const QString& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> accepting_;
};

// The first dropped address that is a local file and not a folder; empty when there is none.
QString FirstLocalFile(const QMimeData& data);

}  // namespace wirdel::ui
