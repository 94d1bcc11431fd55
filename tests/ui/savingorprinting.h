// A save or a print to a file, as a user runs it from the keyboard, every dialog answered.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include "tests/ui/dialoganswerer.h"

namespace tarvelo::test {

struct SaveOrPrintSeen {
  QStringList messages;
  int fileDialogs = 0;
};

// Ctrl+S or Ctrl+P on the focused control, answered with the path: the file dialog has it typed
// (and is cancelled when it comes back after a failure), the print dialog has it typed and
// Print pressed, the question whether to replace a file is answered Yes and each message OK.
inline SaveOrPrintSeen SaveOrPrint(const QString& path, bool print) {
  SaveOrPrintSeen seen;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      if (++seen.fileDialogs > 1) {
        files->reject();
        return;
      }
      auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      edit->setText(path);
      QTest::keyClick(edit, Qt::Key_Return);
    } else if (auto* printing = qobject_cast<QPrintDialog*>(&dialog)) {
      // Typed, then Return, which presses Print: the dialog tries the file as it does for a user.
      auto* edit = printing->findChild<QLineEdit*>(QStringLiteral("filename"));
      edit->setText(path);
      QTest::keyClick(edit, Qt::Key_Return);
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      seen.messages << box->text();
      box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok)
          ->click();
    }
  });
  QTest::keySequence(QApplication::focusWidget(), print ? QKeySequence::Print : QKeySequence::Save);
  return seen;
}

}  // namespace tarvelo::test
