// A save and a print to a file on a full disk: the old file stays as it was, no part of the new
// one is left, and the message says why. Beside it, as root: what is not a regular file is never
// written over, and owners, group, mode and links are kept. The disk is a small tmpfs, mounted in
// a mount namespace of the test's own before the application starts, so that it goes with the
// test.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "mainwindow/mainwindow.h"
#include "model/programstate.h"
#include "picture/wholefile.h"
#include "tests/ui/controls.h"
#include "tests/ui/dialoganswerer.h"
#include "tests/ui/pointerevents.h"
#include "tests/ui/savingorprinting.h"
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

QByteArray Name(const QString& path) {
  return QFile::encodeName(path);
}

struct stat StatOf(const QString& path) {
  struct stat status {};
  ::lstat(Name(path).constData(), &status);
  return status;
}

// Makes a special file of that kind at the path: "fifo", "device" (the numbers of /dev/null),
// "socket" or "folder".
bool MakeSpecial(const QString& kind, const QString& path) {
  const QByteArray name = Name(path);
  if (kind == u"fifo") return ::mkfifo(name.constData(), 0666) == 0;
  if (kind == u"device") return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (kind == u"folder") return ::mkdir(name.constData(), 0777) == 0;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return bound;
}

// Whether anything waited on the FIFO: after ten seconds a reader opens it, which ends any wait
// of a writer there, so that the test goes on and fails instead of hanging.
class FifoWatch {
 public:
  explicit FifoWatch(const QString& fifo)
      : watcher([this, name = Name(fifo)] {
          std::unique_lock<std::mutex> lock(mutex);
          if (done.wait_for(lock, std::chrono::seconds(10), [this] { return finished; })) return;
          waited = true;
          const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
          if (reader >= 0) {
            done.wait(lock, [this] { return finished; });
            ::close(reader);
          }
        }) {}
  ~FifoWatch() { Finish(); }
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;
  // True when a writer had to be set free.
  bool Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      finished = true;
    }
    done.notify_all();
    if (watcher.joinable()) watcher.join();
    return waited;
  }

 private:
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool waited = false;
  std::thread watcher;
};

// The uid, gid and a group of their own that the user rows act as, through the effective ids.
constexpr uid_t kUser = 65534;
constexpr gid_t kUsersGroup = 65534;
constexpr gid_t kSharedGroup = 4321;
constexpr uid_t kOtherOwner = 1000;

class ActingAsUser {
 public:
  explicit ActingAsUser(bool acting) : acting(acting) {
    if (!acting) return;
    const gid_t groups[] = {kSharedGroup};
    ok = ::setgroups(1, groups) == 0 && ::setegid(kUsersGroup) == 0 && ::seteuid(kUser) == 0;
  }
  ~ActingAsUser() {
    if (!acting) return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(0, nullptr) != 0) std::abort();
  }
  ActingAsUser(const ActingAsUser&) = delete;
  ActingAsUser& operator=(const ActingAsUser&) = delete;
  bool ok = true;

 private:
  bool acting;
};

}  // namespace

class TestFullDisk : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void nothingLostOnAFullDisk_data();
  void nothingLostOnAFullDisk();
  void specialFilesAreNeverWrittenOver_data();
  void specialFilesAreNeverWrittenOver();
  void ownersModeAndLinksAreKept_data();
  void ownersModeAndLinksAreKept();

 private:
  // A main window with two points, the line and the grid: a picture larger than the room left.
  void ShowScene();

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
  for (const QFileInfo& entry :
       disk.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (entry.isDir() && !entry.isSymLink()) {
      ::chmod(Name(entry.filePath()).constData(), 0755);
      QDir(entry.filePath()).removeRecursively();
    } else {
      ::unlink(Name(entry.filePath()).constData());
    }
  }
}

void TestFullDisk::ShowScene() {
  program = ProgramState{};
  form = std::make_unique<MainWindow>(program);
  form->show();
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  tarvelo::test::PressOnSurface(*form, tarvelo::test::CmToWindow(3.5, 6.5));
  tarvelo::test::PressOnSurface(*form, tarvelo::test::CmToWindow(6.5, 3.5));
  tarvelo::test::ClickControl(*form, form1::kDraw);
  tarvelo::test::Find<QCheckBox>(*form, form1::kShowGrid)->click();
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

  ShowScene();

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

  const auto [messages, fileDialogs] = tarvelo::test::SaveOrPrint(path, print);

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

void TestFullDisk::specialFilesAreNeverWrittenOver_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("print");   // else saved
  QTest::addColumn<bool>("linked");  // named through a symbolic link

  QTest::newRow("saved onto a FIFO") << "fifo" << false << false;
  QTest::newRow("printed onto a FIFO, which no one reads") << "fifo" << true << false;
  QTest::newRow("printed onto a device node, as /dev/null") << "device" << true << false;
  QTest::newRow("saved onto a device node through a link") << "device" << false << true;
  QTest::newRow("saved onto a socket") << "socket" << false << false;
  QTest::newRow("printed onto a folder") << "folder" << true << false;
}

void TestFullDisk::specialFilesAreNeverWrittenOver() {
  QFETCH(QString, kind);
  QFETCH(bool, print);
  QFETCH(bool, linked);
  if (::geteuid() != 0) QSKIP("a device node needs root");

  ShowScene();
  const QString special = QDir(smallDisk).filePath(QStringLiteral("special.png"));
  const QString path = linked ? QDir(smallDisk).filePath(QStringLiteral("plot.png")) : special;
  QVERIFY(MakeSpecial(kind, special));
  if (linked) QVERIFY(QFile::link(special, path));
  const struct stat before = StatOf(special);

  std::optional<FifoWatch> watch;
  if (kind == u"fifo") watch.emplace(special);
  const QStringList messages = tarvelo::test::SaveOrPrint(path, print).messages;
  if (watch) QVERIFY2(!watch->Finish(), "the FIFO was waited on");

  const QString told = print ? QStringLiteral(
                                   "Tarvelo could not print the picture to %1: %1 is "
                                   "not a regular file.")
                             : QStringLiteral(
                                   "Tarvelo could not save the picture as %1: %1 is "
                                   "not a regular file.");
  QVERIFY2(!messages.isEmpty(), "no message");
  QCOMPARE(messages.constLast(), told.arg(path));
  const struct stat after = StatOf(special);
  QCOMPARE(after.st_ino, before.st_ino);
  QCOMPARE(after.st_mode, before.st_mode);
  QCOMPARE(after.st_rdev, before.st_rdev);
  if (linked) QCOMPARE(QFileInfo(path).symLinkTarget(), special);
  // Nothing made beside it.
  QCOMPARE(QDir(smallDisk)
               .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
               .size(),
           linked ? 2 : 1);
}

void TestFullDisk::ownersModeAndLinksAreKept_data() {
  QTest::addColumn<QString>("old");   // what stands at the name, see below
  QTest::addColumn<bool>("asUser");   // else as root
  QTest::addColumn<QString>("told");  // the failure; the file then stays as it was
  QTest::addColumn<bool>("inPlace");  // the same inode after: written in place, or untouched

  // clang-format off
  QTest::newRow("another user's file, as root") << "other's 0640" << false << "" << false;
  QTest::newRow("a group-shared 0664 file, as root") << "shared 0664" << false << "" << false;
  QTest::newRow("a file of two links") << "two links" << false << "" << true;
  QTest::newRow("a symbolic link, followed") << "symlink" << false << "" << false;
  QTest::newRow("a group-shared file of another user, by a member of the group") << "shared 0664" << true << "" << true;
  QTest::newRow("a writable file in a folder the user cannot write") << "in a closed folder" << true << "" << true;
  QTest::newRow("a file the user may not write") << "read-only" << true << "Permission denied" << true;
  QTest::newRow("a file of two links on a full disk") << "two links, full disk" << false << "No space left on device" << true;
  QTest::newRow("over a size limit") << "size limit" << false << "File too large" << true;
  QTest::newRow("a file of two links over a size limit") << "two links, size limit" << false << "File too large" << true;
  // clang-format on
}

void TestFullDisk::ownersModeAndLinksAreKept() {
  QFETCH(QString, old);
  QFETCH(bool, asUser);
  QFETCH(QString, told);
  QFETCH(bool, inPlace);
  if (::geteuid() != 0) QSKIP("owners and groups are kept as root, in the test's namespace");

  const QDir disk(smallDisk);
  QString folder = smallDisk;
  if (old == u"in a closed folder") {
    folder = disk.filePath(QStringLiteral("closed"));
    QVERIFY(disk.mkdir(QStringLiteral("closed")));
  }
  const QString real = QDir(folder).filePath(QStringLiteral("real.png"));
  const QString path = old == u"symlink" ? disk.filePath(QStringLiteral("plot.png")) : real;
  const QByteArray oldBytes(9825, 'o');
  {
    QFile file(real);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(oldBytes), oldBytes.size());
  }
  const QByteArray name = Name(real);
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0644;
  if (old == u"other's 0640") {
    owner = kOtherOwner;
    group = kOtherOwner;
    mode = 0640;
  } else if (old == u"shared 0664") {
    group = kSharedGroup;
    mode = 0664;
  } else if (old == u"in a closed folder") {
    mode = 0666;
  }
  QVERIFY(::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), mode) == 0);
  // The small disk's own folder is open to the user; "closed" only to root.
  QVERIFY(::chmod(Name(smallDisk).constData(), 0777) == 0);
  if (old == u"in a closed folder") QVERIFY(::chmod(Name(folder).constData(), 0755) == 0);
  if (old.startsWith(u"two links")) {
    QVERIFY(::link(name.constData(),
                   Name(disk.filePath(QStringLiteral("other.png"))).constData()) == 0);
  }
  if (old == u"symlink") QVERIFY(QFile::link(real, path));
  const struct stat before = StatOf(real);

  QByteArray newBytes(64 * 1024, 'n');
  if (old.endsWith(u"full disk")) {
    QVERIFY(FillDisk(disk.filePath(QStringLiteral("filler")), 0));
  }
  rlimit limit{};
  QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
  if (old.endsWith(u"size limit")) {
    const rlimit small{16 * 1024, limit.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
  }
  QString failure;
  {
    ActingAsUser acting(asUser);
    QVERIFY(acting.ok);
    failure = WriteWholeFile(path, newBytes);
  }
  QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);

  QCOMPARE(failure, told);
  const struct stat after = StatOf(real);
  QCOMPARE(after.st_uid, owner);
  QCOMPARE(after.st_gid, group);
  QCOMPARE(after.st_mode & 07777, mode);
  QCOMPARE(after.st_ino == before.st_ino, inPlace);
  QCOMPARE(FileBytes(real), told.isEmpty() ? newBytes : oldBytes);
  if (old.startsWith(u"two links")) {
    QCOMPARE(FileBytes(disk.filePath(QStringLiteral("other.png"))), FileBytes(real));
  }
  if (old == u"symlink") QVERIFY(QFileInfo(path).isSymLink());
  // Nothing left beside it.
  const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  for (const QString& entry : left) {
    QVERIFY2(!entry.startsWith(u'.'), qPrintable(entry));
  }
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
