/*
 * Filters the drag and drop events of a window and of its controls that accept drops, before they
 * handle them. A drag carrying addresses is accepted or refused here and goes no further; any
 * other event passes through.
 */
#include "FileDropTarget.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace wirdel::ui {

FileDropTarget::FileDropTarget(QWidget* window, std::function<bool()> accepting)
    : QObject(window), accepting_(std::move(accepting)) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  // Controls added to the window later are not watched.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->acceptDrops()) control->installEventFilter(this);
  }
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  // Dragged text is the text boxes' own.
  if (!drop->mimeData()->hasUrls()) return false;
  // Asked again at each event, so a drag accepted on entry can still be refused at the drop.
  const QString file = accepting_() ? FirstLocalFile(*drop->mimeData()) : QString();
  if (file.isEmpty()) {
    drop->ignore();
    return true;
  }
  drop->acceptProposedAction();
  // Entering and moving only show that the drop would be taken.
  if (type == QEvent::Drop) emit Dropped(file);
  return true;
}

QString FirstLocalFile(const QMimeData& data) {
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isDir()) return url.toLocalFile();
  }
  return {};
}

}  // namespace wirdel::ui
