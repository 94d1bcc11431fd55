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

#include "toolkit/windowsystem.h"

namespace tarvelo {

namespace {

class CaptionWindow : public QRasterWindow {
 public:
  CaptionWindow(QWidget& owner, QWindow& ownerHandle)
      : QRasterWindow(&ownerHandle), window(owner) {}

  int CaptionHeight() const { return QFontMetrics(window.font()).height() + 8; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The desktop's colours, as its frames have them, high-contrast schemes included.
    const QPalette palette = QGuiApplication::palette();
    QPainter painter(this);
    const QRect whole(0, 0, width(), height());
    painter.fillRect(whole, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(window.font());
    painter.drawText(whole.adjusted(6, 0, -height() - 2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(window.windowTitle(), Qt::ElideRight,
                                                      width() - height() - 8));
    const QRectF cross =
        QRectF(CloseBox())
            .adjusted(height() * 0.3, height() * 0.3, -height() * 0.3, -height() * 0.3);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1.5));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressedOnClose = CloseBox().contains(event->position().toPoint());
    if (pressedOnClose) return;
    // The compositor moves the window, with the caption tied to it.
    if (QWindow* handle = window.windowHandle()) handle->startSystemMove();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // As a close box does: the press and the release both on it.
    const bool close = pressedOnClose && CloseBox().contains(event->position().toPoint());
    pressedOnClose = false;
    // Once this event is over: closed from within it, the close takes this caption with the
    // window, and the program's end then hung in Qt's closing of the Wayland connection.
    if (close) {
      QMetaObject::invokeMethod(
          &window, [&closing = window] { closing.close(); }, Qt::QueuedConnection);
    }
  }

 private:
  QRect CloseBox() const { return QRect(width() - height(), 0, height(), height()); }

  QWidget& window;
  bool pressedOnClose = false;
};

class Caption : public QObject {
 public:
  explicit Caption(QWidget& watched) : QObject(&watched), window(watched) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window) return false;
    if (event->type() == QEvent::Show) {
      QWindow* handle = window.windowHandle();
      if (handle == nullptr) return false;
      // A window made again (after its close) has a new window system window.
      if (caption.isNull() || caption->parent() != handle)
        caption = new CaptionWindow(window, *handle);
      caption->setGeometry(0, -caption->CaptionHeight(), window.width(), caption->CaptionHeight());
      caption->show();
    } else if (event->type() == QEvent::WindowTitleChange && !caption.isNull()) {
      caption->update();
    }
    return false;
  }

 private:
  QWidget& window;
  QPointer<CaptionWindow> caption;
};

}  // namespace

void AddWaylandCaption(QWidget& window) {
  if (OnWayland()) new Caption(window);
}

}  // namespace tarvelo
