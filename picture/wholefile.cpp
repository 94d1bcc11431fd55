#include "picture/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tarvelo {

namespace {

QString SystemError(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// A file-size limit (ulimit -f) ends a process with SIGXFSZ at the write that passes it; ignored,
// the write fails with EFBIG instead and is told like any other failure.
void KeepFileSizeLimitFromEndingTheProgram() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

// The file a symbolic link leads to, as far as it leads, also where that file is yet to be made.
QString FollowLinks(const QString& path) {
  QFileInfo file(path);
  for (int depth = 0; depth < 40 && file.isSymLink(); ++depth) {
    file.setFile(file.symLinkTarget());
  }
  return file.filePath();
}

// By the effective ids, as the writes themselves are checked.
bool MayWrite(const QByteArray& name) {
  return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd; }
  // Closes it and tells whether the close reported a failure (an NFS write, say).
  int Close() {
    const int result = ::close(fd);
    fd = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd;
};

// Writes every byte from the file's start, a short write followed by the rest; 0 or the error.
int WriteAll(int fd, const QByteArray& bytes) {
  for (qint64 done = 0; done < bytes.size();) {
    const ssize_t written =
        ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    done += written;
  }
  return 0;
}

int Sync(int fd) {
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Opened for writing without waiting for a reader or a device; -1 with error 0 when it is not
// a regular file, with the error otherwise.
int OpenRegular(const QByteArray& name, int& error) {
  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    error = S_ISREG(opened.st_mode) ? errno : 0;
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  error = 0;
  return fd;
}

QString WriteInPlace(const QByteArray& name, const QByteArray& bytes, const QString& notRegular) {
  int error = 0;
  Descriptor file(OpenRegular(name, error));
  if (file.get() < 0) return error != 0 ? SystemError(error) : notRegular;
  struct stat old {};
  if (::fstat(file.get(), &old) != 0) return SystemError(errno);
  // The room first: a full disk or a size limit fails here, with every old byte as it was.
  error = ::posix_fallocate(file.get(), 0, std::max<off_t>(bytes.size(), 1));
  if (error != 0) {
    // What the reservation may have added beyond the old end goes again.
    struct stat now {};
    if (::fstat(file.get(), &now) == 0 && now.st_size != old.st_size &&
        ::ftruncate(file.get(), old.st_size) != 0) {
      return SystemError(errno);
    }
    return SystemError(error);
  }
  if ((error = WriteAll(file.get(), bytes)) != 0 || (error = Sync(file.get())) != 0) {
    return SystemError(error);
  }
  if (::ftruncate(file.get(), bytes.size()) != 0) return SystemError(errno);
  if ((error = Sync(file.get())) != 0 || (error = file.Close()) != 0) return SystemError(error);
  return {};
}

// A name beside the target that no file has, made as an empty file of that mode (less the
// user's mask); -1 with the error when none could be made.
int CreateBeside(const QString& target, mode_t mode, QByteArray& name, int& error) {
  const QFileInfo info(target);
  const QString stem = info.absolutePath() + QLatin1String("/.") + info.fileName();
  for (int attempt = 0; attempt < 100; ++attempt) {
    name =
        QFile::encodeName(stem + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(),
                                                           8, 16, QLatin1Char('0')));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      error = fd >= 0 ? 0 : errno;
      return fd;
    }
  }
  error = EEXIST;
  return -1;
}

// Gives the made file the old one's group where the user may set it, its owner too as root, and
// then its mode, as a change of owner clears the set-id bits. False when not all of them hold.
bool KeepOwnersAndMode(int fd, const struct stat& old) {
  const uid_t owner = old.st_uid == ::geteuid() ? static_cast<uid_t>(-1) : old.st_uid;
  struct stat made {};
  return ::fchown(fd, owner, old.st_gid) == 0 && ::fchmod(fd, old.st_mode & 07777) == 0 &&
         ::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  KeepFileSizeLimitFromEndingTheProgram();
  const QString target = FollowLinks(path);
  const QByteArray targetName = QFile::encodeName(target);
  //: Why a picture was not saved or printed: the name stands for a FIFO, a device, a socket or a
  //: folder, which is never written over.
  const QString notRegular =
      QCoreApplication::translate("tarvelo::PictureOutput", "%1 is not a regular file")
          .arg(QDir::toNativeSeparators(path));
  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return SystemError(errno);
  if (exists && !S_ISREG(old.st_mode)) return notRegular;
  // A file the user may not write is not replaced either.
  if (exists && !MayWrite(targetName)) return SystemError(errno);

  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  if (exists && (old.st_nlink > 1 || !MayWrite(folder))) {
    return WriteInPlace(targetName, bytes, notRegular);
  }
  QByteArray made;
  int error = 0;
  Descriptor file(CreateBeside(target, exists ? 0600 : 0666, made, error));
  if (file.get() < 0) return SystemError(error);
  const auto failed = [&](const QString& why) {
    ::unlink(made.constData());
    return why;
  };
  if (exists && !KeepOwnersAndMode(file.get(), old)) {
    // An owner or group a new file cannot be given: the old file keeps them, written in place.
    file.Close();
    ::unlink(made.constData());
    return WriteInPlace(targetName, bytes, notRegular);
  }
  if ((error = WriteAll(file.get(), bytes)) != 0 || (error = Sync(file.get())) != 0 ||
      (error = file.Close()) != 0) {
    return failed(SystemError(error));
  }
  // Whatever came to stand at the name meanwhile, only a regular file is replaced.
  struct stat now {};
  if (::stat(targetName.constData(), &now) == 0 ? !S_ISREG(now.st_mode) : errno != ENOENT) {
    return failed(notRegular);
  }
  if (::rename(made.constData(), targetName.constData()) != 0) return failed(SystemError(errno));
  // The new name on the disk too, as far as the folder can be synced.
  if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace tarvelo
