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
    if (box == nullptr || !box->isVisible()) return;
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

  QTimer poll;
  std::function<void()> whileOpen;
};

}  // namespace tarvelo::test
