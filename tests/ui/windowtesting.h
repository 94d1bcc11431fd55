// Steps the window tests share: finding a control or a window by its objectName, and the user's
// ways through the key-in and accuracy windows.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "tests/ui/controls.h"

namespace tarvelo::test {

// The control of that objectName anywhere in the window, or nullptr with a warning.
template <typename Control = QWidget>
Control* Find(QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) qWarning("no control %s in %s", name, qPrintable(window.objectName()));
  return control;
}

template <typename Control = QWidget>
Control* Find(QWidget& window, const QString& name) {
  return Find<Control>(window, qPrintable(name));
}

// The top-level window of that objectName that exists now (a closed window is gone once its
// deferred delete has run), or nullptr.
template <typename Window = QWidget>
Window* FindWindow(const char* name) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(name)) return qobject_cast<Window*>(window);
  }
  return nullptr;
}

// A left click in the middle of the control.
inline void ClickControl(QWidget& window, const char* name) {
  QWidget* control = Find(window, name);
  QTEST_ASSERT(control != nullptr);
  QTest::mouseClick(control, Qt::LeftButton);
}

// On the round indicator: a radio button or check box takes clicks only on its box and caption.
inline void ClickIndicator(QWidget& window, const char* name) {
  QWidget* control = Find(window, name);
  QTEST_ASSERT(control != nullptr);
  QTest::mouseClick(control, Qt::LeftButton, {},
                    QPoint(control->height() / 2, control->height() / 2));
}

inline void TypeInto(QLineEdit& box, const QString& text) {
  box.clear();
  QTest::keyClicks(&box, text);
}

// "Key in X,Y values", the two texts typed, then "Set X1,Y1" or "Set X2,Y2". False when the
// key-in window did not come up.
inline bool KeyIn(QWidget& form1, int point, const QString& x, const QString& y) {
  ClickControl(form1, form1::kKeyIn);
  QWidget* keyIn = FindWindow("Form5");
  if (keyIn == nullptr || !keyIn->isVisible()) return false;
  TypeInto(*Find<QLineEdit>(*keyIn, point == 1 ? form5::kX1 : form5::kX2), x);
  TypeInto(*Find<QLineEdit>(*keyIn, point == 1 ? form5::kY1 : form5::kY2), y);
  ClickControl(*keyIn, point == 1 ? form5::kSetPoint1 : form5::kSetPoint2);
  return true;
}

// "Accuracy", the option for that many decimal places, "OK". False unless the window came up
// and went again.
inline bool ChooseAccuracy(QWidget& form1, int digits) {
  ClickControl(form1, form1::kAccuracy);
  QWidget* accuracy = FindWindow("Form2");
  if (accuracy == nullptr || !accuracy->isVisible() || digits < 0 || digits > 3) return false;
  ClickIndicator(*accuracy, form2::kOptions[digits]);
  ClickControl(*accuracy, form2::kOk);
  return !accuracy->isVisible();
}

}  // namespace tarvelo::test
