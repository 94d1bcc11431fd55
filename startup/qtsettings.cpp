#include "startup/qtsettings.h"

#include <QSettings>
#include <QString>
#include <climits>

namespace tarvelo {

void KeepNoQtSettings() {
  // A name longer than the kernel takes for any path: every call on it fails (ENAMETOOLONG)
  // before a file system is asked, so nothing is made even where a device such as /dev/null,
  // whose path the settings could otherwise borrow, is missing. Qt writes its settings in its
  // native format, the INI file on Linux; both are pointed there.
  const QString nowhere = QLatin1Char('/') + QString(PATH_MAX, QLatin1Char('x'));
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, nowhere);
  }
}

}  // namespace tarvelo
