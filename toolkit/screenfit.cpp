#include "toolkit/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace tarvelo {

namespace {

// One axis: the start moved as little as it must for [start, start + length) to lie within
// [low, high); an extent longer than the range starts at its low end.
int FittedStart(int start, int length, int low, qint64 high) {
  // In 64 bits: a screen of absurd logical size has edges near the ends of int's range.
  const auto fitted = std::max<qint64>(std::min<qint64>(start, high - length), qint64{low});
  return static_cast<int>(std::clamp<qint64>(fitted, INT_MIN, INT_MAX));
}

// The frame round the window where its place puts it.
QRect OuterFrame(const WindowPlace& place, const QMargins& frame) {
  if (place.placedBy == PlacedBy::ClientArea) return place.client.marginsAdded(frame);
  // A window placed by its outer corner stands there even before the frame is drawn round it.
  return QRect(place.outerCorner, place.client.size().grownBy(frame));
}

// How far the frame moves to lie within the available area; nothing when it stays.
std::optional<QPoint> Shift(const WindowPlace& place, const QMargins& frame) {
  if (place.available.isEmpty()) return std::nullopt;
  const QRect outer = OuterFrame(place, frame);
  const QPoint shift = FittedFrameCorner(outer, place.available) - outer.topLeft();
  if (shift.isNull()) return std::nullopt;
  return shift;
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
        Apply(passes.Shown(Place()));
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // The window manager's frame arrives after the window is mapped; once it has, a drag's
        // moves need no reading of the screen.
        if (window.isVisible() && !passes.Settled()) Apply(passes.Changed(Place()));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  WindowPlace Place() const {
    WindowPlace place{window.geometry(), window.pos(), placedBy, std::nullopt, {}, {}};
    if (HasKnownFrame(window)) {
      place.frame = FrameMargins(window);
    } else {
      place.standIn = LikelyFrame(window);
    }
    const QRect outer = OuterFrame(place, place.frame.value_or(place.standIn));
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (screen == nullptr) screen = window.screen();
    if (screen != nullptr) place.available = screen->availableGeometry();
    return place;
  }

  void Apply(const std::optional<QPoint>& shift) {
    if (!shift) return;
    if (placedBy == PlacedBy::ClientArea) {
      window.setGeometry(window.geometry().translated(*shift));
    } else {
      window.move(window.pos() + *shift);
    }
  }

  QWidget& window;
  PlacedBy placedBy;
  ScreenFitPasses passes;
};

}  // namespace

std::optional<QPoint> ScreenFitPasses::Shown(const WindowPlace& place) {
  frameKnown = place.frame.has_value();
  return Shift(place, place.frame.value_or(place.standIn));
}

std::optional<QPoint> ScreenFitPasses::Changed(const WindowPlace& place) {
  if (frameKnown || !place.frame) return std::nullopt;
  frameKnown = true;
  return Shift(place, *place.frame);
}

QPoint FittedFrameCorner(const QRect& frame, const QRect& available) {
  return QPoint(FittedStart(frame.left(), frame.width(), available.left(),
                            qint64{available.left()} + available.width()),
                FittedStart(frame.top(), frame.height(), available.top(),
                            qint64{available.top()} + available.height()));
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
