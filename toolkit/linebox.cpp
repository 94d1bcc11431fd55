#include "toolkit/linebox.h"

#include <QFocusEvent>

namespace tarvelo {

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) {
  // A box holds a number, written left to right in every language: "-2" keeps its sign first.
  setLayoutDirection(Qt::LeftToRight);
}

void LineBox::ShowStart() {
  // The box scrolls to where the cursor is.
  home(false);
}

void LineBox::ShowText(const QString& text) {
  setText(text);
  ShowStart();
}

void LineBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu over the box leaves it at work.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (event->reason() == Qt::ActiveWindowFocusReason) {
    keptCursor = cursorPosition();
    keptSelectionStart = selectionStart();
    keptSelectionLength = static_cast<int>(selectedText().size());
    keptLength = text().size();
  } else {
    keptCursor = -1;
  }
  ShowStart();
}

void LineBox::focusInEvent(QFocusEvent* event) {
  // Kept only while the text is the same length: the program writes a box's text, not the user.
  if (event->reason() == Qt::ActiveWindowFocusReason && keptCursor >= 0 &&
      keptLength == text().size()) {
    if (keptSelectionLength > 0) {
      // Selected either way; the cursor stays at the end it was at.
      if (keptCursor == keptSelectionStart) {
        setSelection(keptSelectionStart + keptSelectionLength, -keptSelectionLength);
      } else {
        setSelection(keptSelectionStart, keptSelectionLength);
      }
    } else {
      setCursorPosition(keptCursor);
    }
  }
  keptCursor = -1;
  QLineEdit::focusInEvent(event);
}

}  // namespace tarvelo
