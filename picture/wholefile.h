// A file written as a careful editor writes it: whole or not at all, its owner, group, mode and
// links kept, and nothing but a regular file ever written over.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo {

// Writes the bytes to the file at path, following symbolic links; empty when done, else why not.
// A new file, or a file of one link whose owner and group a new file can be given, in a folder
// the user may write, is replaced at once by a whole new file made beside it, with its owner,
// group and mode. Any other file is written in place: the room for the new bytes is reserved on
// the disk first, so that a full disk fails before an old byte is touched, then the file is
// written, synced and cut to length. On a failure before that point the old file stays as it
// was and no part of the new is left. Anything that is not a regular file (a FIFO, a device, a
// socket, a folder) is left untouched, and never waited on.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tarvelo
