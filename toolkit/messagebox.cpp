#include "toolkit/messagebox.h"

#include <QMessageBox>
#include <QWidget>

#include "toolkit/compositorstates.h"
#include "toolkit/fonts.h"
#include "toolkit/waylandcaption.h"
#include "toolkit/windowsystem.h"
#include "toolkit/x11windowmanager.h"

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
  if (ProgramDrawsCaption(CaptionBoxes::CloseOnly)) {
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  } else if (!OnWayland() && parent != nullptr && parent->window()->windowType() == Qt::Tool) {
    // Over a tool window, a tool window too: weston's X11 window manager maps a tool window
    // that stands over another as part of that one, and a dialog standing over such a window
    // ends weston, and the whole session with it. Modal and over the window all the same.
    box.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
  }
  // Under weston's, both that window and the box are dialogs (toolkit/x11windowmanager).
  TellToolWindowType(box);
  AddWaylandCaption(box);
  box.exec();
  // The window that asked is active again, its texts and focus as they were; left to itself the
  // window manager may give the focus to the main window instead.
  if (parent != nullptr && parent->isVisible()) parent->window()->activateWindow();
}

}  // namespace tarvelo
