#include "windows/keyinwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "toolkit/captionfit.h"
#include "toolkit/commandbutton.h"
#include "toolkit/fonts.h"
#include "toolkit/handlerguard.h"
#include "toolkit/textbox.h"
#include "toolkit/toolwindow.h"
#include "windows/keyintarget.h"

namespace tarvelo {

namespace {

QLabel* BoxLabel(QWidget& window, const char* name, const char* caption, int left, int top) {
  QLabel* label = PlaceLabel(window, name, QString::fromLatin1(caption), left, top, 375, 375,
                             Qt::AlignLeft | Qt::AlignVCenter);
  label->setFont(LargeFont());
  return label;
}

QLineEdit* CoordinateBox(QWidget& window, const char* name, int left, int top) {
  auto* box = new TextBox(&window);
  PlaceControl(*box, name, left, top, 1095, 375);
  return box;
}

QPushButton* Button(QWidget& window, const char* name, const QString& caption, int left, int top) {
  auto* button = new CommandButton(caption, &window);
  PlaceControl(*button, name, left, top, 1335, 375);
  return button;
}

}  // namespace

KeyInWindow::KeyInWindow(KeyInTarget& target) : keyInTarget(target) {
  //: The key-in window's caption ("Manually enter values"), in a window 339 px wide.
  SetUpToolWindow(*this, "Form5", tr("Manualy enter values"), 2130, 1545, 5085, 1845);
  setAttribute(Qt::WA_DeleteOnClose);

  // Created in tab order; the labels take no focus, so the X1 box has it first.
  x1Caption = BoxLabel(*this, "Label1", "X1", 120, 120);
  y1Caption = BoxLabel(*this, "Label2", "Y1", 2040, 120);
  x2Caption = BoxLabel(*this, "Label3", "X2", 120, 840);
  y2Caption = BoxLabel(*this, "Label4", "Y2", 2040, 840);
  x1Box = CoordinateBox(*this, "Text1", 600, 120);
  y1Box = CoordinateBox(*this, "Text2", 2520, 120);
  x2Box = CoordinateBox(*this, "Text3", 600, 840);
  y2Box = CoordinateBox(*this, "Text4", 2520, 840);
  // Each caption names its box for a screen reader.
  x1Caption->setBuddy(x1Box);
  y1Caption->setBuddy(y1Box);
  x2Caption->setBuddy(x2Box);
  y2Caption->setBuddy(y2Box);
  //: Places point 1 at the X1 and Y1 typed beside it. A button of 89 x 25 px, one line; X1 and
  //: Y1 stay as they are.
  setPoint1Button = Button(*this, "Command1", tr("Set X1,Y1"), 3720, 120);
  //: Places point 2 at the X2 and Y2 typed beside it. A button of 89 x 25 px, one line.
  setPoint2Button = Button(*this, "Command2", tr("Set X2,Y2"), 3720, 840);
  //: Closes the key-in window. A button of 89 x 25 px.
  doneButton = Button(*this, "Command3", tr("Done"), 1800, 1320);

  // Only the X1 box is white; the others keep the usual text-box background.
  SetWhiteBackground(*x1Box);

  FitCaptions(*this);
  x1Box->setFocus();

  connect(setPoint1Button, &QPushButton::clicked, this, [this] { SetPoint(1, *x1Box, *y1Box); });
  connect(setPoint2Button, &QPushButton::clicked, this, [this] { SetPoint(2, *x2Box, *y2Box); });
  connect(doneButton, &QPushButton::clicked, this, &QWidget::hide);
}

void KeyInWindow::SetPoint(int point, const QLineEdit& xBox, const QLineEdit& yBox) {
  // The target traps and reports its own failures.
  Guarded([&] {
    // The texts go over unchecked as UTF-8, and an empty box gives an empty string; the target has
    // to deal with both.
    keyInTarget.SetPointFromKeyIn(point, xBox.text().toStdString(), yBox.text().toStdString());
  });
}

}  // namespace tarvelo
