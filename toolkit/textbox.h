// A single-line text box that never cuts a text short without a word. It holds up to
// kTextBoxLimit characters, Qt's own limit for a line edit; a paste, a drop or typing that would
// make the text longer is refused with a message, and the box keeps the text it had. Like every
// LineBox, it shows the start of its text while it does not have the focus.
#pragma once

#include "toolkit/linebox.h"

namespace tarvelo {

inline constexpr int kTextBoxLimit = 32767;
//: The message when a paste or typing would make a box's text longer than it can hold.
inline constexpr const char* kTextTooLongMessage = QT_TRANSLATE_NOOP(
    "tarvelo::TextBox", "The text is too long for this box: it may have at most 32767 characters.");

class TextBox : public LineBox {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

 private:
  void RefuseIfTooLong();

  QString lastAccepted;
  int lastCursor = 0;
};

}  // namespace tarvelo
