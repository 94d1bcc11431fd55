#include "toolkit/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvelo {

namespace {

// One axis: the start moved as little as it must for [start, start + length) to lie within
// [low, high); an extent longer than the range starts at its low end.
int FittedStart(int start, int length, int low, int high) {
  if (start + length > high) start = high - length;
  return std::max(start, low);
}

bool HasKnownFrame(const QWidget& window) {
  return window.frameGeometry() != window.geometry();
}

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Before the window manager has framed a window, the frame of a framed window of the program
// stands in for its own: the program's windows all have the same slim caption.
QMargins LikelyFrame(const QWidget& window) {
  QMargins likely;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible() || !HasKnownFrame(*other)) continue;
    const QMargins frame = FrameMargins(*other);
    likely = QMargins(std::max(likely.left(), frame.left()), std::max(likely.top(), frame.top()),
                      std::max(likely.right(), frame.right()),
                      std::max(likely.bottom(), frame.bottom()));
  }
  return likely;
}

class ScreenFit : public QObject {
 public:
  ScreenFit(QWidget& watched, PlacedBy by) : QObject(&watched), window(watched), placedBy(by) {
    setObjectName(QStringLiteral("ScreenFit"));
    window.installEventFilter(this);
  }

  void SetPlacedBy(PlacedBy by) { placedBy = by; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window) return false;
    switch (event->type()) {
      case QEvent::Show:
        frameKnown = HasKnownFrame(window);
        Fit();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // The window manager's frame arrives after the window is mapped.
        if (!frameKnown && window.isVisible() && HasKnownFrame(window)) {
          frameKnown = true;
          Fit();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QRect Frame() const {
    const QMargins frame = frameKnown ? FrameMargins(window) : LikelyFrame(window);
    if (placedBy == PlacedBy::ClientArea) return window.geometry().marginsAdded(frame);
    // A window placed by its outer corner stands there even before the frame is drawn round it.
    return QRect(window.pos(), window.size().grownBy(frame));
  }

  void Fit() {
    const QRect frame = Frame();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) screen = window.screen();
    if (screen == nullptr) return;
    const QPoint shift = FittedFrameCorner(frame, screen->availableGeometry()) - frame.topLeft();
    if (shift.isNull()) return;
    if (placedBy == PlacedBy::ClientArea) {
      window.setGeometry(window.geometry().translated(shift));
    } else {
      window.move(window.pos() + shift);
    }
  }

  QWidget& window;
  PlacedBy placedBy;
  bool frameKnown = false;
};

}  // namespace

QPoint FittedFrameCorner(const QRect& frame, const QRect& available) {
  return QPoint(FittedStart(frame.left(), frame.width(), available.left(),
                            available.left() + available.width()),
                FittedStart(frame.top(), frame.height(), available.top(),
                            available.top() + available.height()));
}

void KeepOnScreen(QWidget& window, PlacedBy placedBy) {
  // Only a ScreenFit carries that name.
  QObject* fit =
      window.findChild<QObject*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly);
  if (fit != nullptr) {
    static_cast<ScreenFit*>(fit)->SetPlacedBy(placedBy);
  } else {
    new ScreenFit(window, placedBy);
  }
}

}  // namespace tarvelo
