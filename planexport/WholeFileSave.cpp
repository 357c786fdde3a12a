#include "planexport/WholeFileSave.h"

#include "planexport/SaveFailure.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include "planexport/InPlaceSave.h"
#endif

namespace tilgomat {

namespace {

// Qt names a full disk for some writes only; the system's errno of the
// failed write tells it for the others, the workbook's temporary files
// among them.
bool FoundDiskFull(const QFileDevice& file)
{
    return file.error() == QFileDevice::ResourceError || DiskFull(errno);
}

QString ContentsFailed()
{
    return QStringLiteral("Der Inhalt der Datei konnte nicht erzeugt werden.");
}

QString Quoted(const QString& path)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(path) + QStringLiteral("“");
}

// The system's own text comes last, for the cases no plain sentence fits.
QString FailureReason(const QString& fileName, const QSaveFile& file)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(Quoted(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 ist kein Ordner.").arg(Quoted(folder.filePath()));
    if (FoundDiskFull(file))
        return DiskFullText();
    if (!folder.isWritable())
        return QStringLiteral("Im Ordner %1 dürfen keine Dateien angelegt werden.")
            .arg(Quoted(folder.filePath()));
    return SystemSays(file.errorString());
}

// A document whose writing ended short of done: a cancel stays a cancel,
// which touched no file; anything else failed for `reason`.
SaveResult EndedShort(ExportEnd end, QString reason, OldFile kept)
{
    if (end == ExportEnd::Cancelled)
        return {ExportEnd::Cancelled, {}, OldFile::None, {}};
    return {ExportEnd::Failed, std::move(reason), kept, {}};
}

#ifdef Q_OS_UNIX
// A file the user may write in a folder where they may create nothing.
bool OnlyInPlace(const QString& fileName)
{
    const QFileInfo target(fileName);
    return target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable();
}

// The whole new contents first, in memory, so a cancel or a failure to
// make them leaves the file untouched.
SaveResult MakeThenReplaceInPlace(const QString& fileName,
                                  const std::function<ExportEnd(QIODevice&)>& write)
{
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    errno = 0;
    if (const ExportEnd end = write(contents); end != ExportEnd::Done)
        return EndedShort(end, DiskFull(errno) ? DiskFullText() : ContentsFailed(),
                          OldFile::Unchanged);
    return ReplaceInPlace(fileName, contents.data());
}
#endif

} // namespace

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    // A full disk first takes part of the bytes; only the next write tells why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

SaveResult SaveWholeFile(const QString& fileName, const std::function<ExportEnd(QIODevice&)>& write)
{
    // The file of that name, if any, is not touched before commit() puts
    // the complete new one in its place.
    const OldFile untouched = QFileInfo(fileName).isFile() ? OldFile::Unchanged : OldFile::None;
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
#ifdef Q_OS_UNIX
        if (OnlyInPlace(fileName))
            return MakeThenReplaceInPlace(fileName, write);
#endif
        return {ExportEnd::Failed, FailureReason(fileName, file), untouched, {}};
    }
    // The temporary file goes when `file` does, unless it was committed.
    if (const ExportEnd end = write(file); end != ExportEnd::Done)
        return EndedShort(end,
                          file.error() != QFileDevice::NoError || FoundDiskFull(file)
                              ? FailureReason(fileName, file)
                              : ContentsFailed(),
                          untouched);
    // commit() would put the file in place even when the last buffered
    // bytes cannot be written, so they are written out and checked first.
    if (!file.flush() || !file.commit())
        return {ExportEnd::Failed, FailureReason(fileName, file), untouched, {}};
    return {ExportEnd::Done, {}, OldFile::None, {}};
}

} // namespace tilgomat
