// A bare Qt Widgets program with the controls of Tarvelo's start-up and main windows (labels,
// buttons, line edits, a check box, two small custom widgets, a timer) and nothing else: no
// fonts of its own, no icon, no model. The start-up benchmark compares Tarvelo with it.
// It quits right after its first window's first paint.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "tests/bench/quitafterfirstpaint.h"

namespace {

// Stands in for a spin button: an up and a down arrow, painted.
class ArrowPair : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int half = height() / 2;
    painter.drawRect(0, 0, width() - 1, half - 1);
    painter.drawRect(0, half, width() - 1, height() - half - 1);
  }
};

template <typename Control>
Control* Place(QWidget& window, Control* control, int left, int top, int width, int height) {
  control->setParent(&window);
  control->setGeometry(left, top, width, height);
  return control;
}

void BuildStartupWindow(QWidget& window, QWidget& mainWindow) {
  window.setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(283, 422);
  window.move(8, 27);
  Place(window, new QLabel(QStringLiteral("          Bare")), 16, 16, 257, 41);
  Place(window, new QLabel(QStringLiteral("e-mail : bare@example.org")), 16, 88, 249, 25);
  Place(window, new QLabel(QStringLiteral("https://bare.example.org/")), 16, 115, 253, 17);
  auto* notice = Place(window,
                       new QLabel(QStringLiteral("A notice over a few lines, wrapped "
                                                 "inside its label.")),
                       56, 144, 169, 113);
  notice->setWordWrap(true);
  auto* thanks = Place(window,
                       new QLabel(QStringLiteral("Another notice, also wrapped over a "
                                                 "few lines.")),
                       56, 264, 161, 89);
  thanks->setWordWrap(true);
  auto* start = Place(window, new QPushButton(QStringLiteral("Start")), 96, 360, 81, 49);
  start->hide();
  Place(window, new QLabel(QStringLiteral("5")), 120, 368, 33, 33);
  auto* timer = new QTimer(&window);
  timer->start(1000);
  QObject::connect(start, &QPushButton::clicked, &window, [&window, &mainWindow] {
    window.hide();
    mainWindow.show();
  });
}

void BuildMainWindow(QWidget& window) {
  window.setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(569, 381);
  window.move(10, 130);
  Place(window, new QCheckBox(QStringLiteral("Show Grid")), 392, 0, 153, 20);
  Place(window, new QLabel(QStringLiteral("Scale")), 392, 64, 49, 25);
  Place(window, new ArrowPair, 456, 64, 17, 25);
  Place(window, new QLabel(QStringLiteral("1")), 472, 64, 9, 25);
  Place(window, new QLabel(QStringLiteral(":")), 488, 64, 9, 25);
  Place(window, new QLabel(QStringLiteral("1")), 496, 64, 17, 25);
  Place(window, new ArrowPair, 512, 64, 17, 25);
  const char* names[] = {"X1", "Y1", "X2", "Y2"};
  for (int row = 0; row < 4; ++row) {
    Place(window, new QLabel(QString::fromLatin1(names[row])), 400, 136 + 32 * row, 49, 25);
    auto* box = Place(window, new QLineEdit(QStringLiteral("0")), 456, 136 + 32 * row, 89, 25);
    box->setReadOnly(true);
  }
  const char* captions[] = {"Draw",     "Key in X,Y values", "Reset",
                            "Accuracy", "Find Gradient",     "Find Equation"};
  for (int button = 0; button < 6; ++button) {
    Place(window, new QPushButton(QString::fromLatin1(captions[button])), 392 + 80 * (button % 2),
          272 + 32 * (button / 2), 81, 33);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget mainWindow;
  QWidget startupWindow;
  BuildMainWindow(mainWindow);
  BuildStartupWindow(startupWindow, mainWindow);
  QuitAfterFirstPaint quitter;
  startupWindow.installEventFilter(&quitter);
  startupWindow.show();
  mainWindow.hide();
  return QApplication::exec();
}
