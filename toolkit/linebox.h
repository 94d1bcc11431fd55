// A single-line box that shows the start of its text, sign first, when the focus leaves it and
// when the program writes it: a number wider than the box reads by its leading digits, never by
// its tail. A box left for another window gets its cursor and selection back when the window is
// active again.
#pragma once

#include <QLineEdit>

namespace tarvelo {

class LineBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit LineBox(QWidget* parent = nullptr);

  // The program's text for the box, shown from its start, also while the box has the focus.
  void ShowText(const QString& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowStart();

  // The cursor and selection at the window's deactivation; the cursor is -1 when none is kept.
  int keptCursor = -1;
  int keptSelectionStart = -1;
  int keptSelectionLength = 0;
  qsizetype keptLength = 0;
};

}  // namespace tarvelo
