// Answers the modal dialogs the program opens (Qt's own file and print dialogs, their questions),
// as a user would, each once as it appears, so that no test can hang on a dialog nobody answers.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarvelo::test {

class DialogAnswerer : public QObject {
 public:
  explicit DialogAnswerer(std::function<void(QWidget&)> answerDialog)
      : answer(std::move(answerDialog)) {
    connect(&poll, &QTimer::timeout, this, &DialogAnswerer::Poll);
    poll.start(5);
  }

  // The dialogs answered, in order, by class name.
  QStringList seen;

 private:
  void Poll() {
    // A dialog kept for the run comes again: answered anew each time it shows.
    if (answered != nullptr && !answered->isVisible()) answered = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == answered) return;
    answered = modal;
    seen << QString::fromLatin1(modal->metaObject()->className());
    // Queued, so that a dialog the answer opens in its turn (a question) is answered too.
    QMetaObject::invokeMethod(
        this,
        [this, dialog = QPointer<QWidget>(modal)] {
          // Not one that went meanwhile, as a file dialog does once its question is answered.
          if (dialog != nullptr && dialog->isVisible()) answer(*dialog);
        },
        Qt::QueuedConnection);
  }

  QTimer poll;
  std::function<void(QWidget&)> answer;
  QPointer<QWidget> answered;
};

}  // namespace tarvelo::test
