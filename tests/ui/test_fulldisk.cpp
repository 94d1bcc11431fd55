// A save and a print to a file on a full disk: the old file stays as it was, no part of the new
// one is left, and the message says why. The disk is a small tmpfs, mounted in a mount namespace
// of the test's own before the application starts, so that it goes with the test.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include "mainwindow/mainwindow.h"
#include "model/programstate.h"
#include "tests/ui/controls.h"
#include "tests/ui/dialoganswerer.h"
#include "tests/ui/pointerevents.h"
#include "tests/ui/windowtesting.h"

using namespace tarvelo;
using tarvelo::test::DialogAnswerer;
namespace form1 = tarvelo::test::form1;

namespace {

constexpr int kDiskBytes = 256 * 1024;

// Where the small disk is mounted, or why it could not be.
QString smallDisk;
QString whyNoDisk;

QString SystemError(const char* call) {
  return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                      QString::fromLocal8Bit(std::strerror(errno)));
}

bool WriteText(const char* path, const QByteArray& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written =
      ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
  ::close(fd);
  return written;
}

// A mount namespace of the test's own: as root, or else as root of a user namespace of its own
// where the kernel allows one. Single-threaded, before any Qt object exists.
bool EnterOwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    whyNoDisk = SystemError("unshare");
    return false;
  }
  if (!WriteText("/proc/self/setgroups", "deny") ||
      !WriteText("/proc/self/uid_map",
                 QByteArray::number(uid) + " " + QByteArray::number(uid) + " 1") ||
      !WriteText("/proc/self/gid_map",
                 QByteArray::number(gid) + " " + QByteArray::number(gid) + " 1")) {
    whyNoDisk = SystemError("the user namespace's maps");
    return false;
  }
  return true;
}

void MountSmallDisk() {
  if (!EnterOwnMountNamespace()) return;
  // Nothing mounted here reaches the rest of the system.
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    whyNoDisk = SystemError("making the mounts private");
    return;
  }
  QByteArray place = QDir::tempPath().toLocal8Bit() + "/tarvelo-fulldisk-XXXXXX";
  if (::mkdtemp(place.data()) == nullptr) {
    whyNoDisk = SystemError("mkdtemp");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(kDiskBytes) + ",mode=0700";
  if (::mount("tarvelo-fulldisk", place.constData(), "tmpfs", 0, options.constData()) != 0) {
    whyNoDisk = SystemError("mount");
    ::rmdir(place.constData());
    return;
  }
  smallDisk = QString::fromLocal8Bit(place);
}

void UnmountSmallDisk() {
  if (smallDisk.isEmpty()) return;
  const QByteArray place = smallDisk.toLocal8Bit();
  ::umount(place.constData());
  ::rmdir(place.constData());
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the disk with one file until the next write fails, then gives back free bytes of it.
bool FillDisk(const QString& filler, qint64 free) {
  QFile file(filler);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray block(4096, 'f');
  while (file.write(block) == block.size()) {
  }
  const qint64 full = file.size();
  return file.resize(std::max<qint64>(0, full - free));
}

}  // namespace

class TestFullDisk : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void nothingLostOnAFullDisk_data();
  void nothingLostOnAFullDisk();

 private:
  ProgramState program;
  std::unique_ptr<MainWindow> form;
};

void TestFullDisk::initTestCase() {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  if (smallDisk.isEmpty()) {
    QSKIP(qPrintable(QStringLiteral("a small tmpfs could not be mounted, which needs root or an "
                                    "unprivileged user namespace: ") +
                     whyNoDisk));
  }
}

void TestFullDisk::cleanup() {
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QDir disk(smallDisk);
  for (const QString& name : disk.entryList(QDir::Files | QDir::Hidden)) disk.remove(name);
}

void TestFullDisk::nothingLostOnAFullDisk_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("print");     // else saved
  QTest::addColumn<bool>("existing");  // an old file of that name is there
  QTest::addColumn<int>("free");       // bytes left on the disk

  QTest::newRow("png over an old file, no room") << "plot.png" << false << true << 0;
  QTest::newRow("png over an old file, 8 kB free") << "plot.png" << false << true << 8192;
  QTest::newRow("png as a new file, 8 kB free") << "plot.png" << false << false << 8192;
  QTest::newRow("svg over an old file, no room") << "plot.svg" << false << true << 0;
  QTest::newRow("pdf over an old file, no room") << "plot.pdf" << false << true << 0;
  QTest::newRow("pdf as a new file, no room") << "plot.pdf" << false << false << 0;
  QTest::newRow("printed over an old file, no room") << "plot.pdf" << true << true << 0;
  QTest::newRow("printed as a new file, 4 kB free") << "plot.pdf" << true << false << 4096;
}

void TestFullDisk::nothingLostOnAFullDisk() {
  QFETCH(QString, name);
  QFETCH(bool, print);
  QFETCH(bool, existing);
  QFETCH(int, free);

  program = ProgramState{};
  form = std::make_unique<MainWindow>(program);
  form->show();
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  // Two points, the line and the grid: a picture larger than the room left.
  tarvelo::test::PressOnSurface(*form, tarvelo::test::CmToWindow(3.5, 6.5));
  tarvelo::test::PressOnSurface(*form, tarvelo::test::CmToWindow(6.5, 3.5));
  tarvelo::test::ClickControl(*form, form1::kDraw);
  tarvelo::test::Find<QCheckBox>(*form, form1::kShowGrid)->click();

  const QString path = QDir(smallDisk).filePath(name);
  QByteArray old(9825, '\0');
  for (int at = 0; at < old.size(); ++at) old[at] = static_cast<char>(at * 7);
  if (existing) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(old), old.size());
  }
  const QString filler = QDir(smallDisk).filePath(QStringLiteral("filler"));
  QVERIFY(FillDisk(filler, free));

  QStringList messages;
  int fileDialogs = 0;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      // Back after the failure: given up.
      if (++fileDialogs > 1) {
        files->reject();
        return;
      }
      auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      edit->setText(path);
      QTest::keyClick(edit, Qt::Key_Return);
    } else if (auto* printing = qobject_cast<QPrintDialog*>(&dialog)) {
      printing->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
      printing->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages << box->text();
      // The question whether to replace the old file, then the failure.
      box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok)
          ->click();
    }
  });
  QTest::keySequence(QApplication::focusWidget(), print ? QKeySequence(Qt::CTRL | Qt::Key_P)
                                                        : QKeySequence(Qt::CTRL | Qt::Key_S));

  const QString told = print ? QStringLiteral(
                                   "Tarvelo could not print the picture to %1: No space "
                                   "left on device.")
                             : QStringLiteral(
                                   "Tarvelo could not save the picture as %1: No space "
                                   "left on device.");
  QVERIFY2(!messages.isEmpty(), "no message");
  QCOMPARE(messages.constLast(), told.arg(path));
  QCOMPARE(fileDialogs, print ? 0 : 2);
  // The old file as it was, or no file; nothing else beside it.
  QStringList expected{QStringLiteral("filler")};
  if (existing) expected << name;
  QCOMPARE(QDir(smallDisk).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
  if (existing) QCOMPARE(FileBytes(path), old);
}

int main(int argc, char* argv[]) {
  MountSmallDisk();
  int status = 0;
  {
    QApplication application(argc, argv);
    TestFullDisk test;
    status = QTest::qExec(&test, argc, argv);
  }
  UnmountSmallDisk();
  return status;
}

#include "test_fulldisk.moc"
