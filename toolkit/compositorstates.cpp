#include "toolkit/compositorstates.h"

#include <private/qwindow_p.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "toolkit/waylandrequests.h"
#include "toolkit/windowsystem.h"

namespace tarvelo {

namespace {

class NormalState : public QObject {
 public:
  explicit NormalState(QWidget& watched) : QObject(&watched), window(watched) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window) return false;
    // After the window's own showing, which may set its size again (a message box does).
    if (event->type() == QEvent::Show) {
      QMetaObject::invokeMethod(
          this, [this] { Watch(); }, Qt::QueuedConnection);
    }
    // A size the window took in its normal state, from a drag on the frame's edge, goes back
    // at once: the window is of fixed size.
    if (event->type() == QEvent::Resize && Fixed() && !Maximised() &&
        window.size() != FixedSize()) {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!Maximised() && window.size() != FixedSize()) window.resize(FixedSize());
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Watch() {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !window.isVisible()) return;
    // The widget keeps its fixed size; its window system window may take another for a moment,
    // where the compositor may hold it to one (weston). The compositor is told the fixed size
    // again at once, so that it offers no maximise. Elsewhere the window system window keeps
    // the fixed size too: a size the compositor gives a window in its normal state (GNOME Shell
    // gives the declared size, caption included) is then no size the window takes.
    if (CompositorHoldsStatesToSize()) {
      // Only for the window system window's own bound on the sizes it takes: QWindow's setter
      // would tell the compositor "no maximum" in a commit of its own before the fixed size
      // could follow.
      QWindowPrivate::get(handle)->maximumSize = QSize(QWINDOWSIZE_MAX, QWINDOWSIZE_MAX);
      DeclareFixedSize(*handle, FixedSize());
    }
    if (watchedHandle == handle) return;
    watchedHandle = handle;
    // Queued: the request is compared with the state the window system has applied, which it
    // records only after it has told of the change.
    connect(
        handle, &QWindow::windowStateChanged, this,
        [handle](Qt::WindowState state) {
          if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            handle->setWindowStates(Qt::WindowNoState);
          }
        },
        Qt::QueuedConnection);
  }

  bool Maximised() const {
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
  }

  bool Fixed() const { return window.minimumSize() == window.maximumSize(); }

  QSize FixedSize() const { return window.minimumSize(); }

  QWidget& window;
  // Null once that window is gone, so that another made at its address is watched too.
  QPointer<QWindow> watchedHandle;
};

}  // namespace

void KeepNormalState(QWidget& window) {
  if (OnWayland()) new NormalState(window);
}

}  // namespace tarvelo
