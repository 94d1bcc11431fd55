// A bare Qt Widgets program's windows with the controls of Tarvelo's start-up and main windows
// (labels, buttons, line edits, a check box, two small custom widgets, a timer) and the same
// drawing done the plain Qt way: the main window paints its figures from its own few values in
// paintEvent and asks for one repaint a command. The start-up window shows Tarvelo's faces; no
// icon, no model. The benchmarks compare Tarvelo with it.
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>

namespace bare {

// Stands in for a spin button: an up and a down arrow, painted; a press on the lower one counts
// up, on the upper one down, never below 1. Like the spin buttons it stands for, it takes the
// focus on a click, so that a press after a command button's moves the focus in both programs.
class ArrowPair : public QWidget {
 public:
  explicit ArrowPair(QLabel* value = nullptr) : value(value) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (value == nullptr) return;
    const int now = value->text().toInt() + (event->position().y() >= height() / 2 ? 1 : -1);
    value->setText(QString::number(std::max(1, now)));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int half = height() / 2;
    painter.drawRect(0, 0, width() - 1, half - 1);
    painter.drawRect(0, half, width() - 1, height() - half - 1);
  }

 private:
  QLabel* value;
};

// Hands the control to the window, which then owns and deletes it, and returns it with its own
// type so that callers can go on setting it up. Meant for use before the window is shown: a child
// added to a visible window stays hidden until show is called on it.
template <typename Control>
Control* Place(QWidget& window, Control* control, const char* name, int left, int top, int width,
               int height) {
  control->setParent(&window);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

class MainWindow : public QWidget {
 public:
  MainWindow() {
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Bare"));
    setFixedSize(569, 381);
    move(10, 130);
    setMouseTracking(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    grid = Place(*this, new QCheckBox(QStringLiteral("Show Grid")), "Check1", 392, 0, 153, 20);
    Place(*this, new QLabel(QStringLiteral("Scale")), "Label3", 392, 64, 49, 25);
    auto* units = new QLabel(QStringLiteral("1"));
    Place(*this, new ArrowPair(units), "SpinButton2", 456, 64, 17, 25);
    Place(*this, units, "Label2", 472, 64, 9, 25);
    Place(*this, new QLabel(QStringLiteral(":")), "Label13", 488, 64, 9, 25);
    Place(*this, new QLabel(QStringLiteral("1")), "Label1", 496, 64, 17, 25);
    Place(*this, new ArrowPair, "SpinButton1", 512, 64, 17, 25);
    const char* names[] = {"X1", "Y1", "X2", "Y2"};
    for (int row = 0; row < 4; ++row) {
      Place(*this, new QLabel(QString::fromLatin1(names[row])), "Label", 400, 136 + 32 * row, 49,
            25);
      boxes[static_cast<std::size_t>(row)] =
          Place(*this, new QLineEdit, "Text", 456, 136 + 32 * row, 89, 25);
      boxes[static_cast<std::size_t>(row)]->setReadOnly(true);
    }
    const char* captions[] = {"Draw",     "Key in X,Y values", "Reset",
                              "Accuracy", "Find Gradient",     "Find Equation"};
    const char* buttonNames[] = {"Command2", "Command6", "Command3",
                                 "Command4", "Command5", "Command1"};
    std::array<QPushButton*, 6> buttons{};
    for (int button = 0; button < 6; ++button) {
      buttons[static_cast<std::size_t>(button)] =
          Place(*this, new QPushButton(QString::fromLatin1(captions[button])), buttonNames[button],
                392 + 80 * (button % 2), 272 + 32 * (button / 2), 81, 33);
    }
    connect(grid, &QCheckBox::clicked, this, [this] { update(kPlot); });
    connect(buttons[0], &QPushButton::clicked, this, [this] {
      line = points == 2;
      update(kPlot);
    });
    connect(buttons[2], &QPushButton::clicked, this, [this] {
      for (QLineEdit* box : boxes) {
        box->clear();
      }
      points = 0;
      line = false;
      update(kPlot);
    });
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    // After the second point the boxes keep its coordinates instead of following the pointer.
    if (points < 2) {
      ShowPosition(event->position());
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    // Also keeps the index into marks within its two entries.
    if (points < 2) {
      marks[static_cast<std::size_t>(points)] = event->position().toPoint();
      // Must run before points is raised, because points selects the boxes to fill.
      ShowPosition(event->position());
      // Repaints only the mark's surroundings, five pixels to each side, which is enough for a
      // circle of radius 2 and its outline.
      update(QRect(marks[static_cast<std::size_t>(points)] - QPoint(5, 5), QSize(11, 11)));
      ++points;
    }
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    if (grid->isChecked()) {
      for (int v = 0; v <= 10; ++v) {
        const int at = Cm(v);
        painter.drawLine(0, at, Cm(10), at);
        painter.drawLine(at, 0, at, Cm(10));
      }
    }
    for (int point = 0; point < points; ++point) {
      painter.drawEllipse(marks[static_cast<std::size_t>(point)], 2, 2);
    }
    // Equal x values would mean a division by zero, so no line is drawn for them.
    if (line && marks[1].x() != marks[0].x()) {
      const double slope =
          static_cast<double>(marks[1].y() - marks[0].y()) / (marks[1].x() - marks[0].x());
      // The height at x = 0, from which the line runs to the right edge. Marks (100, 100) and
      // (200, 150) give slope 0.5, left 50 and a right end at 50 + 0.5 * 378 = 239.
      const double left = marks[0].y() - slope * marks[0].x();
      painter.drawLine(QPointF(0, left), QPointF(Cm(10), left + slope * Cm(10)));
    }
    // The axes come last, so they lie over the grid, the marks and the line.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(0, Cm(5), Cm(10), Cm(5));
    painter.drawLine(Cm(5), 0, Cm(5), Cm(10));
  }

 private:
  // Multiplies before dividing, so the fraction is lost only once, at the end: Cm(5) is 189,
  // Cm(10) is 378 and Cm(1) is 37.
  static int Cm(int cm) { return cm * 378 / 10; }
  // Slightly larger than Cm(10), so that the strokes on the far edges are repainted too.
  static constexpr QRect kPlot{0, 0, 382, 382};

  // Turns pixels into units with the origin at the plot's centre. Pixel (189, 189) reads 0.00 and
  // 0.00; pixel (378, 0) reads 5.00 and 5.00, as y is subtracted because pixel rows grow
  // downwards.
  void ShowPosition(QPointF at) {
    const std::size_t first = points == 0 ? 0 : 2;
    boxes[first]->setText(QString::number(at.x() / 37.8 - 5, 'f', 2));
    boxes[first + 1]->setText(QString::number(5 - at.y() / 37.8, 'f', 2));
  }

  QCheckBox* grid = nullptr;
  std::array<QLineEdit*, 4> boxes{};
  std::array<QPoint, 2> marks{};
  // How many entries of marks are valid, from 0 to 2; also the index of the next one.
  int points = 0;
  bool line = false;
};

// The faces Tarvelo's start-up window shows, asked for the plain Qt way: what is left of the
// difference at the start is then the program itself, not its typefaces.
struct StartupFaces {
  static QFont Face(const char* family, double points, bool bold = false, bool underline = false) {
    QFont font(QString::fromLatin1(family));
    // The floating-point setter is needed for sizes such as 11.25, which setPointSize could not
    // take.
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
  }
  QFont title = Face("Liberation Serif", 18);
  QFont contact = Face("Liberation Serif", 11.25, true);
  QFont link = Face("Liberation Sans", 8.25, false, true);
  QFont countdown = Face("Comic Neue", 21.75);
};

class StartupWindow : public QWidget {
 public:
  explicit StartupWindow(QWidget& mainWindow) {
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Bare"));
    setFixedSize(283, 422);
    move(8, 27);
    auto* title =
        Place(*this, new QLabel(QStringLiteral("          Bare")), "Label1", 16, 16, 257, 41);
    // Tarvelo's own texts through the translators loaded, so that a start in another language
    // draws that language's letters here too.
    const auto words = [](const char* english) {
      return QCoreApplication::translate("tarvelo::StartupWindow", english);
    };
    auto* contact = Place(*this, new QLabel(words("e-mail : %1").arg(u"bare@example.org")),
                          "Label2", 16, 88, 249, 25);
    auto* link = Place(*this, new QLabel(QStringLiteral("https://bare.example.org/")), "Label3", 16,
                       115, 253, 17);
    auto* notice = Place(*this,
                         new QLabel(words("Tarvelo is freeware: you may use it free of charge, "
                                          "for as long as you like, at home, at school or at "
                                          "work.")),
                         "Label4", 56, 144, 169, 113);
    notice->setWordWrap(true);
    auto* thanks = Place(*this,
                         new QLabel(words("Thank you for using Tarvelo. You may give copies to "
                                          "others, changed or not, under the MIT licence.")),
                         "Label5", 56, 264, 161, 89);
    thanks->setWordWrap(true);
    auto* start =
        Place(*this, new QPushButton(words("Start the Application")), "Command1", 96, 360, 81, 49);
    start->hide();
    auto* countdown = Place(*this, new QLabel(QStringLiteral("5")), "Label6", 120, 368, 33, 33);
    const StartupFaces faces;
    title->setFont(faces.title);
    contact->setFont(faces.contact);
    link->setFont(faces.link);
    countdown->setFont(faces.countdown);
    auto* timer = new QTimer(this);
    timer->start(1000);
    connect(start, &QPushButton::clicked, this, [this, &mainWindow] {
      hide();
      mainWindow.show();
    });
  }
};

}  // namespace bare
