// The game's window for trying it by hand, which prints what a screen reader would read of it
// each time F12 is pressed: no accessibility bus is needed.
#include <QApplication>
#include <QKeyEvent>
#include <cstdio>

#include "AccessibilityHelpers.h"
#include "UnitMain.h"

namespace {

class DumpOnF12 : public QObject {
 public:
  explicit DumpOnF12(QWidget* window) : window_(window) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F12)
      return false;
    std::printf("%s\n", AccessibleTreeDump(window_).toUtf8().constData());
    std::fflush(stdout);
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TFormMain window;
  DumpOnF12 dump(&window);
  application.installEventFilter(&dump);
  window.show();
  return QApplication::exec();
}
