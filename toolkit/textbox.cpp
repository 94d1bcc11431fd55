#include "toolkit/textbox.h"

#include "toolkit/messagebox.h"

namespace tarvelo {

TextBox::TextBox(QWidget* parent) : LineBox(parent) {
  // One character beyond the limit is let in, so that Qt's own cut of a longer paste (to the
  // maximum length, silently) still shows as too long here; a megabyte costs no more than that.
  setMaxLength(kTextBoxLimit + 1);
  connect(this, &QLineEdit::textEdited, this, &TextBox::RefuseIfTooLong);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.size() <= kTextBoxLimit) {
      lastAccepted = text;
      lastCursor = cursorPosition();
    }
  });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
    if (text().size() <= kTextBoxLimit) lastCursor = now;
  });
}

void TextBox::RefuseIfTooLong() {
  if (text().size() <= kTextBoxLimit) return;
  const int cursor = lastCursor;
  setText(lastAccepted);
  setCursorPosition(cursor);
  ShowMessageBox(this, tr(kTextTooLongMessage));
}

}  // namespace tarvelo
