// Stands in for the C library's fsync and fdatasync when loaded with LD_PRELOAD: each fails with
// EIO, as on a disk that lost the written pages, so that a test sees what a save then tells.
#include <cerrno>

extern "C" int fsync(int) {
  errno = EIO;
  return -1;
}

extern "C" int fdatasync(int) {
  errno = EIO;
  return -1;
}
