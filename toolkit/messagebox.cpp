#include "toolkit/messagebox.h"

#include <QMessageBox>
#include <QWidget>

namespace tarvelo {

void ShowMessageBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), message,
                  QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // The window that asked is active again, its texts and focus as they were; left to itself the
  // window manager may give the focus to the main window instead.
  if (parent != nullptr && parent->isVisible()) parent->window()->activateWindow();
}

}  // namespace tarvelo
