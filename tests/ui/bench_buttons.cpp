// The drawing of the key-in window's three buttons, as a user sees it when the window opens: the
// style draws each button once and keeps the picture under a key made of the button's state,
// size and palette. The program's windows share their palettes, so a window opened anew finds its
// buttons' pictures already drawn; a palette of its own, as each window had before, makes the
// style draw them afresh. Both in one run, with the ratio; each must stay far below a frame
// (16 ms), where a user could see it.
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "mainwindow/mainwindow.h"
#include "tests/ui/mediantime.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/colours.h"
#include "windows/keyinwindow.h"
#include "windows/secondarywindows.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

constexpr int kRuns = 1001;

}  // namespace

class ButtonDrawingBench : public QObject {
  Q_OBJECT

 private slots:
  void keyInButtons() {
    ProgramState program;
    MainWindow form1(program);
    ClickControl(form1, form1::kKeyIn);
    KeyInWindow& keyIn = *FindWindow<KeyInWindow>("Form5");
    std::vector<QPushButton*> buttons;
    for (const char* name : {"Command1", "Command2", "Command3"}) {
      buttons.push_back(Find<QPushButton>(keyIn, name));
      QVERIFY(buttons.back() != nullptr);
    }
    QImage image(keyIn.size(), QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
      QPainter painter(&image);
      for (QPushButton* button : buttons) button->render(&painter, button->pos());
    };
    // Every window gives its buttons the one shared palette.
    QCOMPARE(buttons[0]->palette().cacheKey(), WindowPalette().cacheKey());

    const double shared = MedianMicroseconds(draw, kRuns);
    // A palette of its own for each button at each drawing, as a window opened anew had: the same
    // colours under a new key, so the style finds no picture kept.
    int flip = 0;
    const double own = MedianMicroseconds(
        [&] {
          for (QPushButton* button : buttons) {
            QPalette palette = WindowPalette();
            palette.setColor(QPalette::Window,
                             (++flip % 2) != 0 ? QColor(255, 255, 254) : Qt::white);
            button->setPalette(palette);
          }
          draw();
        },
        kRuns);
    qInfo("three buttons, shared palette:  %8.1f us", shared);
    qInfo("three buttons, palette of own:  %8.1f us (a new window's first drawing before)", own);
    qInfo("shared / own:                   %8.2f (goal: at most 1, and far below 16000 us)",
          shared / own);
  }
};

QTEST_MAIN(ButtonDrawingBench)
#include "bench_buttons.moc"
