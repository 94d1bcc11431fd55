// Steps the desktop tests share: colour contrast as WCAG 2 measures it, a window's picture, and
// every window the program can show, with results and typed texts in them.
#pragma once

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "startup/startupwindow.h"
#include "tests/ui/windowtesting.h"

namespace tarvelo::test {

// WCAG 2: the relative luminance of an sRGB colour, and the ratio of two.
inline double Luminance(QRgb colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
         0.0722 * channel(qBlue(colour));
}

inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QImage Grab(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A logical rectangle of the window as device pixels of its grab.
inline QRect OnImage(const QImage& image, const QRect& logical) {
  const double ratio = image.devicePixelRatio();
  const QRect device(static_cast<int>(std::ceil(logical.left() * ratio)),
                     static_cast<int>(std::ceil(logical.top() * ratio)),
                     static_cast<int>(std::floor(logical.width() * ratio)),
                     static_cast<int>(std::floor(logical.height() * ratio)));
  return device.intersected(image.rect());
}

inline bool Activate(QWidget& window) {
  window.activateWindow();
  // An owned tool window counts as active while its owner is; wait for the window itself.
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Every window the program can show, with their results and typed texts in them.
struct AllWindows {
  QWidget standIn;
  ProgramState program;
  std::unique_ptr<MainWindow> form1 = std::make_unique<MainWindow>(program);
  std::unique_ptr<StartupWindow> aboutBox = std::make_unique<StartupWindow>(standIn);
  bool exposed = false;

  AllWindows() {
    aboutBox->show();
    form1->show();
    // The picture is made when the window system first shows the window.
    exposed = QTest::qWaitForWindowExposed(form1.get());
    KeyIn(*form1, 1, QStringLiteral("-2"), QStringLiteral("-2"));
    KeyIn(*form1, 2, QStringLiteral("2.5"), QStringLiteral("3"));
    ClickControl(*form1, form1::kShowGrid);
    ClickControl(*form1, form1::kDraw);
    ClickControl(*form1, form1::kFindEquation);
    ClickControl(*form1, form1::kFindGradient);
    ClickControl(*form1, form1::kAccuracy);
    ClickControl(*form1, form1::kKeyIn);
  }

  QWidget& Window(const QString& name) {
    if (name == u"Form1") return *form1;
    if (name == u"AboutBox") return *aboutBox;
    QWidget* window = FindWindow(qPrintable(name));
    QTEST_ASSERT(window != nullptr);
    return *window;
  }
};

}  // namespace tarvelo::test
