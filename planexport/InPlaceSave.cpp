#include "planexport/InPlaceSave.h"

#include "planexport/SaveFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace tilgomat {

namespace {

// The whole file as it reads now, or none with errno telling why.
std::optional<QByteArray> ReadWhole(int file)
{
    QByteArray bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::pread(file, block, sizeof block, static_cast<off_t>(bytes.size()));
        if (got == 0)
            return bytes;
        if (got > 0)
            bytes.append(block, got);
        else if (errno != EINTR)
            return std::nullopt;
    }
}

// All the bytes from the file's start, or false with errno telling why. A
// full disk first takes part of the bytes; only the next write tells why.
bool WriteWhole(int file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const ssize_t step = ::pwrite(file, bytes.constData() + written,
                                      static_cast<size_t>(bytes.size() - written),
                                      static_cast<off_t>(written));
        if (step > 0)
            written += step;
        else if (step == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// 0 once the file holds exactly `contents`, on the disk; else the
// system's error number.
int WriteOver(int file, const QByteArray& contents)
{
    // The blocks for the new contents are reserved before a byte changes: a
    // file system that writes in place (ext4, XFS, tmpfs) then needs no
    // further room for them, and a full disk ends the save here.
    if (!contents.isEmpty()) {
        if (const int error = ::posix_fallocate(file, 0, static_cast<off_t>(contents.size())))
            return error;
    }
    if (!WriteWhole(file, contents) || ::fsync(file) != 0)
        return errno;
    // The old file's longer tail goes only once the new bytes are on the
    // disk: until then its blocks are the room that writing the old bytes
    // back would need.
    if (::ftruncate(file, static_cast<off_t>(contents.size())) != 0 || ::fsync(file) != 0)
        return errno;
    return 0;
}

// Whether the file holds the old bytes again, as read back from it.
bool PutBack(int file, const QByteArray& old)
{
    // Where nothing was written yet, nothing needs writing back.
    if (ReadWhole(file) == old)
        return true;
    return WriteWhole(file, old) && ::ftruncate(file, static_cast<off_t>(old.size())) == 0
        && ::fsync(file) == 0 && ReadWhole(file) == old;
}

// Under the file's name with a mark of its own, in the temporary folder or
// else the home folder, readable by the user alone. Empty where neither
// takes it.
QString KeepElsewhere(const QString& fileName, const QByteArray& contents)
{
    const QFileInfo target(fileName);
    const QString name = target.suffix().isEmpty()
        ? target.fileName() + QStringLiteral("-XXXXXX")
        : target.completeBaseName() + QStringLiteral("-XXXXXX.") + target.suffix();
    for (const QString& folder : {QDir::tempPath(), QDir::homePath()}) {
        QTemporaryFile kept(QDir(folder).filePath(name));
        if (kept.open() && WriteWhole(kept.handle(), contents) && ::fsync(kept.handle()) == 0) {
            kept.setAutoRemove(false);
            return kept.fileName();
        }
    }
    return {};
}

} // namespace

SaveResult ReplaceInPlace(const QString& fileName, const QByteArray& contents)
{
    QFile target(fileName);
    // Read and write, so the file is not cut on opening.
    if (!target.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {ExportEnd::Failed, SystemSays(target.errorString()), OldFile::Unchanged, {}};
    const int file = target.handle();
    const std::optional<QByteArray> old = ReadWhole(file);
    if (!old)
        return {ExportEnd::Failed, CauseOf(errno), OldFile::Unchanged, {}};
    const int error = WriteOver(file, contents);
    if (error == 0)
        return {ExportEnd::Done, {}, OldFile::None, {}};
    if (PutBack(file, *old))
        return {ExportEnd::Failed, CauseOf(error), OldFile::Unchanged, {}};
    return {ExportEnd::Failed, CauseOf(error), OldFile::Damaged, KeepElsewhere(fileName, contents)};
}

} // namespace tilgomat
