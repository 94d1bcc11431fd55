#include "toolkit/screenreaderstart.h"

#include <QtCore/private/qobject_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLatin1String>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <utility>

namespace tarvelo {

namespace {

constexpr QLatin1String kStatusPath("/org/a11y/bus");
constexpr QLatin1String kStatusInterface("org.a11y.Status");
constexpr QLatin1String kProperties("org.freedesktop.DBus.Properties");

QSpiAccessibleBridge* Bridge() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* platform =
      integration != nullptr ? integration->accessibility() : nullptr;
  return qobject_cast<QSpiAccessibleBridge*>(dynamic_cast<QObject*>(platform));
}

// Qt 6.4's screen reader bridge reads whether assistive technology is enabled only when the
// accessibility bus appears, so a screen reader started later would never hear the program.
// Where the bridge has no connection to that bus yet, its watcher of the bus connects and tells
// the bridge when it reads the status again, in the slot it runs for a new bus. Where it has one
// (under X11 Qt connects from the root window's address at start, while the status is off), the
// bridge is told directly. Later Qt releases follow the status themselves.
void TellTheBridge(bool enabled) {
  QSpiAccessibleBridge* bridge = Bridge();
  if (bridge == nullptr || enabled == QAccessible::isActive()) return;
  if (bridge->dBusConnection().isConnected()) {
    bridge->enabledChanged(enabled);
    return;
  }
  if (!enabled) return;
  for (QObject* watcher : QObjectPrivate::get(bridge)->senderList()) {
    if (watcher->metaObject()->indexOfMethod("serviceRegistered()") >= 0) {
      QMetaObject::invokeMethod(watcher, "serviceRegistered", Qt::QueuedConnection);
    }
  }
}

// Off the start: the session bus's first connection costs the window thread most of a
// millisecond, so the watch begins a second after the program, and reads the status once then, for
// a screen reader started in between.
constexpr int kFollowAfterMs = 1000;

class StatusWatch : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void Begin() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Any sender on the status's path: naming the bus's service would ask for its owner, a call
    // that waits for the answer.
    bus.connect(QString(), kStatusPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(Changed(QString, QVariantMap, QStringList)));
    Ask();
  }

 public slots:
  void Changed(const QString& interface, const QVariantMap& /*changed*/,
               const QStringList& /*invalidated*/) {
    if (interface == kStatusInterface) Ask();
  }

  void Read(const QVariantMap& status) {
    // As Qt counts it: any assistive technology, a screen reader or not, and Qt's own override.
    const bool enabled = status.value(QStringLiteral("IsEnabled")).toBool() ||
                         status.value(QStringLiteral("ScreenReaderEnabled")).toBool() ||
                         qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    TellTheBridge(enabled);
  }

 private:
  // The whole status, without waiting for the answer; never starting the accessibility bus where
  // none runs.
  void Ask() {
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), kStatusPath,
                                                      kProperties, QStringLiteral("GetAll"));
    ask << QString(kStatusInterface);
    ask.setAutoStartService(false);
    QDBusConnection::sessionBus().callWithCallback(ask, this, SLOT(Read(QVariantMap)));
  }
};

}  // namespace

void FollowScreenReadersStartedLater() {
  static bool following = false;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || std::exchange(following, true)) return;
  auto* watch = new StatusWatch(application);
  QTimer::singleShot(kFollowAfterMs, watch, &StatusWatch::Begin);
}

}  // namespace tarvelo

#include "screenreaderstart.moc"
