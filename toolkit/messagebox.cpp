#include "toolkit/messagebox.h"

#include <QMessageBox>

namespace tarvelo {

void ShowMessageBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), message,
                  QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace tarvelo
