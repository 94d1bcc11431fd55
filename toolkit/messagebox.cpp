#include "toolkit/messagebox.h"

#include <QMessageBox>
#include <QWidget>

#include "toolkit/compositorstates.h"
#include "toolkit/fonts.h"
#include "toolkit/waylandcaption.h"

namespace tarvelo {

void ShowMessageBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), message,
                  QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  // The program's own font, as in its windows, whatever the desktop's.
  box.setFont(DefaultFont());
  // Of fixed size too: a maximise from the compositor must not end the program, and on Wayland
  // it has the program's caption rather than Qt's frame with its maximise box.
  KeepNormalState(box);
  if (ProgramDrawsCaptions()) box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  AddWaylandCaption(box);
  box.exec();
  // The window that asked is active again, its texts and focus as they were; left to itself the
  // window manager may give the focus to the main window instead.
  if (parent != nullptr && parent->isVisible()) parent->window()->activateWindow();
}

}  // namespace tarvelo
