// Pointer events for the tests. Through the window (Qt finds the control under the pointer, as for
// the window system's own events; Qt 6.4 rounds such positions to whole pixels on the way), or
// straight to a widget's own surface with the fractional position kept.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "toolkit/units.h"

namespace tarvelo::test {

inline QPointF CmToWindow(double xCm, double yCm) {
  return units::CmToPixels(xCm, yCm);
}

inline void SendPointer(QWidget& window, QPointF at, QEvent::Type type, Qt::MouseButton button,
                        Qt::MouseButtons held) {
  QWindow* handle = window.windowHandle();
  QTEST_ASSERT(handle != nullptr);
  // Far apart in time, so that two presses never make a double click.
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval + 1;
  qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held, button, type, Qt::NoModifier,
                      QTest::lastMouseTimestamp);
}

// A move with no button held, at a position in logical pixels of the window's client area.
inline void MovePointer(QWidget& window, QPointF at) {
  SendPointer(window, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

// A press and its release at the same place.
inline void ClickPointer(QWidget& window, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  SendPointer(window, at, QEvent::MouseButtonPress, button, button);
  SendPointer(window, at, QEvent::MouseButtonRelease, button, Qt::NoButton);
}

inline void SendToSurface(QWidget& widget, QPointF at, QEvent::Type type, Qt::MouseButton button,
                          Qt::MouseButtons held) {
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval + 1;
  QMouseEvent event(type, at, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
  event.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::sendEvent(&widget, &event);
}

// A move over the widget's own surface, at a fractional position in logical pixels.
inline void MoveOnSurface(QWidget& widget, QPointF at) {
  SendToSurface(widget, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

inline void PressOnSurface(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  SendToSurface(widget, at, QEvent::MouseButtonPress, button, button);
  SendToSurface(widget, at, QEvent::MouseButtonRelease, button, Qt::NoButton);
}

}  // namespace tarvelo::test
