#include "toolkit/waylandcaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRasterWindow>
#include <QWidget>
#include <QWindow>

// Qt's platform header, for the caption's first showing, which the program makes at once.
#include <qpa/qwindowsysteminterface.h>

#include "toolkit/waylandrequests.h"
#include "toolkit/windowsystem.h"

namespace tarvelo {

namespace {

int CaptionHeight(const QWidget& window) {
  return QFontMetrics(window.font()).height() + 8;
}

QRect CloseBox(const QRect& whole) {
  return QRect(whole.right() + 1 - whole.height(), whole.top(), whole.height(), whole.height());
}

class CaptionWindow : public QRasterWindow {
 public:
  CaptionWindow(QWidget& owner, QWindow& ownerHandle)
      : QRasterWindow(&ownerHandle), window(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintCaption(painter, QRect(0, 0, width(), height()), window);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressedOnClose = CloseBox(Whole()).contains(event->position().toPoint());
    if (pressedOnClose) return;
    // The compositor moves the window, with the caption tied to it.
    if (QWindow* handle = window.windowHandle()) handle->startSystemMove();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // As a close box does: the press and the release both on it.
    const bool close = pressedOnClose && CloseBox(Whole()).contains(event->position().toPoint());
    pressedOnClose = false;
    // Once this event is over: closed from within it, the close takes this caption with the
    // window, and the program's end then hung in Qt's closing of the Wayland connection.
    if (close) {
      QMetaObject::invokeMethod(
          &window, [&closing = window] { closing.close(); }, Qt::QueuedConnection);
    }
  }

 private:
  QRect Whole() const { return QRect(0, 0, width(), height()); }

  QWidget& window;
  bool pressedOnClose = false;
};

class Caption : public QObject {
 public:
  explicit Caption(QWidget& watched) : QObject(&watched), window(watched) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window) {
      if (event->type() == QEvent::Show) Show();
      if (event->type() == QEvent::WindowTitleChange && !caption.isNull()) caption->update();
    } else if (watched == handle && !handle.isNull()) {
      // Qt declares the window's own surface alone at each of these, before the frame that
      // applies it: the caption is declared with it again.
      switch (event->type()) {
        case QEvent::Expose:
          // The caption drawn first, before the window's own first frame: the compositor maps
          // the window at that frame, and bounds its declared part by the surfaces that have a
          // picture then (GNOME Shell placed the window as if it had no caption).
          if (!caption.isNull() && caption->isVisible() && handle->isExposed() &&
              !caption->isExposed()) {
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(
                caption, QRegion(QRect(QPoint(), caption->size())));
          }
          DeclareWithCaption();
          break;
        case QEvent::Resize:
        case QEvent::UpdateRequest:
        case QEvent::WindowStateChange:
          DeclareWithCaption();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  void Show() {
    QWindow* shown = window.windowHandle();
    // A window that asks for the compositor's frame has its caption there.
    if (shown == nullptr || !window.windowFlags().testFlag(Qt::FramelessWindowHint)) return;
    // A window made again (after its close) has a new window system window.
    if (caption.isNull() || caption->parent() != shown) {
      caption = MakeCaption(window);
      handle = shown;
      handle->installEventFilter(this);
    }
    caption->setGeometry(0, -CaptionHeight(window), window.width(), CaptionHeight(window));
    caption->show();
    DeclareWithCaption();
  }

  void DeclareWithCaption() {
    // A maximised or full-screen window is exactly the size the compositor gave it.
    if (handle.isNull() ||
        (handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
      return;
    }
    const int height = CaptionHeight(window);
    DeclareWindowGeometry(*handle, QRect(0, -height, handle->width(), handle->height() + height));
  }

  QWidget& window;
  QPointer<QRasterWindow> caption;
  QPointer<QWindow> handle;
};

}  // namespace

bool ProgramDrawsCaption(CaptionBoxes boxes) {
  if (!OnWayland()) return false;
  if (!CompositorOffersFrames()) return true;
  return boxes == CaptionBoxes::CloseOnly && CompositorFramesOfferMinimise();
}

void AddWaylandCaption(QWidget& window) {
  if (ProgramDrawsCaption(CaptionBoxes::CloseOnly)) new Caption(window);
}

QRasterWindow* MakeCaption(QWidget& window) {
  window.winId();
  return new CaptionWindow(window, *window.windowHandle());
}

void PaintCaption(QPainter& painter, const QRect& whole, const QWidget& window) {
  // The desktop's colours, as its frames have them, high-contrast schemes included.
  const QPalette palette = QGuiApplication::palette();
  painter.fillRect(whole, palette.color(QPalette::Window));
  painter.setPen(palette.color(QPalette::Dark));
  painter.drawRect(whole.adjusted(0, 0, -1, -1));
  painter.setPen(palette.color(QPalette::WindowText));
  painter.setFont(window.font());
  const int height = whole.height();
  painter.drawText(whole.adjusted(6, 0, -height - 2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   painter.fontMetrics().elidedText(window.windowTitle(), Qt::ElideRight,
                                                    whole.width() - height - 8));
  const QRectF cross =
      QRectF(CloseBox(whole)).adjusted(height * 0.3, height * 0.3, -height * 0.3, -height * 0.3);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1.5));
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.bottomLeft(), cross.topRight());
}

}  // namespace tarvelo
