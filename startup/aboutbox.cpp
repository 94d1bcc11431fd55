/*
 * Builds a fixed set of labels and a button that waits behind a countdown before it leads to the
 * main window. The constructor lays everything out and starts the timer; each tick reads the
 * number back from the text of label1, which is the only place the count is kept. At zero the
 * button replaces the label, and pressing it hides this window and shows the main one. The started
 * flag records that step, so that closeEvent can tell a close before it from a later one.
 */
#include "startup/aboutbox.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "model/numbers.h"
#include "toolkit/commandbutton.h"
#include "toolkit/fonts.h"
#include "toolkit/toolwindow.h"

namespace tarvelo {

namespace {

constexpr int kTickMilliseconds = 1000;

// The window becomes the label's parent and so deletes it; callers keep plain pointers and never
// free them.
QLabel* Label(QWidget& window, const char* name, const QString& text, int left, int top, int width,
              int height) {
  auto* label = new QLabel(text, &window);
  PlaceControl(*label, name, left, top, width, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetWhiteBackground(*label);
  return label;
}

// Works on a copy of the label's own palette, so only the text colour changes and the other roles
// stay as they were.
void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

}  // namespace

AboutBox::AboutBox(QWidget& mainWindowToShow) : mainWindow(mainWindowToShow) {
  SetUpToolWindow(*this, "AboutBox", QStringLiteral("Tarvelo"), 120, 405, 4245, 6330);

  label2 = Label(*this, "Label2", QStringLiteral("          Tarvelo"), 240, 240, 3855, 615);
  label2->setFont(NamedFont(QStringLiteral("Times New Roman"), 18));
  SetTextColour(*label2, QColor(128, 0, 0));

  label5 = Label(*this, "Label5", QStringLiteral("e-mail : ") + QString::fromLatin1(ContactAddress),
                 240, 1320, 3735, 375);
  label5->setFont(NamedFont(QStringLiteral("Times New Roman"), 11.25, true));
  SetTextColour(*label5, QColor(0, 64, 0));

  label7 = Label(*this, "Label7", QString::fromLatin1(WebPageAddress), 240, 1730, 3795, 255);
  label7->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25, false, true));
  SetTextColour(*label7, QColor(0, 0, 192));
  label7->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal, so eventFilter watches this label's mouse releases instead.
  label7->installEventFilter(this);

  label3 = Label(*this, "Label3",
                 QStringLiteral("Tarvelo is freeware: you may use it free of charge, for as long "
                                "as you like, at home, at school or at work."),
                 840, 2160, 2535, 1695);
  label3->setWordWrap(true);
  SetTextColour(*label3, Qt::black);

  label4 = Label(*this, "Label4",
                 QStringLiteral("Thank you for using Tarvelo. You may give copies to others, "
                                "whole, unchanged and free of charge."),
                 840, 3960, 2415, 1335);
  label4->setWordWrap(true);
  SetTextColour(*label4, Qt::black);

  command1 = new CommandButton(QStringLiteral("Start the Application"), this);
  PlaceControl(*command1, "Command1", 1440, 5400, 1215, 735);

  // Made after the button so that it lies on top of it, in the place the button takes later.
  label1 = Label(*this, "Label1", QStringLiteral("5"), 1800, 5520, 495, 495);
  label1->setFont(NamedFont(QStringLiteral("Comic Sans MS"), 21.75));

  timer1 = new QTimer(this);
  timer1->setObjectName(QStringLiteral("Timer1"));
  // Has no lasting effect on the pace: start in StartCountdown sets the interval anew.
  timer1->setInterval(0);

  connect(timer1, &QTimer::timeout, this, &AboutBox::CountdownTick);
  connect(command1, &QPushButton::clicked, this, &AboutBox::EnterMainWindow);

  StartCountdown();
}

// A child hidden explicitly stays hidden when its window is shown, so the button does not appear
// with the other controls.
void AboutBox::StartCountdown() {
  command1->hide();
  timer1->start(kTickMilliseconds);
}

void AboutBox::CountdownTick() {
  // From "5" the ticks write "4", "3", "2", "1" and "0", so the button appears at the fifth tick,
  // about five seconds after the start.
  label1->setText(
      QString::fromStdString(NumberText(LeadingNumber(label1->text().toStdString()) - 1)));
  if (LeadingNumber(label1->text().toStdString()) == 0) command1->show();
  if (LeadingNumber(label1->text().toStdString()) == 0) label1->hide();
}

void AboutBox::EnterMainWindow() {
  // From here on closeEvent no longer emits ClosedBeforeStart.
  started = true;
  hide();
  mainWindow.show();
  mainWindow.raise();
  mainWindow.activateWindow();
}

void AboutBox::OpenWebPage() {
  // Handed to the desktop as it is; whether a browser opens changes nothing here.
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebPageAddress)));
}

void AboutBox::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!started) emit ClosedBeforeStart();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label7 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Qt sends the release to the widget that took the press, even if the pointer has left it. The
    // rectangle test lets the user cancel by dragging off the link.
    if (mouse->button() == Qt::LeftButton && label7->rect().contains(mouse->position().toPoint())) {
      OpenWebPage();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo
