// Watches for the program's modal message boxes, records each one and dismisses it with its OK
// button, so that no test can hang on a box nobody answers.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tarvelo::test {

class MessageCatcher : public QObject {
 public:
  struct Message {
    QString title;
    QString text;
  };

  MessageCatcher() {
    connect(&poll, &QTimer::timeout, this, &MessageCatcher::Poll);
    poll.start(5);
  }

  // Runs while a box is open, before it is dismissed: to look at the state behind it.
  void WhileOpen(std::function<void()> look) { whileOpen = std::move(look); }

  QList<Message> messages;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      pollsWhileInactive = 0;
      return;
    }
    // The box takes the keyboard only once the window system activates it; under load that comes
    // a few polls after it shows. Look at the state behind it only then, or after two seconds.
    if (QApplication::activeWindow() != box && ++pollsWhileInactive < kMaxPollsWhileInactive)
      return;
    pollsWhileInactive = 0;
    messages.append({box->windowTitle(), box->text()});
    if (whileOpen) whileOpen();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr && !box->buttons().isEmpty()) ok = box->buttons().constFirst();
    if (ok != nullptr) {
      ok->click();
    } else {
      box->done(0);
    }
  }

  static constexpr int kMaxPollsWhileInactive = 400;

  QTimer poll;
  int pollsWhileInactive = 0;
  std::function<void()> whileOpen;
};

}  // namespace tarvelo::test
