#include "toolkit/westonx11.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "toolkit/x11windowmanager.h"

namespace tarvelo {

namespace {

// weston maximises and full-screens any window, whatever its fixed size, and leaves it at that
// size when the state ends: a window of fixed size asks for its own size again.
class FixedSizeOnResize final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* window = widget->windowHandle();
    if (event->type() == QEvent::Resize && window != nullptr &&
        widget->minimumSize() == widget->maximumSize() && window->size() != widget->minimumSize()) {
      QTimer::singleShot(0, widget, [widget] {
        QWindow* now = widget->windowHandle();
        if (now != nullptr && now->size() != widget->minimumSize())
          now->resize(widget->minimumSize());
      });
    }
    return false;
  }
};

}  // namespace

bool UnderWestonX11() {
  return TheX11WindowManager() == X11WindowManager::Weston;
}

void KeepFixedSizeUnderWeston(QWidget& window) {
  if (!UnderWestonX11()) return;
  window.installEventFilter(new FixedSizeOnResize(&window));
}

}  // namespace tarvelo
