#pragma once
// Writing a file over in place, for a file the user may write in a folder
// where they may create nothing, so no temporary file can take its place.
// The new contents are complete before the file is touched, and the room
// they need is reserved first, so a full disk stops the save while the old
// bytes are still there. Should the writing fail all the same, the old
// bytes, kept in memory, are written back and read back to check them; only
// where that fails too is the file damaged, and the new contents are then
// kept in a file elsewhere. POSIX only.
#include "planexport/WholeFileSave.h"

#include <QByteArray>
#include <QString>

namespace tilgomat {

SaveResult ReplaceInPlace(const QString& fileName, const QByteArray& contents);

} // namespace tilgomat
