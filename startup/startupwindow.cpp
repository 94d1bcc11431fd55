#include "startup/startupwindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "model/numbers.h"
#include "toolkit/captionfit.h"
#include "toolkit/colours.h"
#include "toolkit/commandbutton.h"
#include "toolkit/fonts.h"
#include "toolkit/handlerguard.h"
#include "toolkit/toolwindow.h"

namespace tarvelo {

namespace {

constexpr int kTickMilliseconds = 1000;

}  // namespace

StartupWindow::StartupWindow(QWidget& mainWindowToShow) : mainWindow(mainWindowToShow) {
  SetUpToolWindow(*this, "AboutBox", QStringLiteral("Tarvelo"), 120, 405, 4245, 6330);
  KeepTaskBarEntry(*this);

  titleLabel =
      PlaceLabel(*this, "Label2", QStringLiteral("          Tarvelo"), 240, 240, 3855, 615);
  titleLabel->setFont(NamedFont(QStringLiteral("Times New Roman"), 18));
  SetWhiteWithTextColour(*titleLabel, QColor(128, 0, 0));

  contactLabel =
      //: The contact line of the start-up window, 11.25 points bold, in a room of 249 px; %1 is
      //: the e-mail address.
      PlaceLabel(*this, "Label5", tr("e-mail : %1").arg(QString::fromLatin1(ContactAddress)), 240,
                 1320, 3735, 375);
  contactLabel->setFont(NamedFont(QStringLiteral("Times New Roman"), 11.25, true));
  SetWhiteWithTextColour(*contactLabel, QColor(0, 64, 0));

  webLinkLabel =
      PlaceLabel(*this, "Label7", QString::fromLatin1(WebPageAddress), 240, 1730, 3795, 255);
  webLinkLabel->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25, false, true));
  SetWhiteWithTextColour(*webLinkLabel, QColor(0, 0, 192));
  webLinkLabel->setCursor(Qt::PointingHandCursor);
  webLinkLabel->installEventFilter(this);

  freewareNotice = PlaceLabel(*this, "Label3",
                              //: A notice of the start-up window, in a room of 169 x 113 px.
                              tr("Tarvelo is freeware: you may use it free of charge, for as long "
                                 "as you like, at home, at school or at work."),
                              840, 2160, 2535, 1695);
  freewareNotice->setWordWrap(true);
  SetWhiteWithTextColour(*freewareNotice, Qt::black);

  thanksNotice = PlaceLabel(*this, "Label4",
                            //: A notice of the start-up window, in a room of 161 x 89 px.
                            tr("Thank you for using Tarvelo. You may give copies to others, "
                               "changed or not, under the MIT licence."),
                            840, 3960, 2415, 1335);
  thanksNotice->setWordWrap(true);
  SetWhiteWithTextColour(*thanksNotice, Qt::black);

  //: The start-up window's button, 81 x 49 px, on up to three lines.
  startButton = new CommandButton(tr("Start the Application"), this);
  PlaceControl(*startButton, "Command1", 1440, 5400, 1215, 735);

  // Made after the button so that it lies on top of it, in the place the button takes later.
  countdownLabel =
      PlaceLabel(*this, "Label1", QString::fromStdString(countdownText), 1800, 5520, 495, 495);
  countdownLabel->setFont(NamedFont(QStringLiteral("Comic Sans MS"), 21.75));

  FitCaptions(*this);
  countdownTimer = new QTimer(this);
  countdownTimer->setObjectName(QStringLiteral("Timer1"));

  connect(countdownTimer, &QTimer::timeout, this, [this] { Guarded([&] { CountdownTick(); }); });
  connect(startButton, &QPushButton::clicked, this,
          [this] { Guarded([&] { EnterMainWindow(); }); });

  StartCountdown();
}

void StartupWindow::StartCountdown() {
  // The explicit hide keeps the button out of sight when the window and its children are first
  // shown.
  startButton->hide();
  countdownTimer->start(kTickMilliseconds);
}

void StartupWindow::CountdownTick() {
  // The string holds the count and the label only mirrors it. "5" becomes "4" at the first tick
  // and "0" at the fifth, about five seconds after the start.
  countdownText = NumberText(LeadingNumber(countdownText) - 1);
  countdownLabel->setText(QString::fromStdString(countdownText));
  if (LeadingNumber(countdownText) == 0) {
    // Shown before it is given the focus, since a hidden widget cannot take keyboard input.
    startButton->show();
    countdownLabel->hide();
    // Enter or Space starts from here on.
    startButton->setFocus();
    // Later ticks would change nothing visible; they need not wake the program every second.
    countdownTimer->stop();
  }
}

void StartupWindow::EnterMainWindow() {
  started = true;
  // Hiding sends no close event, so closeEvent does not run on this path.
  hide();
  mainWindow.show();
  mainWindow.raise();
  mainWindow.activateWindow();
}

void StartupWindow::OpenWebPage() {
  // Handed to the desktop as it is; whether a browser opens changes nothing here.
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebPageAddress)));
}

void StartupWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Once the main window has been shown, closing this window must not end the program, so the
  // signal is held back.
  if (!started) emit ClosedBeforeStart();
}

bool StartupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == webLinkLabel && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The label also gets the release when the pointer was dragged off it after the press; the
    // rectangle test ignores that case, as a button would.
    if (mouse->button() == Qt::LeftButton &&
        webLinkLabel->rect().contains(mouse->position().toPoint())) {
      OpenWebPage();
    }
  }
  // The base class does not consume the event, so the label still handles it as usual.
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo
